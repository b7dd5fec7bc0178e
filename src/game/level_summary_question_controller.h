// One row of the fixed round's level summary: the question with the
// player's answer (green when right, red when wrong), a learn-more button
// and, for a wrong answer, a button that reveals the right answer.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/widgets.h"
#include "src/content/question.h"
#include "src/content/value.h"

namespace marrowlark {

class FixedRoundLevelSummaryController;
class ShopController;

class LevelSummaryQuestionController : public engine::Behaviour<LevelSummaryQuestionController> {
 public:
  engine::Text* QuestionAnswerText = nullptr;
  engine::Text* CorrectAnswerText = nullptr;
  engine::Object* LearnMoreButton = nullptr;
  engine::Object* LearnMorePrice = nullptr;
  engine::Object* RevealAnswerButton = nullptr;
  engine::Object* RevealAnswerPrice = nullptr;
  // A green tick or a red cross beside the question (optional).
  engine::Image* VerdictBadge = nullptr;
  engine::Image* VerdictIcon = nullptr;

  void SetLevelSummaryController(FixedRoundLevelSummaryController* controller) { levelSummaryController = controller; }
  void SetShopController(marrowlark::ShopController* controller) { shopController = controller; }

  void Setup(const Question* questionAsked, const Value& playerAnswer, const Value& correctAnswer, bool isCorrect);
  void OnClickLearnMore();
  void OnClickRevealAnswer();
  // "CREDITS" opens the not-enough-credits popup, anything else the
  // not-enough-diamonds one.
  void ShowNoCurrencyPopup(const std::string& name);

  const Question* GetQuestion() const { return question; }

  // Binds the row's buttons to this row (pooled rows are copies).
  void Awake() override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  friend class FixedRoundLevelSummaryController;
  marrowlark::ShopController* shopController = nullptr;
  FixedRoundLevelSummaryController* levelSummaryController = nullptr;
  const Question* question = nullptr;
};

}  // namespace marrowlark
