// The shipped analytics provider: appends one JSON object per event to
// "analytics.jsonl" in the data folder:
//   {"time": "2024-05-01T12:00:00.123Z", "name": "level_end", "params": {"level": "guessing.level1", "score": 8}}
// String parameters are JSON strings, integer parameters JSON numbers. The
// dependency check makes sure the data folder exists and reports from the
// next frame; nothing is written until collection is switched on.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/object.h"
#include "src/services/analytics_service.h"

namespace marrowlark {

class FileAnalyticsService : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // `scheduler` runs the check's completion from the frame; without one the
  // check reports at once.
  FileAnalyticsService(std::filesystem::path dataDir, engine::Component* scheduler);

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
  // Writes the event when collection is on; drops it otherwise.
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
  std::string EventLevelStart() const override { return "level_start"; }
  std::string EventLevelEnd() const override { return "level_end"; }

  const std::filesystem::path& file() const { return file_; }
  bool IsCollectionEnabled() const { return collectionEnabled; }

  // One event as its line of the file (without the newline).
  static std::string FormatLine(const std::string& time, const std::string& name,
                                const std::vector<Parameter>& parameters);
  // The wall-clock time in UTC, "YYYY-MM-DDTHH:MM:SS.mmmZ".
  static std::string Now();

 private:
  DependencyStatus Check();

  std::filesystem::path dataDir_, file_;
  engine::Component* scheduler_;
  bool collectionEnabled = false;
};

}  // namespace marrowlark
