/*
 * Adds the gameplay stop to the base verdict; presenters that override these call them first, then
 * report.
 */
#include "src/presenters/true_false_controller.h"


namespace marrowlark {

void TrueFalseController::Correct() {
  Controller::Correct();
  if (gameController) gameController->SetGameplayEnabled(false);
}

void TrueFalseController::Wrong() {
  Controller::Wrong();
  if (gameController) gameController->SetGameplayEnabled(false);
}

}  // namespace marrowlark
