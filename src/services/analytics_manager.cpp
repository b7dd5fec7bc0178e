/*
 * Turns events into a name and a parameter list and passes them to the analytics service, or holds
 * them in pendingEvents until collection is on. Awake chooses the service and starts its
 * dependency check; when the check reports back, collection is enabled and the held events go out
 * oldest first. Replacing the service switches collection off again, and checkGeneration keeps a
 * late answer for the old service from switching it on.
 */
#include "src/services/analytics_manager.h"

#include "engine/app.h"
#include "src/content/single_instance.h"
#include "src/services/file_analytics_service.h"

namespace marrowlark {

AnalyticsManager* AnalyticsManager::Instance = nullptr;

namespace {
std::unique_ptr<AnalyticsService>& PendingService() {
  static std::unique_ptr<AnalyticsService> pending;
  return pending;
}
}  // namespace

// A key that is missing or holds a string counts as 0, so IncrementCounter leaves 1 there and
// overwrites the string.
int32_t AnalyticsManager::Event::GetCounter(const std::string& key) const {
  auto it = parameters.find(key);
  if (it == parameters.end()) return 0;
  const int32_t* v = std::get_if<int32_t>(&it->second);
  return v ? *v : 0;
}

void AnalyticsManager::Event::IncrementCounter(const std::string& key) { SetParameter(key, GetCounter(key) + 1); }

void AnalyticsManager::Awake() {
  if (!ClaimSingleInstance(*this)) return;
  std::unique_ptr<AnalyticsService> service = std::move(PendingService());
  // The file service gets this manager as its scheduler, so its check reports from one of the
  // manager's delayed calls.
  if (!service) service = std::make_unique<FileAnalyticsService>(app().resources().dataDir(), this);
  UseService(std::move(service));
}

void AnalyticsManager::OnDestroy() {
  if (!ReleaseSingleInstance(*this)) return;
  ++checkGeneration;  // a check still running reports to nobody
  analyticsService.reset();
}

void AnalyticsManager::SetServiceForTesting(std::unique_ptr<AnalyticsService> service) {
  if (Instance)
    Instance->UseService(std::move(service));
  else
    PendingService() = std::move(service);
}

void AnalyticsManager::UseService(std::unique_ptr<AnalyticsService> service) {
  analyticsService = std::move(service);
  collectionEnabled = false;
  StartDependencyCheck();
}

void AnalyticsManager::StartDependencyCheck() {
  if (!analyticsService) return;
  uint64_t generation = ++checkGeneration;
  // Whatever the result, collection is switched on.
  analyticsService->CheckAndFixDependenciesAsync([this, generation](AnalyticsService::DependencyStatus) {
    if (generation == checkGeneration) EnableCollection();
  });
}

void AnalyticsManager::EnableCollection() {
  collectionEnabled = true;
  // Switched on before the queue is sent, because a service may drop events while it is off, as
  // FileAnalyticsService does.
  analyticsService->SetAnalyticsCollectionEnabled(true);
  while (!pendingEvents.empty()) {
    PendingEvent e = std::move(pendingEvents.front());
    pendingEvents.pop_front();
    analyticsService->LogEvent(e.name, e.parameters);
  }
}

std::string AnalyticsManager::EventName(EventType type) const {
  switch (type) {
    case EventType::LEVEL_START: return analyticsService ? analyticsService->EventLevelStart() : "";
    case EventType::LEVEL_FAILED:
    case EventType::LEVEL_COMPLETED:
    case EventType::LEVEL_QUIT: return analyticsService ? analyticsService->EventLevelEnd() : "";
    case EventType::LEVEL_SUMMARY: return "level_summary";
    case EventType::RATE_POPUP: return "rate_popup";
    case EventType::FORCE_UNLOCK: return "force_unlock";
    case EventType::OPEN_SHOP: return "open_shop";
    case EventType::SEND_FEEDBACK: return "send_feedback";
  }
  return "";
}

// The level_status parameter is written into the caller's event, so it remains there afterwards.
// It is needed because the three level endings share one service event name.
void AnalyticsManager::LogEvent(Event& e) {
  switch (e.eventType) {
    case EventType::LEVEL_FAILED: e.SetParameter("level_status", "FAILED"); break;
    case EventType::LEVEL_COMPLETED: e.SetParameter("level_status", "COMPLETED"); break;
    case EventType::LEVEL_QUIT: e.SetParameter("level_status", "QUIT"); break;
    default: break;
  }
  // The name is fixed here, so a held event keeps it even if another service is installed before
  // it is sent.
  PendingEvent out{EventName(e.eventType), {}};
  out.parameters.reserve(e.parameters.size());
  for (const auto& [key, value] : e.parameters) {
    if (const std::string* s = std::get_if<std::string>(&value))
      out.parameters.push_back({key, *s});
    else
      out.parameters.push_back({key, int64_t(std::get<int32_t>(value))});
  }
  if (collectionEnabled && analyticsService)
    analyticsService->LogEvent(out.name, out.parameters);
  else
    pendingEvents.push_back(std::move(out));
}

}  // namespace marrowlark
