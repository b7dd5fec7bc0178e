// The panel shown after every answer of a fixed round: right or wrong, how
// far the round has come, whether the lives are gone, and the next step
// (next question, a free retry, the question's background text and, after a
// wrong answer, the right answer).
#pragma once

#include "engine/object.h"
#include "engine/widgets.h"
#include "src/content/question.h"

namespace marrowlark {

class GameController;
class GameplayFixedRoundController;
class ShopController;

class FixedRoundAnswerResultController : public engine::Behaviour<FixedRoundAnswerResultController> {
 public:
  marrowlark::GameController* GameController = nullptr;
  marrowlark::GameplayFixedRoundController* GameplayFixedRoundController = nullptr;
  engine::Text* QuestionIndexText = nullptr;
  engine::Text* ResultText = nullptr;
  engine::Object* NoLivesPanel = nullptr;
  engine::Object* SeparatorPanel = nullptr;
  engine::Text* NextButtonText = nullptr;
  engine::Object* RetryButton = nullptr;
  engine::Object* RetryAdPrice = nullptr;
  engine::Object* RetryCoinsPrice = nullptr;
  engine::Object* RevealAnswerButton = nullptr;
  engine::Object* RevealAnswerPrice = nullptr;
  engine::Object* LearnMorePrice = nullptr;
  marrowlark::ShopController* ShopController = nullptr;  // found in the scene when not set
  // The verdict's emblem: a green tick or a red cross (optional).
  engine::Image* ResultBadge = nullptr;
  engine::Image* ResultIcon = nullptr;

  // currentQuestion: questions asked so far, this one included;
  // allQuestions: the round's maximum.
  void Correct(const Question* question, const Answer& playerAnswer, int currentQuestion, int allQuestions);
  void Wrong(const Question* question, const Answer& playerAnswer, int currentQuestion, int allQuestions, int lives);
  void TryAgain(const Question* question, const Answer& playerAnswer, int currentQuestion, int allQuestions,
                int lives);

  void OnClickNext();
  void OnClickRetry();
  void OnClickLearnMore();
  void OnClickRevealAnswer();
  void ShowNoCoinsPopup();
  void ShowNoDiamondsPopup();

  const Question* GetQuestion() const { return question; }

  void RemapReferences(const engine::CloneMap& m) override;

 private:
  void Keep(const Question* q, const Answer& a, int currentQuestion, int allQuestions);
  void ShowWrong(int currentQuestion, int allQuestions, int lives);
  void HidePrices();
  void ShowVerdictLook(bool correct);

  const Question* question = nullptr;
  Answer playerAnswer;
};

}  // namespace marrowlark
