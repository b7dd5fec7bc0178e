/*
 * Brings up a text question through inherited steps: prices, text, then options.
 */
#include "src/presenters/text_abcd_controller.h"

namespace marrowlark {

void TextABCDController::ShowQuestion(const Question& question) {
  UpdatePrices();
  ShowQuestionText(question);
  ShowAnswers(question);
}

}  // namespace marrowlark
