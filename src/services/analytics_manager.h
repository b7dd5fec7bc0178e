// Records what players do (levels started, ended and quit, summaries viewed,
// early unlocks, shop visits, rate-prompt answers, feedback). Game code builds
// an Event, may keep adding to it while the player plays, and hands it to
// LogEvent. One instance for the whole run, created with the first scene.
#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/object.h"
#include "src/content/ordered_map.h"
#include "src/services/analytics_service.h"

namespace marrowlark {

class AnalyticsManager : public engine::Behaviour<AnalyticsManager> {
 public:
  enum class EventType {
    LEVEL_START,
    LEVEL_FAILED,
    LEVEL_COMPLETED,
    LEVEL_QUIT,
    LEVEL_SUMMARY,
    RATE_POPUP,
    FORCE_UNLOCK,
    OPEN_SHOP,
    SEND_FEEDBACK,
  };

  // A parameter value: a string or a 32-bit integer.
  using ParameterValue = std::variant<std::string, int32_t>;

  // An event under construction: plain data owned by whoever builds it.
  class Event {
   public:
    explicit Event(EventType eventType) : eventType(eventType) {}

    void SetEventType(EventType type) { eventType = type; }
    // Replaces the value of an existing key, otherwise adds the key at the end.
    void SetParameter(const std::string& key, ParameterValue value) { parameters.set(key, std::move(value)); }
    void SetParameter(const std::string& key, const char* value) { parameters.set(key, std::string(value)); }
    template <std::integral I>
    void SetParameter(const std::string& key, I value) {
      parameters.set(key, ParameterValue(int32_t(value)));
    }
    // The stored value; callers read only keys they have set (a missing key
    // throws std::out_of_range).
    const ParameterValue& GetParameterValue(const std::string& key) const { return parameters.at(key); }
    // Counters: the integer value of a key (0 when absent), and raising it.
    int32_t GetCounter(const std::string& key) const;
    void IncrementCounter(const std::string& key);

    EventType eventType;
    OrderedMap<ParameterValue> parameters;
  };

  // The single instance (null before the first one wakes and after it is gone).
  static AnalyticsManager* Instance;

  AnalyticsManager() = default;
  // A copy is a new service object that finds its own service when it wakes.
  AnalyticsManager(const AnalyticsManager& o) : Behaviour(o) {}

  // Sends the event to the analytics service under the name of its type;
  // the level-end types first get their "level_status" parameter.
  void LogEvent(Event& e);

  // Service event name of a type ("" for an unknown value).
  std::string EventName(EventType type) const;

  // Collection is on (the dependency check has completed). Events logged
  // before are held and sent, in order, once it is.
  bool IsCollectionEnabled() const { return collectionEnabled; }

  // Installs the service a manager talks to: the running manager's, or that
  // of the next manager to wake when none runs. Without one, the manager
  // writes to "analytics.jsonl" in the data folder.
  static void SetServiceForTesting(std::unique_ptr<AnalyticsService> service);
  AnalyticsService* service() const { return analyticsService.get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  struct PendingEvent {
    std::string name;
    std::vector<AnalyticsService::Parameter> parameters;
  };
  void UseService(std::unique_ptr<AnalyticsService> service);
  void StartDependencyCheck();
  void EnableCollection();

  std::unique_ptr<AnalyticsService> analyticsService;
  bool collectionEnabled = false;
  uint64_t checkGeneration = 0;
  std::deque<PendingEvent> pendingEvents;
};

}  // namespace marrowlark
