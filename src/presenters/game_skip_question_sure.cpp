/*
 * Either button closes the popup if one is found; yes first has the keyboard check the answer, so
 * the check starts while the popup is still open.
 */
#include "src/presenters/game_skip_question_sure.h"

#include "src/popups/popup_interface_controller.h"
#include "src/presenters/answer_keyboard_controller.h"

namespace marrowlark {

void Game_SkipQuestionSure::OnClickYes() {
  if (answerKeyboardController) answerKeyboardController->CheckAnswer(true);
  if (auto* popup = PopupInterfaceController::Find()) popup->Close();
}

void Game_SkipQuestionSure::OnClickCancel() {
  if (auto* popup = PopupInterfaceController::Find()) popup->Close();
}

}  // namespace marrowlark
