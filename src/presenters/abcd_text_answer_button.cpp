/*
 * Shows a text option and, when pressed, passes its text and then the verdict to the controller.
 * The label itself is the source of the submitted answer, so text changed after Setup would change
 * what is submitted.
 */
#include "src/presenters/abcd_text_answer_button.h"

#include "src/presenters/abcd_controller.h"

namespace marrowlark {

void ABCDTextAnswerButton::Setup(const std::string& answer) {
  if (ButtonText) ButtonText->text = answer;
  SetColor(kNormalColor);
}

void ABCDTextAnswerButton::SetColor(engine::Color color) {
  if (ButtonImage) ButtonImage->color = color;
}

void ABCDTextAnswerButton::HandleClick() {
  if (abcdController) {
    // Goes before the verdict, so the round's answer is already stored when Correct() or Wrong()
    // runs.
    abcdController->SetPlayerAnswer(Value(ButtonText ? ButtonText->text : std::string()));
    if (isCorrect)
      abcdController->Correct();
    else
      abcdController->Wrong();
  }
  SetColor(isCorrect ? kCorrectColor : kWrongColor);
}

void ABCDTextAnswerButton::MarkAsWrong() { SetColor(kWrongColor); }

}  // namespace marrowlark
