/*
 * Turns a press on a true/false button into a verdict. ShowTrueFalseButtons prepares the pair for
 * each question by setting values and marking one as right; HandleClick later reads that state and
 * calls the controller.
 */
#include "src/presenters/true_false_button.h"

#include "src/content/question.h"
#include "src/presenters/controller.h"
#include "src/presenters/true_false_controller.h"

namespace marrowlark {

void TrueFalseButton::HandleClick() {
  if (!trueFalseController) return;
  // The answer is handed over before the verdict, since Correct and Wrong may report to the game
  // straight away.
  trueFalseController->SetPlayerAnswer(Value(answer));
  if (isCorrect)
    trueFalseController->Correct();
  else
    trueFalseController->Wrong();
}

void TrueFalseButton::RemapReferences(const engine::CloneMap& m) { m(trueFalseController); }

namespace {

// Both buttons hidden and reset, the right one marked.
void ResetButtons(engine::Object* trueButton, engine::Object* falseButton, bool correctAnswer) {
  auto* t = trueButton ? trueButton->GetComponent<TrueFalseButton>() : nullptr;
  auto* f = falseButton ? falseButton->GetComponent<TrueFalseButton>() : nullptr;
  if (t) {
    // Both marks are cleared first, so none is left from the previous question.
    t->SetCorrect(false);
    t->SetAnswer(true);
  }
  PlayState(trueButton, "not-visible");
  if (f) {
    f->SetCorrect(false);
    f->SetAnswer(false);
  }
  PlayState(falseButton, "not-visible");
  if (correctAnswer) {
    if (t) t->SetCorrect(true);
  } else if (f) {
    f->SetCorrect(true);
  }
}

}  // namespace

void ShowTrueFalseButtons(engine::Object* trueButton, engine::Object* falseButton, const Question& question) {
  // A question without a "correctAnswer" counts as false, which makes the FALSE button the right
  // one.
  ResetButtons(trueButton, falseButton, GetOr<bool>(Lookup(question.answer.properties, "correctAnswer"), false));
}

}  // namespace marrowlark
