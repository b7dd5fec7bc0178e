/*
 * Shows and hides the menu's button groups in two timed steps: the play group first, the other two
 * together 0.2 seconds later.
 */
#include "src/menu/main_menu_animations_controller.h"

#include "src/menu/play_animation.h"

namespace marrowlark {

engine::Routine MainMenuAnimationsController::ShowButtons() {
  // Switched on up front, as an inactive group could not show its animation below.
  if (ShopButtonContainer) ShopButtonContainer->SetActive(true);
  PlayAnimation(PlayContainer, "play-show");
  co_await engine::Wait(0.2f);
  PlayAnimation(RateMoreContainer, "rate-more-show");
  PlayAnimation(ShopButtonContainer, "shop-show");
  co_await engine::Wait(0.5f);
}

// Takes 0.2 + 0.8 = 1 second and does not deactivate the groups.
engine::Routine MainMenuAnimationsController::HideButtons() {
  PlayAnimation(PlayContainer, "play-hide");
  co_await engine::Wait(0.2f);
  PlayAnimation(RateMoreContainer, "rate-more-hide");
  PlayAnimation(ShopButtonContainer, "shop-hide");
  co_await engine::Wait(0.8f);
}

void MainMenuAnimationsController::RemapReferences(const engine::CloneMap& m) {
  m(PlayContainer);
  m(RateMoreContainer);
  m(ShopButtonContainer);
}

}  // namespace marrowlark
