// The fixed round: ten questions of one level in a fixed mix of kinds, three
// lives, one point per right answer and a free retry of any wrong answer that
// gives the life back. 8 points or more pass the level and unlock the next
// one in its chain. After each answer the answer result panel shows; at the
// end come the level result with its stars, the summary and, after an
// unlock, the new-level panel.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "src/content/category.h"
#include "src/content/question.h"
#include "src/content/value.h"
#include "src/game/gameplay_controller.h"
#include "src/services/analytics_manager.h"

namespace marrowlark {

class GameController;
class TopBarController;

class GameplayFixedRoundController : public engine::Behaviour<GameplayFixedRoundController, GameplayController> {
 public:
  static constexpr int kLives = 3;
  static constexpr int kAllRoundPoints = 10;
  static constexpr int kPointsToWin = 8;

  // What happened to the next level of the chain, handed to the level result
  // and the summary.
  static constexpr const char* LEVEL_UNLOCKED = "LEVEL_UNLOCKED";
  static constexpr const char* LEVEL_ALREADY_UNLOCKED = "LEVEL_ALREADY_UNLOCKED";
  static constexpr const char* LEVEL_TO_UNLOCK = "LEVEL_TO_UNLOCK";
  static constexpr const char* LAST_LEVEL_WON = "LAST_LEVEL_WON";
  static constexpr const char* LAST_LEVEL_FAILED = "LAST_LEVEL_FAILED";

  // How many questions of each quota kind a level plays.
  struct Quota {
    int textAbcd = 0;
    int tf = 0;
    int guess = 0;
    bool operator==(const Quota&) const = default;
  };
  // By the end of the level's id: "level1" 6/4/0, "level2" 6/3/1, else 5/3/2.
  static Quota QuotaForLevel(const std::string& levelId);
  // Applies the quota to a shuffled collection (walking it from the back)
  // and moves typed questions out of the first five places.
  static void ApplyQuota(std::vector<const Question*>& collection, Quota quota);

  // Set in the layout.
  GameController* gameController = nullptr;
  engine::Object* AnswerResult = nullptr;
  engine::Object* LevelResult = nullptr;
  engine::Object* LevelSummary = nullptr;
  engine::Object* NewUnlockedPanel = nullptr;
  TopBarController* TopBar = nullptr;

  // The end-of-level event, prepared when the questions are chosen and
  // logged at the end of the round (and again, as a quit, on leaving).
  AnalyticsManager::Event levelEndedEvent{AnalyticsManager::EventType::LEVEL_COMPLETED};

  // Driver calls.
  void StartGameplay() override;
  void SetPlayerAnswer(const Value& answer) override;
  void Correct() override;
  void Wrong(const std::vector<std::string>& parameters) override;
  void LogUsedHint() override;
  void LogLevelQuit() override;
  void LogClickedLearnMore() override;
  void LogClickedRevealAnswer() override;

  // The round.
  void SetupLayout();
  void SetupQuestionSet();
  void NextQuestion();
  void SetupNextQuestion();  // the answer result's next button
  void RepeatQuestion();     // the answer result's retry button
  engine::Routine ShowAnswerResult(std::string state);
  void EndRound();
  void ShowLevelSummary(const Category* nextCategory, const std::string& summaryMode);
  void NewUnlocked(const Category* categoryUnlocked);
  // The level whose categoryPointsNeeded is one higher, or none.
  const Category* CheckNearestCategoryToUnlock() const;

  const Category* GetCurrentCategory() const { return currentCategory; }
  int GetCurrentRoundPoints() const { return currentRoundPoints; }
  int GetAllRoundPoints() const { return allRoundPoints; }

  // Read-only views of the round (tests and bug reports).
  int GetCurrentRoundLives() const { return currentRoundLives; }
  bool IsTryAgainUsed() const { return tryAgainUsed; }
  const std::vector<const Question*>& GetRoundQuestions() const { return roundQuestions; }
  const std::vector<const Question*>& GetRoundQuestionsAsked() const { return roundQuestionsAsked; }
  const std::vector<Answer>& GetPlayerAnswers() const { return playerAnswers; }

  void RemapReferences(const engine::CloneMap& m) override;

 private:
  // The player answer of the question just judged; an empty one is added
  // when the presenter handed nothing over, so answers and questions stay
  // paired.
  Answer& CurrentPlayerAnswer();
  void HideAnswerResult();
  void RefreshBalances(AnalyticsManager::Event& e) const;

  const Category* currentFixedPointsCategory = nullptr;
  const Category* currentCategory = nullptr;
  std::vector<const Question*> roundQuestions;
  std::vector<const Question*> roundQuestionsAsked;
  std::vector<Answer> playerAnswers;
  int currentRoundPoints = 0;
  int currentRoundLives = kLives;
  int allRoundPoints = kAllRoundPoints;
  int pointsToWin = kPointsToWin;
  bool tryAgainUsed = false;
};

}  // namespace marrowlark
