#include "src/menu/main_menu_controller.h"

#include "engine/app.h"
#include "src/content/category.h"
#include "src/content/game_data_manager.h"
#include "src/content/value.h"
#include "src/menu/back_key.h"
#include "src/menu/category_choice_controller.h"
#include "src/menu/fixed_level_choice_controller.h"
#include "src/menu/main_menu_animations_controller.h"
#include "src/popups/main_character_controller.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_services.h"
#include "src/popups/rate_popup_controller.h"
#include "src/popups/shop_controller.h"

namespace marrowlark {

namespace {

template <class T>
T* ControllerOf(engine::Object* screen) {
  return screen ? screen->GetComponent<T>() : nullptr;
}

bool ActiveSelf(const engine::Object* o) { return o && o->activeSelf(); }

}  // namespace

void MainMenuController::Awake() {
  // The menus track a single finger: a second touch never starts a second
  // screen change.
  app().input().multiTouchEnabled = false;
}

void MainMenuController::Start() {
  setupDone = true;
  if (IsReturningFromGame()) {
    HandleReturningFromGame();
    return;
  }
  if (auto* mascot = MainCharacterController::Find()) mascot->Say("HELLO THERE!", 2);
  if (animationsController && animationsController->object().activeInHierarchy())
    animationsController->StartRoutine(animationsController->ShowButtons());
}

void MainMenuController::Setup() {
  if (MainMenuBackgroundImage) MainMenuBackgroundImage->SetActive(true);
  Invoke("FinishSetup", kSetupDelay, [this] { FinishSetup(); });
  if (animationsController && animationsController->object().activeInHierarchy())
    animationsController->StartRoutine(animationsController->ShowButtons());
}

void MainMenuController::FinishSetup() { setupDone = true; }

bool MainMenuController::IsReturningFromGame() const {
  auto* data = GameDataManager::Instance;
  if (!data) return false;
  return !IsNone(data->getProperty("game_category")) && !IsNone(data->getProperty("game_mode"));
}

void MainMenuController::HandleReturningFromGame() {
  auto* data = GameDataManager::Instance;
  if (!data) return;
  GameMode gameMode = GetOr<GameMode>(data->getProperty("game_mode"), GameMode::FIXED_ROUND);
  const Category* category = GetOr<const Category*>(data->getProperty("game_category"), nullptr);
  Value gameResult = data->getProperty("game_result");

  // The next start of the menu scene is a plain start.
  data->setProperty("game_mode", kNone);
  data->setProperty("game_category", kNone);

  if (MainMenu) MainMenu->SetActive(false);
  if (MainMenuBackgroundImage) MainMenuBackgroundImage->SetActive(false);

  if (category) {
    const Category* parent = data->GetParentCategory(category);
    const std::string& type = category->type;
    if (type == category_type::kSingleRoundImageContainer) {
      // The picture level list is set up afresh, its pictures loaded again.
      data->UnloadAllTextures();
    } else if (type == category_type::kMixedRoundMultiMode || type == category_type::kSingleRoundImage) {
      // The mode choice and the picture question grid are not part of this
      // game yet; the fallback below leaves the player on a usable screen.
    } else if (auto* categoryChoice = ControllerOf<CategoryChoiceController>(CategoryChoice)) {
      categoryChoice->ShowCategory(gameMode, parent ? parent : category);
    }
  }

  // Whatever the route, one screen is the current one afterwards.
  if (!ActiveSelf(MainMenu) && !ActiveSelf(CategoryChoice) && !ActiveSelf(FixedLevelChoice) &&
      !ActiveSelf(MixedLevelChoice) && !ActiveSelf(ImageLevelChoice))
    ShowFallbackScreen();

  if (const std::string* result = GetIf<std::string>(gameResult);
      result && (*result == "LEVEL_UNLOCKED" || *result == "LEVEL_UNLOCKED_NOTIFIED")) {
    if (ratePopupController) ratePopupController->QueueShowing();
  }
}

void MainMenuController::ShowFallbackScreen() {
  auto* data = GameDataManager::Instance;
  if (data && data->categories.size() != 1) {
    if (auto* categoryChoice = ControllerOf<CategoryChoiceController>(CategoryChoice)) {
      CategoryChoice->SetActive(true);
      categoryChoice->Setup();
      return;
    }
  }
  if (data && data->categories.size() == 1 && OpenTopLevelCategory(data->categories.front())) return;
  ShowSelf();
}

void MainMenuController::ShowSelf() {
  if (MainMenu) MainMenu->SetActive(true);
  Setup();
}

void MainMenuController::OnClickStart() {
  if (!setupDone) return;
  if (!CanStart()) {
    // Nothing this game can open yet: the start reads as locked and the
    // title screen stays as it is.
    PlaySound("menu-locked");
    return;
  }
  setupDone = false;
  PlaySound("menu-click");
  if (MainMenuBackgroundImage) MainMenuBackgroundImage->SetActive(false);
  GoToCategoryChoice();
}

void MainMenuController::GoToCategoryChoice() {
  auto* data = GameDataManager::Instance;
  if (!data) return;
  if (MainMenu) MainMenu->SetActive(false);
  if (data->categories.size() != 1) {
    if (auto* categoryChoice = ControllerOf<CategoryChoiceController>(CategoryChoice)) {
      CategoryChoice->SetActive(true);
      categoryChoice->Setup();
      return;
    }
  } else if (OpenTopLevelCategory(data->categories.front())) {
    return;
  }
  // Nothing the game can open yet: the title screen stays.
  PlaySound("menu-locked");
  ShowSelf();
}

bool MainMenuController::CanStart() const {
  auto* data = GameDataManager::Instance;
  if (!data) return false;
  if (data->categories.size() != 1) return ControllerOf<CategoryChoiceController>(CategoryChoice) != nullptr;
  return data->categories.front().type == category_type::kFixedRoundContainer &&
         ControllerOf<FixedLevelChoiceController>(FixedLevelChoice) != nullptr;
}

bool MainMenuController::OpenTopLevelCategory(const Category& category) {
  auto* data = GameDataManager::Instance;
  if (category.type == category_type::kFixedRoundContainer) {
    auto* fixedLevelChoice = ControllerOf<FixedLevelChoiceController>(FixedLevelChoice);
    if (!fixedLevelChoice) return false;
    // The level list's rounds need the trivia questions, as when the
    // category is chosen on the category choice.
    if (data) data->LoadTriviaQuestions();
    FixedLevelChoice->SetActive(true);
    fixedLevelChoice->SetCategory(&category);
    fixedLevelChoice->Setup();
    return true;
  }
  // A single picture-level container needs the picture level list, which
  // this game does not have yet.
  return false;
}

void MainMenuController::OnClickRate() {
  if (!setupDone) return;
  PlaySound("menu-click");
  OpenGameLink(GameLink::StorePage);
}

void MainMenuController::OnClickMoreQuizzes() {
  PlaySound("menu-click");
  OpenGameLink(GameLink::PublisherSearch);
}

void MainMenuController::OnClickShop() {
  PlaySound("menu-click");
  if (auto* shop = ControllerOf<ShopController>(Shop)) shop->Show();
}

void MainMenuController::Update(float) {
  if (!app().input().GetKeyDown(engine::Key::Escape)) return;
  if (Shop && Shop->activeSelf()) return;
  if (auto* popup = PopupInterfaceController::Find(); popup && popup->IsClosing()) return;
  if (BackKeyTakenByOverlays(app())) return;
  app().Quit();
}

void MainMenuController::RemapReferences(const engine::CloneMap& m) {
  m(MainMenu);
  m(CategoryChoice);
  m(ImageLevelChoice);
  m(MixedLevelChoice);
  m(FixedLevelChoice);
  m(ShopButtonContainer);
  m(Shop);
  m(MainMenuBackgroundImage);
  m(ratePopupController);
  m(animationsController);
}

}  // namespace marrowlark
