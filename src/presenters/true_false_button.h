// An answer button of the true/false and pick-earliest presenters: hands its
// value (a bool) to the round and reports whether it was the right one.
#pragma once

#include "engine/object.h"

namespace marrowlark {

class TrueFalseController;
struct Question;

class TrueFalseButton : public engine::Behaviour<TrueFalseButton> {
 public:
  TrueFalseController* trueFalseController = nullptr;  // set in the layout

  void SetAnswer(bool value) { answer = value; }
  void SetCorrect(bool correct) { isCorrect = correct; }
  void SetTextTFController(TrueFalseController* controller) { trueFalseController = controller; }
  bool GetAnswer() const { return answer; }
  bool IsCorrect() const { return isCorrect; }

  void HandleClick();

  void RemapReferences(const engine::CloneMap& m) override;

 private:
  bool answer = false;
  bool isCorrect = false;
};

// Resets a presenter's two true/false buttons for a question: values true
// and false, hidden ("not-visible"), the one matching "correctAnswer" right.
void ShowTrueFalseButtons(engine::Object* trueButton, engine::Object* falseButton, const Question& question);

}  // namespace marrowlark
