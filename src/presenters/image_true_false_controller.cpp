/*
 * Shows a picture statement and passes the verdict on to the game controller. ShowQuestion fills
 * in picture and text, prepares both buttons and starts SetupButtons, which brings them in a
 * moment later. Correct and Wrong let the base class react first and then report; the T and F keys
 * go to the same two buttons.
 */
#include "src/presenters/image_true_false_controller.h"

#include "src/presenters/true_false_button.h"
#include "src/presenters/presenter_keys.h"

namespace marrowlark {

void ImageTrueFalseController::ShowQuestion(const Question& question, bool repeat) {
  if (!repeat) SwapQuestionPicture(QuestionImage, previousQuestion, question);
  if (QuestionText) QuestionText->text = ToText(Lookup(question.properties, "question"));
  PlayState(ImageQuestionPanel, "fade-in");
  PlayState(QuestionScrollView, "fade-in");
  ShowTrueFalseButtons(TrueButton, FalseButton, question);
  StartRoutine(SetupButtons());
  // Updated after the swap above, which needs the question being replaced.
  previousQuestion = &question;
}

// The waits add up: TRUE grows 0.2 seconds after the start and FALSE at 0.3.
engine::Routine ImageTrueFalseController::SetupButtons() {
  co_await engine::Wait(0.2f);
  PlayState(TrueButton, "enlarge");
  co_await engine::Wait(0.1f);
  PlayState(FalseButton, "enlarge");
}

void ImageTrueFalseController::HideAllElements() {
  PlayState(TrueButton, "shrink");
  PlayState(FalseButton, "shrink");
  PlayState(ImageQuestionPanel, "fade-out");
  PlayState(QuestionScrollView, "fade-out");
}

void ImageTrueFalseController::Correct() {
  TrueFalseController::Correct();
  if (gameController) gameController->Correct();
}

void ImageTrueFalseController::Wrong() {
  TrueFalseController::Wrong();
  if (gameController) gameController->Wrong({});
}

void ImageTrueFalseController::Update(float) {
  PressButtonsByKeys(app(), {{engine::Key::T, TrueButton}, {engine::Key::F, FalseButton}});
}

void ImageTrueFalseController::RemapReferences(const engine::CloneMap& m) {
  TrueFalseController::RemapReferences(m);
  m(QuestionText);
  m(QuestionScrollView);
  m(QuestionImage);
  m(ImageQuestionPanel);
  m(TrueButton);
  m(FalseButton);
}

}  // namespace marrowlark
