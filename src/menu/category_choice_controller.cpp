/*
 * Makes one card per category, then runs the screen as a small state machine around setupDone.
 * Setup refreshes the cards and schedules FinishSetup, which sets the flag; until then clicks, the
 * back button and Escape are ignored. A click finds the category by id, loads its questions and
 * hands over to the next screen, and leaving clears the flag again. Screens change by switching
 * objects on and off and then calling the Setup of the one that opens.
 */
#include "src/menu/category_choice_controller.h"

#include "engine/app.h"
#include "src/content/category.h"
#include "src/content/game_data_manager.h"
#include "src/menu/back_key.h"
#include "src/menu/category_button.h"
#include "src/menu/category_choice_animations_controller.h"
#include "src/menu/fixed_level_choice_controller.h"
#include "src/menu/main_menu_controller.h"
#include "src/menu/menu_layouts.h"
#include "src/popups/popup_services.h"

namespace marrowlark {

namespace {

// The kinds of top-level category this game can open from here.
bool CanOpen(const Category& category, const engine::Object* mixedLevelChoice) {
  // The fixed-round flag is enough by itself; a mixed-round container also needs its screen to be
  // present in the scene.
  if (category.fixedPointsCategory) return true;
  return category.type == category_type::kMixedRoundContainer && mixedLevelChoice != nullptr;
}

}  // namespace

void CategoryChoiceController::Awake() { CreateCategoryButtons(); }

void CategoryChoiceController::CreateCategoryButtons() {
  auto* data = GameDataManager::Instance;
  // Both Awake and Setup call this; a filled button list means the cards exist, so they are not
  // made twice. If the template or the list parent is not set yet, nothing is made and the next
  // Setup tries again.
  if (!data || !CategoryButtons.empty() || !CategoryButtonTemplate || !CategoryButtonParent) return;
  std::vector<engine::Object*> containers;
  for (const Category& category : data->categories) {
    engine::Object* copy = engine::Instantiate(*CategoryButtonTemplate, CategoryButtonParent);
    // Names count from 1: no containers yet gives "Category1Container".
    copy->name = "Category" + std::to_string(containers.size() + 1) + "Container";
    copy->SetActive(true);
    DecorateCategoryButton(*copy, category, CanOpen(category, MixedLevelChoice));
    if (auto* button = copy->GetComponentInChildren<CategoryButton>(true)) {
      button->CategoryId = category.id;
      CategoryButtons.push_back(button);
    }
    containers.push_back(copy);
  }
  if (animationsController) {
    // The slots point at the animation controller's own fields, so writing through them sets its
    // containers. There are only three, so a fourth card and those after it appear without a
    // slide.
    engine::Object** slots[] = {&animationsController->Category1Container, &animationsController->Category2Container,
                                &animationsController->Category3Container};
    // The cells are placed by the list; their inner group is what slides.
    for (size_t i = 0; i < 3 && i < containers.size(); ++i)
      if (engine::Object* group = containers[i]->Find("Group")) *slots[i] = group;
  }
}

// Progress is read again on every visit, since levels or points may have changed elsewhere.
// FinishSetup follows 0.6 s later, shortly after the third card has started to slide at 0.4 s.
void CategoryChoiceController::Setup() {
  CreateCategoryButtons();
  for (CategoryButton* button : CategoryButtons) button->Setup();
  if (CategoryScrollView) CategoryScrollView->ScrollToTop();
  Invoke("FinishSetup", kSetupDelay, [this] { FinishSetup(); });
  PlayEntrance();
}

void CategoryChoiceController::PlayEntrance() {
  // BuildCategoryChoice leaves the screen inactive, so the caller must activate it before Setup or
  // the entrance is skipped.
  if (animationsController && animationsController->object().activeInHierarchy())
    animationsController->StartRoutine(animationsController->FromMainMenu());
}

void CategoryChoiceController::FromMixedLevelChoice() {
  Setup();
  Invoke("FinishSetupFromLevelChoice", kSetupDelay, [this] { FinishSetup(); });
}

void CategoryChoiceController::FromFixedLevelChoice() {
  Setup();
  Invoke("FinishSetupFromLevelChoice", kSetupDelay, [this] { FinishSetup(); });
}

void CategoryChoiceController::FinishSetup() { setupDone = true; }

void CategoryChoiceController::OnClickCategory(const std::string& categoryId) {
  if (!setupDone) return;
  auto* data = GameDataManager::Instance;
  if (!data) return;
  const Category* category = GameDataManager::GetCategory(categoryId, data->categories);
  if (!category || !CanOpen(*category, MixedLevelChoice)) {
    // A kind of category this game has no screen for: it reads as locked
    // and the screen stays as it was.
    PlaySound("menu-locked");
    return;
  }
  // Cleared before the switch, so a second quick tap on this or another card stops at the check
  // above instead of opening another screen.
  setupDone = false;
  PlaySound("menu-click");
  if (category->fixedPointsCategory) {
    data->LoadTriviaQuestions();
    GoToFixedLevelChoice(category);
  } else {
    data->LoadGuessingQuestions();
    GoToMixedLevelChoice(category);
  }
}

void CategoryChoiceController::GoToFixedLevelChoice(const Category* category) {
  setupDone = false;
  auto* fixedLevelChoice = FixedLevelChoice ? FixedLevelChoice->GetComponent<FixedLevelChoiceController>() : nullptr;
  if (!fixedLevelChoice) return;
  CategoryChoice->SetActive(false);
  FixedLevelChoice->SetActive(true);
  fixedLevelChoice->SetCategory(category);
  fixedLevelChoice->Setup();
}

void CategoryChoiceController::GoToMixedLevelChoice(const Category*) {
  // The mixed level list is not part of this game yet (OnClickCategory
  // never gets here without it): the screen stays usable.
  setupDone = true;
}

void CategoryChoiceController::GoBack() {
  if (!setupDone) return;
  PlaySound("menu-click");
  GoToPreviousScreen();
}

void CategoryChoiceController::GoToPreviousScreen() {
  // Blocks input from here on; the Setup of the next visit brings it back after its delay.
  setupDone = false;
  CategoryChoice->SetActive(false);
  if (!MainMenu) return;
  MainMenu->SetActive(true);
  if (auto* mainMenu = MainMenu->GetComponent<MainMenuController>()) mainMenu->Setup();
}

// Opens a level list directly, with no setupDone check and no click sound. It does not hide
// CategoryChoice, so that is left to the caller.
void CategoryChoiceController::ShowCategory(GameMode gameMode, const Category* category) {
  switch (gameMode) {
    case GameMode::FIXED_ROUND: {
      auto* fixedLevelChoice = FixedLevelChoice ? FixedLevelChoice->GetComponent<FixedLevelChoiceController>() : nullptr;
      if (!fixedLevelChoice) return;
      FixedLevelChoice->SetActive(true);
      fixedLevelChoice->SetCategory(category);
      fixedLevelChoice->Setup();
      return;
    }
    case GameMode::MIXED_ROUND:
      // No mixed level list in this game yet; the main menu then shows a
      // screen of its own choosing.
      return;
    case GameMode::SINGLE_ROUND:
      return;
  }
}

void CategoryChoiceController::Update(float) {
  if (!app().input().GetKeyDown(engine::Key::Escape)) return;
  // One Escape does one thing: closing the popup, the shop or the settings
  // panel comes first.
  if (BackKeyTakenByOverlays(app())) return;
  // GoBack checks setupDone as well, so Escape does nothing during the first 0.6 s after Setup.
  GoBack();
}

void CategoryChoiceController::RemapReferences(const engine::CloneMap& m) {
  m(CategoryChoice);
  m(MixedLevelChoice);
  m(FixedLevelChoice);
  m(MainMenu);
  m(CategoryButtons);
  m(animationsController);
  m(CategoryButtonTemplate);
  m(CategoryButtonParent);
  m(CategoryScrollView);
}

}  // namespace marrowlark
