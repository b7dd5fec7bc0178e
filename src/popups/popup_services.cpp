/*
 * Lets the popups play sounds, open links and send analytics without checking first whether a
 * service exists. Each function looks up what it needs at the time of the call and does nothing
 * when that is null. For analytics, the caller creates an event, passes it through the parameter
 * helpers it wants and hands it to LogAnalyticsEvent last.
 */
#include "src/popups/popup_services.h"

#include "engine/app.h"
#include "src/content/game_data_manager.h"
#include "src/services/game_config.h"
#include "src/services/sound_manager.h"

namespace marrowlark {

void PlaySound(const std::string& clipName) {
  if (SoundManager::Instance) SoundManager::Instance->Play(clipName);
}

void OpenGameLink(GameLink link) {
  engine::App* app = engine::App::Current();
  if (!app) return;
  const LinksConfig& links = GameConfig::Get().links;
  const std::string* url = nullptr;
  switch (link) {
    case GameLink::StorePage: url = &links.storePage; break;
    case GameLink::PublisherSearch: url = &links.publisherSearch; break;
    case GameLink::FeedbackMail: url = &links.feedbackMail; break;
  }
  if (url && !url->empty()) app->OpenURL(*url);
}

void AddGameStateParameters(AnalyticsManager::Event& e) {
  auto* data = GameDataManager::Instance;
  if (!data) return;
  // An unset state is still sent, as an empty string. The level follows only when the state is
  // "game" and a category is set.
  std::string gameState = GetOr<std::string>(data->getProperty("game_state"), "");
  e.SetParameter("game_state", gameState);
  if (gameState == "game")
    if (const Category* c = GetOr<const Category*>(data->getProperty("game_category"), nullptr))
      e.SetParameter("level", c->id);
}

void AddBalanceParameters(AnalyticsManager::Event& e) {
  auto* data = GameDataManager::Instance;
  if (!data) return;
  e.SetParameter("credits", data->credits);
  e.SetParameter("diamonds", data->diamonds);
}

void LogAnalyticsEvent(AnalyticsManager::Event& e) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogEvent(e);
}

}  // namespace marrowlark
