/*
 * Shows and fades a picture question on top of the shared multiple-choice behaviour, remembering
 * the last question for the picture swap.
 */
#include "src/presenters/image_abcd_controller.h"

namespace marrowlark {

void ImageABCDController::ShowQuestion(const Question& question, bool repeat) {
  UpdatePrices();
  if (!repeat) SwapQuestionPicture(QuestionImage, previousQuestion, question);
  PlayState(ImageQuestionPanel, "fade-in");
  ShowQuestionText(question);
  ShowAnswers(question);
  // Set last, because the swap above needs the outgoing question. Only the address is kept.
  previousQuestion = &question;
}

void ImageABCDController::FadeOutQuestion() {
  PlayState(ImageQuestionPanel, "fade-out");
  ABCDController::FadeOutQuestion();
}

void ImageABCDController::RemapReferences(const engine::CloneMap& m) {
  ABCDController::RemapReferences(m);
  m(QuestionImage);
  m(ImageQuestionPanel);
}

}  // namespace marrowlark
