/*
 * Runs the level list screen: it deals out pooled cards for the current category, starts a round
 * for an open level, sells early unlocks and leads back to the previous screen. SetCategory must
 * come before Setup, which does nothing without a category. Cards call GoToNextScreen or
 * ShowLevelLockedPopup when tapped, and the popup's button leads on to TryToUnlockLevel. The
 * setupDone flag holds back GoBack on a newly opened list and is cleared again on leaving.
 */
#include "src/menu/fixed_level_choice_controller.h"

#include "engine/app.h"
#include "src/content/category.h"
#include "src/content/game_data_manager.h"
#include "src/content/game_mode.h"
#include "src/content/value.h"
#include "src/menu/back_key.h"
#include "src/menu/category_choice_controller.h"
#include "src/menu/fixed_level_button.h"
#include "src/menu/fixed_level_choice_animations_controller.h"
#include "src/menu/main_menu_controller.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_services.h"
#include "src/popups/shop_controller.h"
#include "src/services/analytics_manager.h"
#include "src/services/simple_object_pool.h"

namespace marrowlark {

marrowlark::ShopController* FixedLevelChoiceController::Shop() {
  if (!ShopController) ShopController = marrowlark::ShopController::Find();
  return ShopController;
}

void FixedLevelChoiceController::Setup() {
  auto* data = GameDataManager::Instance;
  if (!data || !currentCategory) return;

  categoryPoints = data->GetCategoryPoints(currentCategory->id);
  if (CategoryPointsText) CategoryPointsText->text = std::to_string(categoryPoints);
  if (CategoryNameText) CategoryNameText->text = currentCategory->name;

  // The old cards go back to the pool before the vector is cleared, since the vector is what this
  // class knows them by.
  for (engine::Object* button : levelButtons)
    if (levelButtonObjectPool) levelButtonObjectPool->ReturnObject(button);
  levelButtons.clear();

  if (levelButtonObjectPool && levelButtonParent) {
    int i = 0;
    // Each card keeps a pointer to its level, so the category data must stay in place while the
    // list is shown.
    for (const Category& level : currentCategory->categories) {
      engine::Object* button = levelButtonObjectPool->GetObject();
      button->SetParent(levelButtonParent);
      levelButtons.push_back(button);
      if (auto* levelButton = button->GetComponent<FixedLevelButton>()) levelButton->Setup(i + 1, &level, currentCategory);
      ++i;
    }
  }
  if (LevelScrollView) LevelScrollView->ScrollToTop();

  // On a newly opened list GoBack ignores presses until this fires.
  Invoke("FinishSetup", kSetupDelay, [this] { FinishSetup(); });

  if (animationsController && animationsController->object().activeInHierarchy())
    animationsController->StartRoutine(animationsController->FromCategoryChoice(levelButtons));
}

void FixedLevelChoiceController::FinishSetup() { setupDone = true; }

void FixedLevelChoiceController::OnClickLevel(const Category* category) { GoToNextScreen(category); }

void FixedLevelChoiceController::GoToNextScreen(const Category* category) {
  setupDone = false;
  auto* data = GameDataManager::Instance;
  if (!data || !category) return;
  // A level list opened straight from the title screen has not been through
  // the category choice, which loads these; loading twice does nothing.
  data->LoadTriviaQuestions();
  data->setProperty("game_state", std::string("game"));
  // MainMenuController checks the mode and the category when the menu scene starts again: both
  // being set is how it tells a return from a game from a plain start.
  data->setProperty("game_mode", GameMode::FIXED_ROUND);
  data->setProperty("game_category", category);
  // The menu clears the mode and category on return but not the result, so an old "LEVEL_UNLOCKED"
  // is wiped here before the new round.
  data->setProperty("game_result", kNone);
  app().LoadScene("GameScene");
}

void FixedLevelChoiceController::GoBack() {
  if (!setupDone) return;
  if (auto* popup = PopupInterfaceController::Find(); popup && popup->IsClosing()) return;
  PlaySound("menu-click");
  GoToPreviousScreen();
}

void FixedLevelChoiceController::GoToPreviousScreen() {
  setupDone = false;
  FixedLevelChoice->SetActive(false);
  auto* data = GameDataManager::Instance;
  // With a single top-level category the main menu opens this list directly, so back leads there
  // and not to the category choice.
  if (data && data->categories.size() == 1) {
    if (!MainMenu) return;
    // Activated first, because the menu's Setup plays its button animation only if its animations
    // object is active in the hierarchy.
    MainMenu->SetActive(true);
    if (auto* mainMenu = MainMenu->GetComponent<MainMenuController>()) mainMenu->Setup();
    return;
  }
  if (!CategoryChoice) return;
  CategoryChoice->SetActive(true);
  if (auto* categoryChoice = CategoryChoice->GetComponent<CategoryChoiceController>())
    categoryChoice->FromFixedLevelChoice();
}

void FixedLevelChoiceController::ShowLevelLockedPopup(const Category* category) {
  auto* popup = PopupInterfaceController::Find();
  if (!popup) return;
  popup->SetupContent(PopupInterfaceController::PopupPrefab::FixedLevelLockedPopupPrefab);
  popup->SetupActionButton1("UNLOCK", [this, category] { TryToUnlockLevel(category); });
  popup->Show();
}

// Sells the early unlock. A balance of 250 is enough and leaves 0; with 249 the popup closes and
// the shop opens instead.
void FixedLevelChoiceController::TryToUnlockLevel(const Category* category) {
  auto* data = GameDataManager::Instance;
  auto* popup = PopupInterfaceController::Find();
  if (!data || !category) return;
  if (data->IsCategoryUnlocked(category->id)) {
    // A second tap on the offer while it closes: the level is paid for.
    if (popup && popup->IsOpen()) popup->Close();
    return;
  }
  if (data->credits < kUnlockPrice) {
    if (popup) popup->Close();
    if (auto* shop = Shop()) shop->Show();
    return;
  }
  // The unlock has to precede the repaint, since Resetup reads the lock state back from the data.
  data->ForceUnlockCategory(category->id);
  for (engine::Object* button : levelButtons)
    if (auto* levelButton = button->GetComponent<FixedLevelButton>()) levelButton->Resetup();
  data->credits -= kUnlockPrice;
  // Saved after the unlock and the payment, so that one save covers both.
  data->SaveUserData();
  if (popup) popup->Close();

  AnalyticsManager::Event e(AnalyticsManager::EventType::FORCE_UNLOCK);
  e.SetParameter("level", category->id);
  // The balance reported is what remains after the payment.
  e.SetParameter("credits", data->credits);
  e.SetParameter("diamonds", data->diamonds);
  LogAnalyticsEvent(e);
}

void FixedLevelChoiceController::ShowNoDiamondsPopup() {
  auto* popup = PopupInterfaceController::Find();
  if (!popup) return;
  popup->SetupContent(PopupInterfaceController::PopupPrefab::NotEnoughDiamonds);
  popup->SetupActionButton1("GET MORE", [this, popup] {
    if (auto* shop = Shop()) shop->Show();
    popup->Close();
  });
  popup->Show();
}

void FixedLevelChoiceController::Update(float) {
  if (!app().input().GetKeyDown(engine::Key::Escape)) return;
  // One Escape does one thing: closing the popup, the shop or the settings
  // panel comes first.
  if (BackKeyTakenByOverlays(app())) return;
  // GoBack makes its own checks, so Escape during the setup delay does nothing.
  GoBack();
}

void FixedLevelChoiceController::RemapReferences(const engine::CloneMap& m) {
  m(FixedLevelChoice);
  m(CategoryChoice);
  m(MainMenu);
  m(CategoryNameText);
  m(CategoryImage);
  m(CategoryPointsText);
  m(CategoryPointsContainerImage);
  m(levelButtonObjectPool);
  m(levelButtonParent);
  m(animationsController);
  m(ShopController);
  m(LevelScrollView);
  m(levelButtons);
}

}  // namespace marrowlark
