/*
 * Runs the timed entry and exit sequences of the level list as coroutines over the buttons they
 * are given.
 */
#include "src/menu/fixed_level_choice_animations_controller.h"

#include "src/menu/play_animation.h"

namespace marrowlark {

// The list comes by value, so the coroutine keeps its own even if the controller changes its
// vector between waits. Twelve buttons take 11 x 0.1 + 0.5 = 1.6 seconds.
engine::Routine FixedLevelChoiceAnimationsController::FromCategoryChoice(std::vector<engine::Object*> levelButtons) {
  PlayAnimation(HeadingButtonContainer, "hb-show");
  // Hidden up front, or later buttons would be visible before their turn.
  for (auto* b : levelButtons) PlayAnimation(b, "level-button-hidden");
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    if (i > 0) co_await engine::Wait(0.1f);
    PlayAnimation(levelButtons[i], "level-button-show");
  }
  if (!levelButtons.empty()) co_await engine::Wait(0.5f);
}

engine::Routine FixedLevelChoiceAnimationsController::GoToCategoryChoice(std::vector<engine::Object*> levelButtons) {
  // Last button first; testing before the decrement ends the loop at zero although the index is
  // unsigned.
  for (size_t i = levelButtons.size(); i-- > 0;) {
    PlayAnimation(levelButtons[i], "level-button-hide");
    co_await engine::Wait(0.1f);
  }
  PlayAnimation(HeadingButtonContainer, "hb-hide");
  co_await engine::Wait(0.7f);
}

engine::Routine FixedLevelChoiceAnimationsController::GoToGame(std::vector<engine::Object*> levelButtons) {
  PlayAnimation(LogoImage, "shrink");
  co_await GoToCategoryChoice(std::move(levelButtons));
}

void FixedLevelChoiceAnimationsController::RemapReferences(const engine::CloneMap& m) {
  m(LogoImage);
  m(HeadingButtonContainer);
}

}  // namespace marrowlark
