/*
 * Starts a slide on both layers in the same call; each layer has its own animation state, the
 * statue's ending in "-statue".
 */
#include "src/menu/background_controller.h"

#include "src/menu/play_animation.h"

namespace marrowlark {

void BackgroundController::MoveLeft() {
  PlayAnimation(BackgroundImage, "move-left");
  PlayAnimation(BackgroundStatueImage, "move-left-statue");
}

void BackgroundController::MoveRight() {
  PlayAnimation(BackgroundImage, "move-right");
  PlayAnimation(BackgroundStatueImage, "move-right-statue");
}

void BackgroundController::RemapReferences(const engine::CloneMap& m) {
  m(BackgroundImage);
  m(BackgroundStatueImage);
}

}  // namespace marrowlark
