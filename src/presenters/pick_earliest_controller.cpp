/*
 * Shows two events and marks which button is the right choice. ShowQuestion sets the texts and the
 * correct flag on each TrueFalseButton, then starts SetupButtons to reveal them. The verdict goes
 * through the base class first and then to the game controller.
 */
#include "src/presenters/pick_earliest_controller.h"

#include "src/presenters/presenter_keys.h"
#include "src/presenters/true_false_button.h"

namespace marrowlark {

void PickEarliestController::ShowQuestion(const Question& question) {
  const Properties& a = question.answer.properties;
  if (Button1Text) Button1Text->text = ToText(Lookup(a, "event1"));
  if (Button2Text) Button2Text->text = ToText(Lookup(a, "event2"));
  PlayState(QuestionCircle, "enlarge");
  // 0, or a missing value, makes the first event correct; any other number makes the second one
  // correct.
  const int correctAnswer = GetOr<int32_t>(Lookup(a, "correctAnswer"), 0);
  auto* b1 = Button1 ? Button1->GetComponent<TrueFalseButton>() : nullptr;
  auto* b2 = Button2 ? Button2->GetComponent<TrueFalseButton>() : nullptr;
  // Both flags are cleared first, so a right answer left from the last question cannot linger.
  if (b1) b1->SetCorrect(false);
  PlayState(Button1, "not-visible");
  if (b2) b2->SetCorrect(false);
  PlayState(Button2, "not-visible");
  if (correctAnswer == 0) {
    if (b1) b1->SetCorrect(true);
  } else if (b2) {
    b2->SetCorrect(true);
  }
  StartRoutine(SetupButtons());
}

engine::Routine PickEarliestController::SetupButtons() {
  // Both cards appear together after 0.2 seconds, so neither is favoured.
  co_await engine::Wait(0.2f);
  PlayState(Button1, "enlarge-horizontal");
  PlayState(Button2, "enlarge-horizontal");
}

void PickEarliestController::Correct() {
  TrueFalseController::Correct();
  if (gameController) gameController->Correct();
}

void PickEarliestController::Wrong() {
  TrueFalseController::Wrong();
  if (gameController) gameController->Wrong({});
}

void PickEarliestController::Update(float) {
  PressButtonsByKeys(app(), {{engine::Key::Num1, Button1}, {engine::Key::Num2, Button2}});
}

void PickEarliestController::RemapReferences(const engine::CloneMap& m) {
  TrueFalseController::RemapReferences(m);
  m(CategoryImage);
  m(QuestionCircle);
  m(Button1);
  m(Button1Text);
  m(Button2);
  m(Button2Text);
}

}  // namespace marrowlark
