/*
 * Two coroutines play the entry and the exit by starting animation states with short waits between
 * them, so the parts follow one another. The four public methods only name the direction and
 * return one of the two; CategoryChoiceController passes the result to StartRoutine.
 */
#include "src/menu/category_choice_animations_controller.h"

#include "src/menu/play_animation.h"

namespace marrowlark {

engine::Routine CategoryChoiceAnimationsController::ShowSequence() {
  // The cards are hidden first, because they would otherwise stand in place during the waits
  // before their own slides.
  PlayAnimation(Category1Container, "category-not-visible");
  PlayAnimation(Category2Container, "category-not-visible");
  PlayAnimation(Category3Container, "category-not-visible");
  PlayAnimation(HeadingButtonContainer, "hb-show");
  co_await engine::Wait(0.2f);
  PlayAnimation(Category1Container, "category-show-left");
  co_await engine::Wait(0.1f);
  PlayAnimation(Category2Container, "category-show-right");
  co_await engine::Wait(0.1f);
  PlayAnimation(Category3Container, "category-show-left");
  // The last card starts after 0.4 s and this wait gives it time to arrive, so the routine ends
  // after 0.9 s.
  co_await engine::Wait(0.5f);
}

engine::Routine CategoryChoiceAnimationsController::HideSequence() {
  PlayAnimation(HeadingButtonContainer, "hb-hide");
  co_await engine::Wait(0.1f);
  PlayAnimation(Category1Container, "category-hide-left");
  co_await engine::Wait(0.1f);
  PlayAnimation(Category2Container, "category-hide-right");
  co_await engine::Wait(0.1f);
  PlayAnimation(Category3Container, "category-hide-left");
  // With the three short waits the exit lasts 1.0 s in all.
  co_await engine::Wait(0.7f);
}

engine::Routine CategoryChoiceAnimationsController::FromMainMenu() { return ShowSequence(); }
engine::Routine CategoryChoiceAnimationsController::FromMixedLevelChoice() { return ShowSequence(); }
engine::Routine CategoryChoiceAnimationsController::GoToMainMenu() { return HideSequence(); }
engine::Routine CategoryChoiceAnimationsController::GoToMixedLevelChoice() { return HideSequence(); }

void CategoryChoiceAnimationsController::RemapReferences(const engine::CloneMap& m) {
  m(HeadingButtonContainer);
  m(Category1Container);
  m(Category2Container);
  m(Category3Container);
}

}  // namespace marrowlark
