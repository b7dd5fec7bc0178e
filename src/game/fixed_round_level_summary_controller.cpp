/*
 * Fills the summary panel shown after a fixed round and answers its two buttons. Setup stores the
 * mode, writes the score and next-level texts, rebuilds the question rows from the pool and starts
 * a new analytics event. The two LogClicked methods raise counters in that event, and OnClickNext
 * adds the credit and diamond balances and sends it. The stored summaryMode and categoryUnlocked
 * decide where OnClickNext leads, so Setup has to run before the button is pressed.
 */
#include "src/game/fixed_round_level_summary_controller.h"

#include <string>

#include "src/content/game_data_manager.h"
#include "src/game/game_controller.h"
#include "src/game/gameplay_fixed_round_controller.h"
#include "src/game/level_summary_question_controller.h"
#include "src/popups/popup_services.h"
#include "src/popups/shop_controller.h"
#include "src/services/simple_object_pool.h"
#include "src/services/sound_manager.h"

namespace marrowlark {

namespace {

void PlayEffect(const char* name) {
  if (SoundManager::Instance) SoundManager::Instance->Play(name);
}

constexpr const char* kGreen = "#29ad00";

}  // namespace

void FixedRoundLevelSummaryController::Setup(int pointsScored, int pointsTotal, const Category* nextCategory,
                                             const std::string& mode,
                                             const std::vector<const Question*>& questionsAsked,
                                             const std::vector<Answer>& playerAnswers) {
  summaryMode = mode;
  // Cleared on each call, so an unlock from an earlier summary cannot send OnClickNext to the
  // new-level panel again.
  categoryUnlocked = nullptr;
  if (LevelScoreText)
    LevelScoreText->text = "LEVEL SCORE: <color=" + std::string(kGreen) + ">" + std::to_string(pointsScored) +
                           "</color> / " + std::to_string(pointsTotal);
  // The panel is reused, and the LEVEL_UNLOCKED branch below renames this button and hides the
  // menu button. Both are put back here first, so the other modes start from the same state.
  if (NextButtonText) NextButtonText->text = "PLAY AGAIN";
  if (MenuButton) MenuButton->SetActive(true);

  std::string nextLevel;
  if (nextCategory) {
    if (mode == GameplayFixedRoundController::LEVEL_TO_UNLOCK) {
      nextLevel = "Score 8/10 points to unlock " + nextCategory->name;
    } else if (mode == GameplayFixedRoundController::LEVEL_UNLOCKED) {
      // Kept for OnClickNext, which passes it to NewUnlocked. This is the one branch that sets it.
      categoryUnlocked = nextCategory;
      nextLevel = "<color=" + std::string(kGreen) + ">" + nextCategory->name + " unlocked!</color>";
      if (NextButtonText) NextButtonText->text = "NEXT";
      if (MenuButton) MenuButton->SetActive(false);
    } else if (mode == GameplayFixedRoundController::LEVEL_ALREADY_UNLOCKED) {
      nextLevel = nextCategory->name + " is already unlocked.";
    }
  } else if (mode == GameplayFixedRoundController::LAST_LEVEL_WON ||
             mode == GameplayFixedRoundController::LAST_LEVEL_FAILED) {
    nextLevel = "This was the last level!";
    if (NextButtonText) NextButtonText->text = "PLAY AGAIN";
  }
  // Written even when no branch matched, so that an empty string wipes the news left by the
  // previous summary.
  if (NextLevelText) NextLevelText->text = nextLevel;

  SetupLevelSummaryQuestions(questionsAsked, playerAnswers);
  // A new summary starts at its first row.
  for (engine::Object* o = LevelSummaryQuestionParent; o; o = o->parent())
    if (auto* scroll = o->GetComponent<engine::ScrollView>()) {
      // The walk starts at the row parent itself and climbs. It stops at the nearest scroll view,
      // so one further out keeps its position.
      scroll->ScrollToTop();
      break;
    }

  // Replacing the whole event drops the clicks counted for the previous summary. The two counters
  // are then set to 0 so that both are present even if nothing is clicked.
  levelSummaryEvent = AnalyticsManager::Event(AnalyticsManager::EventType::LEVEL_SUMMARY);
  const Category* level = GameplayFixedRoundController ? GameplayFixedRoundController->GetCurrentCategory() : nullptr;
  levelSummaryEvent.SetParameter("level", level ? level->id : std::string());
  levelSummaryEvent.SetParameter("score", pointsScored);
  levelSummaryEvent.SetParameter("learn_more", 0);
  levelSummaryEvent.SetParameter("reveal_answer", 0);
}

// Pairs questions and answers by index, so both lists must be in the same order. With 10 questions
// and 9 answers, the row at index 9 gets kNone as the given answer and counts as not correct.
void FixedRoundLevelSummaryController::SetupLevelSummaryQuestions(const std::vector<const Question*>& questionsAsked,
                                                                  const std::vector<Answer>& playerAnswers) {
  ClearSummaryQuestions();
  if (!LevelSummaryQuestionObjectPool) return;
  for (size_t i = 0; i < questionsAsked.size(); ++i) {
    engine::Object* row = LevelSummaryQuestionObjectPool->GetObject();
    if (!row) continue;
    if (LevelSummaryQuestionParent) row->SetParent(LevelSummaryQuestionParent);
    // Recorded before the controller check, so a row without a controller still goes back to the
    // pool on the next clear.
    rows.push_back(row);
    auto* controller = row->GetComponent<LevelSummaryQuestionController>();
    if (!controller) continue;
    controller->levelSummaryController = this;
    controller->shopController = ShopController;
    // A question the presenter handed no answer for shows an empty answer.
    const Properties* answer = i < playerAnswers.size() ? &playerAnswers[i].properties : nullptr;
    const Value& given = answer ? Lookup(*answer, "playerAnswer") : kNone;
    const bool isCorrect = answer ? GetOr<bool>(Lookup(*answer, "isCorrect"), false) : false;
    controller->Setup(questionsAsked[i], given, questionsAsked[i]->GetCorrectAnswerObject(), isCorrect);
  }
}

// Gives the rows back in the order they were added and empties the list. Without a pool the
// pointers are still dropped, so the loop ends either way.
void FixedRoundLevelSummaryController::ClearSummaryQuestions() {
  while (!rows.empty()) {
    if (LevelSummaryQuestionObjectPool) LevelSummaryQuestionObjectPool->ReturnObject(rows.front());
    rows.erase(rows.begin());
  }
}

void FixedRoundLevelSummaryController::LogClickedLearnMore() { levelSummaryEvent.IncrementCounter("learn_more"); }

void FixedRoundLevelSummaryController::LogClickedRevealAnswer() {
  levelSummaryEvent.IncrementCounter("reveal_answer");
}

void FixedRoundLevelSummaryController::OnClickNext() {
  PlayEffect("menu-click");
  GameDataManager* data = GameDataManager::Instance;
  // The balances are read at the moment of the press, not in Setup, so they include what changed
  // while the summary was open.
  levelSummaryEvent.SetParameter("credits", data ? data->credits : 0);
  levelSummaryEvent.SetParameter("diamonds", data ? data->diamonds : 0);
  LogAnalyticsEvent(levelSummaryEvent);
  if (!GameplayFixedRoundController) return;
  // Both conditions are needed: Setup leaves categoryUnlocked null when it gets LEVEL_UNLOCKED
  // without a next category, and the press then replays instead.
  if (summaryMode == GameplayFixedRoundController::LEVEL_UNLOCKED && categoryUnlocked) {
    GameplayFixedRoundController->NewUnlocked(categoryUnlocked);
  } else {
    GameplayFixedRoundController->SetupLayout();
    GameplayFixedRoundController->SetupQuestionSet();
    GameplayFixedRoundController->NextQuestion();
  }
}

void FixedRoundLevelSummaryController::OnClickMenu() {
  PlayEffect("menu-click");
  if (GameController) GameController->GoToMenu(false);
}

// Covers the pointers to other objects and components. A new field of that kind belongs in this
// list too.
void FixedRoundLevelSummaryController::RemapReferences(const engine::CloneMap& m) {
  m(GameController);
  m(GameplayFixedRoundController);
  m(LevelScoreText);
  m(NextLevelText);
  m(NextButtonText);
  m(MenuButton);
  m(ShopController);
  m(LevelSummaryQuestionObjectPool);
  m(LevelSummaryQuestionParent);
}

}  // namespace marrowlark
