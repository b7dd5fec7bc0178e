// The summary after a fixed round's level result: the score, what happened
// to the next level, and one row per question with the player's answer in
// green or red. The next button plays the level again or, after an unlock,
// opens the new-level panel.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"
#include "src/content/category.h"
#include "src/content/question.h"
#include "src/services/analytics_manager.h"

namespace marrowlark {

class GameController;
class GameplayFixedRoundController;
class ShopController;
class SimpleObjectPool;

class FixedRoundLevelSummaryController : public engine::Behaviour<FixedRoundLevelSummaryController> {
 public:
  marrowlark::GameController* GameController = nullptr;
  marrowlark::GameplayFixedRoundController* GameplayFixedRoundController = nullptr;
  engine::Text* LevelScoreText = nullptr;
  engine::Text* NextLevelText = nullptr;
  engine::Text* NextButtonText = nullptr;
  engine::Object* MenuButton = nullptr;
  marrowlark::ShopController* ShopController = nullptr;
  SimpleObjectPool* LevelSummaryQuestionObjectPool = nullptr;
  engine::Object* LevelSummaryQuestionParent = nullptr;

  void Setup(int pointsScored, int pointsTotal, const Category* nextCategory, const std::string& summaryMode,
             const std::vector<const Question*>& questionsAsked, const std::vector<Answer>& playerAnswers);
  void SetupLevelSummaryQuestions(const std::vector<const Question*>& questionsAsked,
                                  const std::vector<Answer>& playerAnswers);
  void ClearSummaryQuestions();
  void LogClickedLearnMore();
  void LogClickedRevealAnswer();
  void OnClickNext();
  void OnClickMenu();

  const std::vector<engine::Object*>& GetRows() const { return rows; }
  const AnalyticsManager::Event& GetLevelSummaryEvent() const { return levelSummaryEvent; }

  void RemapReferences(const engine::CloneMap& m) override;

 private:
  const Category* categoryUnlocked = nullptr;
  std::vector<engine::Object*> rows;
  std::string summaryMode;
  AnalyticsManager::Event levelSummaryEvent{AnalyticsManager::EventType::LEVEL_SUMMARY};
};

}  // namespace marrowlark
