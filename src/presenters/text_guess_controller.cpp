/*
 * Runs a typed-answer question: the letter keyboard takes the spelling, and the verdict reaches
 * the game controller through a routine, after a pause. ShowQuestion starts the hint timer, Update
 * advances it, and HideAllElements stops the hint's movement.
 */
#include "src/presenters/text_guess_controller.h"

#include "src/presenters/answer_keyboard_controller.h"

namespace marrowlark {

void TextGuessController::ShowQuestion(const Question& question) {
  if (QuestionText) QuestionText->text = ToText(Lookup(question.properties, "question"));
  if (keyboardController) keyboardController->Setup(question, false);
  PlayState(QuestionScrollView, "fade-in");
  PlayState(HintButton, "enlarge");
  PlayState(SkipButton, "enlarge");
  StartHintTimer();
}

void TextGuessController::Correct() {
  Controller::Correct();
  StartRoutine(GameControllerAnswer(true));
}

void TextGuessController::Wrong() {
  Controller::Wrong();
  StartRoutine(GameControllerAnswer(false));
}

// Gameplay goes off first, so the buttons are disabled during the pause. A right answer waits for
// the keyboard's own routine and then kCorrectPause; a wrong one starts the keyboard's reaction
// and waits just kWrongDelay.
engine::Routine TextGuessController::GameControllerAnswer(bool correct) {
  if (gameController) gameController->SetGameplayEnabled(false);
  if (correct) {
    if (keyboardController) co_await keyboardController->Correct();
    co_await engine::Wait(kCorrectPause);
    if (gameController) gameController->Correct();
  } else {
    if (keyboardController) keyboardController->Wrong();
    co_await engine::Wait(kWrongDelay);
    if (gameController) gameController->Wrong({});
  }
}

void TextGuessController::HideAllElements() {
  GuessController::HideAllElements();
  PlayState(QuestionScrollView, "fade-out");
  DisableHintButtonMovement();
  PlayState(HintButton, "shrink");
  PlayState(SkipButton, "shrink");
}

void TextGuessController::Update(float dt) { AdvanceHintTimer(dt, HintButton); }

void TextGuessController::RemapReferences(const engine::CloneMap& m) {
  // The base remaps the inherited pointers; a pointer field added to this class needs its own line
  // here.
  GuessController::RemapReferences(m);
  m(QuestionText);
  m(QuestionScrollView);
  m(HintButton);
}

}  // namespace marrowlark
