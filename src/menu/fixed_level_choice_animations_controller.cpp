#include "src/menu/fixed_level_choice_animations_controller.h"

#include "engine/anim/animator.h"

namespace marrowlark {

namespace {
void PlayOn(engine::Object* o, const char* state) {
  if (!o) return;
  if (auto* a = o->GetComponent<engine::Animator>()) a->Play(state, true);
}
}  // namespace

engine::Routine FixedLevelChoiceAnimationsController::FromCategoryChoice(std::vector<engine::Object*> levelButtons) {
  PlayOn(HeadingButtonContainer, "hb-show");
  for (auto* b : levelButtons) PlayOn(b, "level-button-hidden");
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    if (i > 0) co_await engine::Wait(0.1f);
    PlayOn(levelButtons[i], "level-button-show");
  }
  if (!levelButtons.empty()) co_await engine::Wait(0.5f);
}

engine::Routine FixedLevelChoiceAnimationsController::GoToCategoryChoice(std::vector<engine::Object*> levelButtons) {
  for (size_t i = levelButtons.size(); i-- > 0;) {
    PlayOn(levelButtons[i], "level-button-hide");
    co_await engine::Wait(0.1f);
  }
  PlayOn(HeadingButtonContainer, "hb-hide");
  co_await engine::Wait(0.7f);
}

engine::Routine FixedLevelChoiceAnimationsController::GoToGame(std::vector<engine::Object*> levelButtons) {
  PlayOn(LogoImage, "shrink");
  co_await GoToCategoryChoice(std::move(levelButtons));
}

void FixedLevelChoiceAnimationsController::RemapReferences(const engine::CloneMap& m) {
  m(LogoImage);
  m(HeadingButtonContainer);
}

}  // namespace marrowlark
