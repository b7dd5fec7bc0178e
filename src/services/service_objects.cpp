#include "src/services/service_objects.h"

#include "src/content/game_data_manager.h"
#include "src/services/ad_manager.h"
#include "src/services/analytics_manager.h"
#include "src/services/sound_manager.h"

namespace marrowlark {

void BuildServiceObjects(engine::ui::Node root) {
  // Content and progress first: the others take it when they start.
  root.Child("GameDataManager")->AddComponent<GameDataManager>();
  root.Child("AdManager")->AddComponent<AdManager>();
  root.Child("AnalyticsManager")->AddComponent<AnalyticsManager>();
  auto* sound = root.Child("SoundManager")->AddComponent<SoundManager>();
  sound->AudioClips = SoundManager::GameClips();
}

}  // namespace marrowlark
