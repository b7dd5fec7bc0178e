// The skip confirmation of a typed question (popup content
// "SkipQuestionSure"): yes judges the answer as typed so far.
#pragma once

#include "engine/object.h"

namespace marrowlark {

class AnswerKeyboardController;

class Game_SkipQuestionSure : public engine::Behaviour<Game_SkipQuestionSure> {
 public:
  void SetAnswerKeyboardController(AnswerKeyboardController* keyboard) { answerKeyboardController = keyboard; }
  void OnClickYes();
  void OnClickCancel();

 private:
  AnswerKeyboardController* answerKeyboardController = nullptr;
};

}  // namespace marrowlark
