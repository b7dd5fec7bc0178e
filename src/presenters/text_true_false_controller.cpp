/*
 * Presents a statement with its TRUE and FALSE buttons and passes the verdict on at once, with no
 * pause. A click or a T or F key runs the button's handler, which calls Correct or Wrong here.
 */
#include "src/presenters/text_true_false_controller.h"

#include "src/presenters/true_false_button.h"
#include "src/presenters/presenter_keys.h"

namespace marrowlark {

void TextTrueFalseController::ShowQuestion(const Question& question) {
  if (QuestionText) QuestionText->text = ToText(Lookup(question.properties, "question"));
  PlayState(QuestionScrollView, "fade-in");
  // Resets and hides both buttons, so it must come before the routine that enlarges them.
  ShowTrueFalseButtons(TrueButton, FalseButton, question);
  StartRoutine(SetupButtons());
}

// Staggers the entrance: TRUE appears after 0.2 seconds, FALSE after 0.3.
engine::Routine TextTrueFalseController::SetupButtons() {
  co_await engine::Wait(0.2f);
  PlayState(TrueButton, "enlarge");
  co_await engine::Wait(0.1f);
  PlayState(FalseButton, "enlarge");
}

void TextTrueFalseController::HideAllElements() {
  PlayState(TrueButton, "shrink");
  PlayState(FalseButton, "shrink");
  PlayState(QuestionScrollView, "fade-out");
}

void TextTrueFalseController::Correct() {
  // The base disables gameplay before the game controller hears the result.
  TrueFalseController::Correct();
  if (gameController) gameController->Correct();
}

void TextTrueFalseController::Wrong() {
  TrueFalseController::Wrong();
  if (gameController) gameController->Wrong({});
}

void TextTrueFalseController::Update(float) {
  PressButtonsByKeys(app(), {{engine::Key::T, TrueButton}, {engine::Key::F, FalseButton}});
}

void TextTrueFalseController::RemapReferences(const engine::CloneMap& m) {
  TrueFalseController::RemapReferences(m);
  m(CategoryImage);
  m(QuestionText);
  m(QuestionScrollView);
  m(TrueButton);
  m(FalseButton);
}

}  // namespace marrowlark
