// An analytics service for tests that records every event AnalyticsManager
// sends. Install it before the scene is loaded (or while it runs):
//
//   auto analytics = marrowlark::testing::RecordingAnalyticsService::Install();
//   ...play...
//   const auto* e = analytics->Last("level_end");
//   EXPECT_EQ(e->String("level_status"), "COMPLETED");
//   EXPECT_EQ(e->Int("score"), 8);
//
// By default the dependency check completes at once; Install(false) leaves
// it pending until CompleteCheck().
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/services/analytics_manager.h"
#include "src/services/analytics_service.h"

namespace marrowlark::testing {

struct RecordedAnalytics {
  struct Event {
    std::string name;
    std::vector<AnalyticsService::Parameter> parameters;

    const AnalyticsService::Parameter* Find(const std::string& key) const {
      for (const auto& p : parameters)
        if (p.name == key) return &p;
      return nullptr;
    }
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    // The value of a string / integer parameter; none when absent or of the
    // other kind.
    std::optional<std::string> String(const std::string& key) const {
      const auto* p = Find(key);
      if (!p || !std::holds_alternative<std::string>(p->value)) return std::nullopt;
      return std::get<std::string>(p->value);
    }
    std::optional<int64_t> Int(const std::string& key) const {
      const auto* p = Find(key);
      if (!p || !std::holds_alternative<int64_t>(p->value)) return std::nullopt;
      return std::get<int64_t>(p->value);
    }
    std::vector<std::string> Keys() const {
      std::vector<std::string> keys;
      for (const auto& p : parameters) keys.push_back(p.name);
      return keys;
    }
  };

  std::vector<Event> events;
  bool collectionEnabled = false;
  bool completeCheckAtOnce = true;
  int checks = 0;
  std::function<void(AnalyticsService::DependencyStatus)> pendingCheck;

  // Completes a pending dependency check.
  void CompleteCheck(AnalyticsService::DependencyStatus status = AnalyticsService::DependencyStatus::Available) {
    if (auto done = std::move(pendingCheck)) {
      pendingCheck = nullptr;
      done(status);
    }
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    return names;
  }
  // The last event of that name, or null.
  const Event* Last(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }
  void Clear() { events.clear(); }
};

class RecordingAnalyticsService : public AnalyticsService {
 public:
  explicit RecordingAnalyticsService(std::shared_ptr<RecordedAnalytics> log) : log_(std::move(log)) {}

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) override {
    ++log_->checks;
    if (log_->completeCheckAtOnce)
      onComplete(DependencyStatus::Available);
    else
      log_->pendingCheck = std::move(onComplete);
  }
  void SetAnalyticsCollectionEnabled(bool enabled) override { log_->collectionEnabled = enabled; }
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
    log_->events.push_back({name, parameters});
  }
  std::string EventLevelStart() const override { return "level_start"; }
  std::string EventLevelEnd() const override { return "level_end"; }

  // Installs a recording service into AnalyticsManager (the running one, or
  // the next one to wake) and returns its record.
  static std::shared_ptr<RecordedAnalytics> Install(bool completeCheckAtOnce = true) {
    auto log = std::make_shared<RecordedAnalytics>();
    log->completeCheckAtOnce = completeCheckAtOnce;
    AnalyticsManager::SetServiceForTesting(std::make_unique<RecordingAnalyticsService>(log));
    return log;
  }

 private:
  std::shared_ptr<RecordedAnalytics> log_;
};

}  // namespace marrowlark::testing
