// A picture question answered by spelling it on the letter keyboard. It also
// serves the picture levels (single round): solved questions show their
// answer and a stamp, the player browses with previous / next, may reset a
// solved question, and a notice button leaves when a level was unlocked or
// stars were received.
#pragma once

#include "engine/routine.h"
#include "engine/widgets.h"
#include "src/presenters/guess_controller.h"

namespace marrowlark {

class ImageGuessController : public engine::Behaviour<ImageGuessController, GuessController> {
 public:
  engine::Text* QuestionText = nullptr;
  engine::Object* QuestionScrollView = nullptr;
  engine::Image* QuestionImage = nullptr;
  engine::Object* ImageQuestionPanel = nullptr;
  engine::Object* HintButton = nullptr;
  engine::Object* ResetButton = nullptr;
  engine::Object* PreviousButton = nullptr;
  engine::Object* NextButton = nullptr;
  engine::Object* ContentUnlockedButton = nullptr;
  engine::Object* StarsReceivedButton = nullptr;
  engine::Image* CorrectImage = nullptr;

  void ShowQuestion(const Question& question, bool repeat);
  void Correct() override;
  void Wrong() override;
  engine::Routine GameControllerAnswer(bool correct);
  void HideAllElements() override;
  void OnClickHint() { timeToHintMovement = kShakeFirst; }
  void OnClickContentUnlocked();
  void OnClickStarsReceived();

  int AnswerTrials() const { return answerTrials; }
  const Question* PreviousQuestion() const { return previousQuestion; }

  void Update(float dt) override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  bool InSingleRound() const;
  void ShowNoticeButtons();
  int answerTrials = 1;
  const Question* previousQuestion = nullptr;
};

}  // namespace marrowlark
