#include "src/menu/category_choice_animations_controller.h"

#include "engine/anim/animator.h"

namespace marrowlark {

namespace {
void PlayOn(engine::Object* o, const char* state) {
  if (!o) return;
  if (auto* a = o->GetComponent<engine::Animator>()) a->Play(state, true);
}
}  // namespace

engine::Routine CategoryChoiceAnimationsController::ShowSequence() {
  PlayOn(Category1Container, "category-not-visible");
  PlayOn(Category2Container, "category-not-visible");
  PlayOn(Category3Container, "category-not-visible");
  PlayOn(HeadingButtonContainer, "hb-show");
  co_await engine::Wait(0.2f);
  PlayOn(Category1Container, "category-show-left");
  co_await engine::Wait(0.1f);
  PlayOn(Category2Container, "category-show-right");
  co_await engine::Wait(0.1f);
  PlayOn(Category3Container, "category-show-left");
  co_await engine::Wait(0.5f);
}

engine::Routine CategoryChoiceAnimationsController::HideSequence() {
  PlayOn(HeadingButtonContainer, "hb-hide");
  co_await engine::Wait(0.1f);
  PlayOn(Category1Container, "category-hide-left");
  co_await engine::Wait(0.1f);
  PlayOn(Category2Container, "category-hide-right");
  co_await engine::Wait(0.1f);
  PlayOn(Category3Container, "category-hide-left");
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
