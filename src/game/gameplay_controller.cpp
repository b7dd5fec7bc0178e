/*
 * Blocks or frees taps by toggling one overlay; without one, nothing happens.
 */
#include "src/game/gameplay_controller.h"

namespace marrowlark {

void GameplayController::SetButtonsEnabled(bool enabled) {
  if (UntouchableOverlay) UntouchableOverlay->SetActive(!enabled);
}

}  // namespace marrowlark
