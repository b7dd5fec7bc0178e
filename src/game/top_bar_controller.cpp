/*
 * Each method writes straight to the widgets or animators it was given and skips those that are
 * null, so a bar lacking some parts still works. Awake puts the marks and lives in their starting
 * state, then copies the balances from GameDataManager. The life methods all go through
 * PlayOnLife, which checks the index and the animator.
 */
#include "src/game/top_bar_controller.h"

#include <string>

#include "engine/anim/animator.h"
#include "src/content/game_data_manager.h"
#include "src/popups/popup_services.h"
#include "src/popups/shop_controller.h"

namespace marrowlark {

void TopBarController::Awake() {
  ResetProgress();
  UpdateValues();
}

void TopBarController::ResetProgress() {
  for (engine::Image* mark : ProgressImages)
    if (mark) mark->color = kNotAnswered;
  ResetLives();
}

void TopBarController::ResetLives() {
  for (int i = 0; i < 3; ++i) PlayOnLife(i, "visible");
}

void TopBarController::UpdateValues() {
  auto* data = GameDataManager::Instance;
  if (!data) return;
  if (CreditsText) CreditsText->text = std::to_string(data->credits);
  if (DiamondsText) DiamondsText->text = std::to_string(data->diamonds);
}

void TopBarController::SetQuestionResult(int question, bool correct) {
  if (question < 0 || question >= static_cast<int>(ProgressImages.size())) return;
  if (engine::Image* mark = ProgressImages[question]) mark->color = correct ? kAnsweredCorrectly : kAnsweredWrongly;
}

// The count left after the loss is also the index of the heart that goes: from 3 lives to 2, heart
// 2, the last one, shrinks.
void TopBarController::RemoveLife(int newLives) { PlayOnLife(newLives, "shrink"); }

// After a gain the heart's index is one below the new count: from 2 lives to 3, heart 2 grows
// back.
void TopBarController::RestoreLife(int newLives) { PlayOnLife(newLives - 1, "enlarge"); }

void TopBarController::PlayOnLife(int index, const char* state) {
  if (index < 0 || index >= static_cast<int>(LivesImages.size()) || !LivesImages[index]) return;
  if (auto* a = LivesImages[index]->gameObject()->GetComponent<engine::Animator>()) a->Play(state);
}

void TopBarController::SetLivesActive(bool active) {
  if (LivesPanel) LivesPanel->SetActive(active);
}

void TopBarController::ShowProgressBar(bool show) {
  if (ProgressBar) ProgressBar->SetActive(show);
}

void TopBarController::OpenShop() {
  PlaySound("menu-click");
  if (!ShopController) ShopController = marrowlark::ShopController::Find();
  if (ShopController) ShopController->Show();
}

void TopBarController::RemapReferences(const engine::CloneMap& m) {
  m(ProgressBar);
  for (auto*& p : ProgressImages) m(p);
  for (auto*& l : LivesImages) m(l);
  m(LivesPanel);
  m(CreditsText);
  m(DiamondsText);
  m(ShopController);
}

}  // namespace marrowlark
