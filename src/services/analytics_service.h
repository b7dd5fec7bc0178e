// What the game needs from an analytics service: an asynchronous dependency
// check, switching collection on, and events by name with string and integer
// parameters. The game's code talks to AnalyticsManager, never to this.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace marrowlark {

class AnalyticsService {
 public:
  enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

  struct Parameter {
    std::string name;
    std::variant<std::string, int64_t> value;
    bool operator==(const Parameter&) const = default;
  };

  virtual ~AnalyticsService() = default;

  // Checks (and where it can, repairs) what the service needs; reports the
  // result later through onComplete, on the main thread.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;

  // The service's standard event names.
  virtual std::string EventLevelStart() const = 0;
  virtual std::string EventLevelEnd() const = 0;
};

}  // namespace marrowlark
