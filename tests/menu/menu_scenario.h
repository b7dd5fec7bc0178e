// The menu scene played headless on fixture content, with recording
// analytics and scripted adverts, and the paths of the menu's widgets.
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "src/content/category.h"
#include "src/content/game_data_manager.h"
#include "src/content/save_file.h"
#include "src/menu/category_button.h"
#include "src/menu/category_choice_controller.h"
#include "src/menu/fixed_level_button.h"
#include "src/menu/fixed_level_choice_controller.h"
#include "src/menu/main_menu_controller.h"
#include "src/popups/main_character_controller.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/rate_popup_controller.h"
#include "src/popups/shop_controller.h"
#include "src/scenes/scenes.h"
#include "support/recording_analytics_service.h"
#include "support/scenario.h"
#include "support/scripted_ad_service.h"

namespace marrowlark::testing::menu {

inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kMainMenuBackground = "MainMenuBackgroundImage";
inline constexpr const char* kStartButton = "MainMenu/PlayContainer/StartButton";
inline constexpr const char* kRateButton = "MainMenu/RateMoreContainer/RateButton";
inline constexpr const char* kMoreQuizzesButton = "MainMenu/RateMoreContainer/MoreQuizzesButton";
inline constexpr const char* kShopButton = "MainMenu/ShopButtonContainer/ShopButton";
inline constexpr const char* kSettingsButton = "MainMenu/SettingsButton";
inline constexpr const char* kCategoryChoice = "CategoryChoice";
inline constexpr const char* kCategoryBack = "CategoryChoice/HeadingButtonContainer/BackButton";
inline constexpr const char* kFixedLevelChoice = "FixedLevelChoice";
inline constexpr const char* kLevelBack = "FixedLevelChoice/HeadingButtonContainer/BackButton";
inline constexpr const char* kLevelCredits = "FixedLevelChoice/HeadingButtonContainer/BalanceButton/CreditsText";
inline constexpr const char* kCategoryPoints =
    "FixedLevelChoice/HeadingButtonContainer/CategoryPointsContainerImage/CategoryPointsText";
inline constexpr const char* kCategoryName = "FixedLevelChoice/HeadingButtonContainer/CategoryNameText";
inline constexpr const char* kShop = "Shop";
inline constexpr const char* kPopupAction = "Popup/PopupWindow/ButtonsPanel/ActionButton1";
inline constexpr const char* kSettingsClose = "Settings/SettingsPanel/Header/CloseButton";

// The category button of the n-th top-level category (from 1).
inline std::string CategoryButtonPath(int n) {
  return "CategoryChoice/CategoryScrollView/Content/Category" + std::to_string(n) + "Container/Group/CategoryButton";
}
inline std::string CategoryProgressPath(int n) { return CategoryButtonPath(n) + "/Progress/LevelPill/CurrentLevelText"; }

inline std::filesystem::path MultiContent() { return FixturesDir() / "content-multi"; }

class MenuScenario {
 public:
  explicit MenuScenario(std::filesystem::path content = {})
      : analytics(RecordingAnalyticsService::Install()),
        ads(ScriptedAdService::Install()),
        scenario_(MakeSetup(std::move(content))) {
    scenario_.Load("MenuScene");
    scenario_.Frame();
  }

  Scenario& s() { return scenario_; }
  engine::App& app() { return scenario_.app(); }
  GameDataManager& data() { return *GameDataManager::Instance; }

  template <class T>
  T* Find(bool includeInactive = true) {
    return app().FindObjectOfType<T>(includeInactive);
  }
  FixedLevelChoiceController& levelChoice() { return *Find<FixedLevelChoiceController>(); }
  CategoryChoiceController& categoryChoice() { return *Find<CategoryChoiceController>(); }
  MainMenuController& mainMenu() { return *Find<MainMenuController>(); }
  PopupInterfaceController& popup() { return *PopupInterfaceController::Find(); }

  // The level buttons now on the level list, in level order.
  std::vector<FixedLevelButton*> levelButtons() {
    std::vector<FixedLevelButton*> out;
    for (engine::Object* o : levelChoice().LevelButtons()) out.push_back(o->GetComponent<FixedLevelButton>());
    return out;
  }
  // Taps the level button of the n-th level (from 1).
  bool TapLevel(int n) { return scenario_.Tap("#" + std::to_string(levelChoice().LevelButtons().at(size_t(n - 1))->id)); }

  // From the title screen to the level list (through the category choice
  // when the content has several top-level categories), waiting until the
  // list has appeared and accepts the back key.
  void OpenLevelList() {
    scenario_.Tap(kStartButton);
    if (scenario_.Active(kCategoryChoice)) {
      scenario_.Wait(0.7f);
      scenario_.Tap(CategoryButtonPath(1));
    }
    scenario_.Wait(1.1f);
  }

  // Sounds played since the last call, and whether one of them was `name`.
  bool Played(const std::vector<std::string>& sounds, const std::string& name) {
    return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
  }
  int CountOf(const std::vector<std::string>& sounds, const std::string& name) {
    return int(std::count(sounds.begin(), sounds.end(), name));
  }

  // The saved player record as it is on disk now.
  UserData SavedFile() {
    LoadResult r = LoadUserDataFile(scenario_.dataDir() / kUserDataFileName);
    EXPECT_TRUE(r.data.has_value()) << r.log;
    return r.data.value_or(UserData{});
  }

  const Category* Level(const std::string& id) { return data().GetCategory(id); }

  std::shared_ptr<RecordedAnalytics> analytics;
  std::shared_ptr<ScriptedAds> ads;

 private:
  static Scenario::Setup MakeSetup(std::filesystem::path content) {
    Scenario::Setup setup;
    setup.content = std::move(content);
    setup.registerScenes = [](engine::App& app) { RegisterScenes(app); };
    return setup;
  }
  Scenario scenario_;
};

}  // namespace marrowlark::testing::menu
