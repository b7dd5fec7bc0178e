/*
 * Plays one level from drawing its questions to the summary, moved along by the driver's calls and
 * the panels' buttons. The front of roundQuestions is the question on screen and stays there until
 * SetupNextQuestion drops it, so RepeatQuestion can show it again. An answer comes in through
 * SetPlayerAnswer, then Correct or Wrong judges it and starts the result panel.
 * roundQuestionsAsked and playerAnswers run in parallel: the same index means the same question.
 * levelEndedEvent collects counters from SetupQuestionSet until EndRound or LogLevelQuit logs it.
 */
#include "src/game/gameplay_fixed_round_controller.h"

#include <algorithm>
#include <string_view>

#include "engine/anim/animator.h"
#include "src/content/game_data_manager.h"
#include "src/game/fixed_round_answer_result_controller.h"
#include "src/game/fixed_round_level_result_controller.h"
#include "src/game/fixed_round_level_summary_controller.h"
#include "src/game/fixed_round_new_unlocked_panel_controller.h"
#include "src/game/game_controller.h"
#include "src/game/top_bar_controller.h"
#include "src/popups/main_character_controller.h"
#include "src/popups/popup_services.h"
#include "src/services/sound_manager.h"
#include "src/services/utility.h"

namespace marrowlark {

namespace {

void PlayEffect(const char* name) {
  if (SoundManager::Instance) SoundManager::Instance->Play(name);
}

void HideMascotBubble() {
  if (auto* mascot = MainCharacterController::Find()) mascot->HideBubble();
}

void PlayOn(engine::Object* o, const char* state) {
  if (!o) return;
  if (auto* a = o->GetComponent<engine::Animator>()) a->Play(state);
}

// Gives null both for a missing panel and for a panel without a T, so callers need a single test.
template <class T>
T* ControllerOn(engine::Object* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

// ---- The question set ---------------------------------------------------------

GameplayFixedRoundController::Quota GameplayFixedRoundController::QuotaForLevel(const std::string& levelId) {
  // Just the ending is compared, so "level10" and "level11" both fall through to the last mix.
  // Each mix adds up to ten, the same number as kAllRoundPoints.
  std::string_view id(levelId);
  if (id.ends_with("level1")) return {6, 4, 0};
  if (id.ends_with("level2")) return {6, 3, 1};
  return {5, 3, 2};
}

// The quota is taken by value, so its counters can be used up here. Walking backwards keeps the
// lower indexes valid after an erase, and the questions nearest the end are the ones that survive;
// the caller shuffles first to make that choice random. With a typed quota of 0, every typed
// question is removed.
void GameplayFixedRoundController::ApplyQuota(std::vector<const Question*>& collection, Quota quota) {
  // From the back: keep a question of a quota kind while its kind has room.
  for (size_t i = collection.size(); i-- > 0;) {
    const std::string& kind = collection[i]->answerType;
    int* left = nullptr;
    if (kind == answer_type::kTextAbcd)
      left = &quota.textAbcd;
    else if (kind == answer_type::kTrueFalse)
      left = &quota.tf;
    else if (kind == answer_type::kGuess)
      left = &quota.guess;
    if (!left) continue;  // other kinds use no quota
    if (*left > 0)
      --*left;
    else
      collection.erase(collection.begin() + std::ptrdiff_t(i));
  }
  // Typed questions leave the first five places for the end of the round:
  // a walk from the fifth place back to the first moves each one it meets.
  // Moving one lets the question behind it move up, which may be typed too,
  // so the walk is repeated until the first places that other questions can
  // fill hold no typed question.
  auto isTyped = [](const Question* q) { return q->answerType == answer_type::kGuess; };
  // The number of leading places that can be free of typed questions: with 8 others it is 5, with
  // 3 others it is 3. Demanding five in the second case could never succeed. It also keeps the
  // range below inside the collection, even an empty one.
  const size_t others = size_t(std::count_if(collection.begin(), collection.end(), [&](auto q) { return !isTyped(q); }));
  const size_t fill = std::min<size_t>(others, 5);
  auto typedUpFront = [&] { return std::any_of(collection.begin(), collection.begin() + std::ptrdiff_t(fill), isTyped); };
  size_t passes = 0;
  // Example: typed questions at indexes 4 and 5. The first walk sends index 4 to the back, the
  // second typed one slides into index 4, and the walk has already passed it; the next walk moves
  // that one too. The pass count limits the repeats to the collection's size.
  do {
    for (size_t i = std::min<size_t>(collection.size(), 5); i-- > 0;) {
      if (!isTyped(collection[i])) continue;
      const Question* typed = collection[i];
      collection.erase(collection.begin() + std::ptrdiff_t(i));
      collection.push_back(typed);
    }
  } while (typedUpFront() && ++passes < collection.size());
}

void GameplayFixedRoundController::StartGameplay() {
  // The order matters: NextQuestion takes an empty queue for the end of the level, so the
  // questions have to be drawn before it runs.
  SetupLayout();
  SetupQuestionSet();
  NextQuestion();
}

void GameplayFixedRoundController::SetupLayout() {
  for (engine::Object* panel : {AnswerResult, LevelResult, LevelSummary, NewUnlockedPanel})
    if (panel) panel->SetActive(false);
}

void GameplayFixedRoundController::SetupQuestionSet() {
  GameDataManager* data = GameDataManager::Instance;
  // Without a data manager the category stays null, which is why the later uses of data are
  // guarded by currentCategory alone.
  currentCategory = data ? GetOr<const Category*>(data->getProperty("game_category"), nullptr) : nullptr;
  currentFixedPointsCategory = currentCategory ? data->GetParentCategory(currentCategory) : nullptr;

  std::vector<const Question*> collection;
  if (currentCategory) collection = data->GetCategoryQuestions(currentCategory);
  Utility::ShuffleList(collection);
  if (currentCategory) ApplyQuota(collection, QuotaForLevel(currentCategory->id));

  // The lists hold plain pointers to questions owned elsewhere; nothing here frees them, and they
  // must stay valid for the whole round.
  roundQuestions = std::move(collection);
  roundQuestionsAsked.clear();
  playerAnswers.clear();
  tryAgainUsed = false;
  currentRoundPoints = 0;
  currentRoundLives = kLives;
  allRoundPoints = kAllRoundPoints;
  pointsToWin = kPointsToWin;

  if (TopBar) TopBar->ResetProgress();

  if (!currentCategory) {
    engine::LogWarning("fixed round: no level in \"game_category\"");
    return;
  }
  AnalyticsManager::Event start(AnalyticsManager::EventType::LEVEL_START);
  start.SetParameter("level", currentCategory->id);
  RefreshBalances(start);
  LogAnalyticsEvent(start);

  // A fresh event drops the counters of an earlier round. Each counter starts at 0, so it is
  // reported even if the player never triggers it.
  levelEndedEvent = AnalyticsManager::Event(AnalyticsManager::EventType::LEVEL_COMPLETED);
  levelEndedEvent.SetParameter("level", currentCategory->id);
  for (const char* counter : {"hints_used", "score", "try_again", "learn_more", "reveal_answer"})
    levelEndedEvent.SetParameter(counter, 0);
}

// ---- Questions and verdicts -------------------------------------------------------

void GameplayFixedRoundController::NextQuestion() {
  if (!currentCategory) return;  // nothing to play
  if (roundQuestions.empty()) {
    EndRound();  // a level without questions ends at once
    return;
  }
  SetButtonsEnabled(true);
  HideMascotBubble();
  if (gameController) gameController->ShowQuestion(*roundQuestions.front(), false);
  // Joins the asked list once per question, on its first showing; a retry bypasses this method, so
  // the list does not grow then.
  roundQuestionsAsked.push_back(roundQuestions.front());
}

// Stores the answer without a verdict. Expected once per showing, before Correct or Wrong, which
// judge the last entry.
void GameplayFixedRoundController::SetPlayerAnswer(const Value& answer) {
  Answer a;
  a.properties.set("playerAnswer", answer);
  playerAnswers.push_back(std::move(a));
}

Answer& GameplayFixedRoundController::CurrentPlayerAnswer() {
  // Fills up with kNone answers until both lists are equally long: with 3 asked and 2 answered,
  // one is added. Callers make sure something was asked, so back() has an entry to return.
  while (playerAnswers.size() < roundQuestionsAsked.size()) {
    Answer none;
    none.properties.set("playerAnswer", kNone);
    playerAnswers.push_back(std::move(none));
  }
  return playerAnswers.back();
}

void GameplayFixedRoundController::Correct() {
  if (roundQuestionsAsked.empty()) return;
  Answer& answer = CurrentPlayerAnswer();
  if (answer.properties.contains("isCorrect")) return;  // already judged
  answer.properties.set("isCorrect", true);
  // The slot is the answer's index, so the third question marks slot 2. After a retry the same
  // slot is marked again.
  if (TopBar) TopBar->SetQuestionResult(int(playerAnswers.size()) - 1, true);
  ++currentRoundPoints;
  StartRoutine(ShowAnswerResult("correct"));
}

void GameplayFixedRoundController::Wrong(const std::vector<std::string>& /*parameters*/) {
  if (roundQuestionsAsked.empty()) return;
  Answer& answer = CurrentPlayerAnswer();
  if (answer.properties.contains("isCorrect")) return;  // already judged
  answer.properties.set("isCorrect", false);
  // Lives drop at once, but the round does not end here: the player may still retry, so
  // SetupNextQuestion makes that decision.
  --currentRoundLives;
  if (TopBar) {
    TopBar->SetQuestionResult(int(playerAnswers.size()) - 1, false);
    TopBar->RemoveLife(currentRoundLives);
  }
  // The first wrong answers offer the "try_again" form; once a retry has been used, later ones get
  // the "wrong" form.
  StartRoutine(ShowAnswerResult(tryAgainUsed ? "wrong" : "try_again"));
}

// The state is taken by value because the routine outlives the caller's expression while it waits.
engine::Routine GameplayFixedRoundController::ShowAnswerResult(std::string state) {
  if (gameController) gameController->HideCurrentState();
  co_await engine::Wait(0.5f);
  // Half a second has passed, so the lists are tested again before front() and back() are used.
  if (roundQuestions.empty() || playerAnswers.empty()) co_return;
  auto* panel = ControllerOn<FixedRoundAnswerResultController>(AnswerResult);
  // The panel gets its contents before it is activated, so it does not appear with the previous
  // question's text.
  if (panel) {
    const Question* question = roundQuestions.front();
    const Answer& answer = playerAnswers.back();
    int asked = int(roundQuestionsAsked.size());
    if (state == "correct")
      panel->Correct(question, answer, asked, allRoundPoints);
    else if (state == "wrong")
      panel->Wrong(question, answer, asked, allRoundPoints, currentRoundLives);
    else
      panel->TryAgain(question, answer, asked, allRoundPoints, currentRoundLives);
  }
  if (AnswerResult) {
    AnswerResult->SetActive(true);
    PlayOn(AnswerResult, "fade-in");
  }
}

void GameplayFixedRoundController::HideAnswerResult() {
  SetButtonsEnabled(true);
  if (AnswerResult) {
    PlayOn(AnswerResult, "not-visible");
    AnswerResult->SetActive(false);
  }
}

void GameplayFixedRoundController::SetupNextQuestion() {
  HideAnswerResult();
  // The question is dropped only now, because the result panel and a retry both read it from the
  // front.
  if (!roundQuestions.empty()) roundQuestions.erase(roundQuestions.begin());
  // Running out of lives ends the round even with questions left in the queue.
  if (roundQuestions.empty() || currentRoundLives <= 0)
    EndRound();
  else
    NextQuestion();
}

void GameplayFixedRoundController::RepeatQuestion() {
  // Only a wrongly answered question can be retried: a retry after a right
  // answer would hand out a fourth life and drop a counted point's answer.
  if (roundQuestions.empty() || playerAnswers.empty() ||
      GetOr<bool>(Lookup(playerAnswers.back().properties, "isCorrect"), true))
    return;
  HideAnswerResult();
  // Removing the judged answer makes room for the new one at the same index. Left in place, its
  // "isCorrect" would make Correct and Wrong ignore the second attempt.
  playerAnswers.pop_back();
  HideMascotBubble();
  // Undoes the loss from Wrong: a player who fell from 1 life to 0 is back at 1 and plays on.
  ++currentRoundLives;
  if (TopBar) TopBar->RestoreLife(currentRoundLives);
  if (gameController) gameController->ShowQuestion(*roundQuestions.front(), true);
  tryAgainUsed = true;
  levelEndedEvent.SetParameter("try_again", 1);
}

// ---- The end of the round -----------------------------------------------------------

const Category* GameplayFixedRoundController::CheckNearestCategoryToUnlock() const {
  if (!currentFixedPointsCategory || !currentCategory) return nullptr;
  // The match is exact: a level needing 2 points leads to the one needing 3. If no level needs
  // exactly one more, the current level counts as the last of its chain.
  for (const Category& level : currentFixedPointsCategory->categories)
    if (level.categoryPointsNeeded == currentCategory->categoryPointsNeeded + 1) return &level;
  return nullptr;
}

void GameplayFixedRoundController::EndRound() {
  SetButtonsEnabled(false);
  if (gameController) gameController->HideCurrentState();
  HideMascotBubble();
  GameDataManager* data = GameDataManager::Instance;
  if (!data || !currentCategory) return;

  const Category* next = CheckNearestCategoryToUnlock();
  levelEndedEvent.SetParameter("score", currentRoundPoints);

  // Read before the new score is stored, so the result panel receives the earlier value.
  int previousBest = data->GetCategoryPoints(currentCategory->id);
  data->SetCategoryPoints(currentCategory->id, currentRoundPoints);

  std::string mode;
  // With pointsToWin at 8, a score of 7 fails and 8 passes. The mode then tells the panels whether
  // a next level exists and whether it was already open.
  if (currentRoundPoints < pointsToWin) {
    levelEndedEvent.SetEventType(AnalyticsManager::EventType::LEVEL_FAILED);
    if (!next)
      mode = LAST_LEVEL_FAILED;
    else if (data->IsCategoryUnlocked(next->id))
      mode = LEVEL_ALREADY_UNLOCKED;
    else
      mode = LEVEL_TO_UNLOCK;
  } else {
    levelEndedEvent.SetEventType(AnalyticsManager::EventType::LEVEL_COMPLETED);
    if (!next) {
      mode = LAST_LEVEL_WON;
    } else if (data->IsCategoryUnlocked(next->id)) {
      mode = LEVEL_ALREADY_UNLOCKED;
    } else {
      // Reached only on a pass with the next level still locked, so LEVEL_UNLOCKED is reported
      // just for a new unlock.
      data->ForceUnlockCategory(next->id);
      mode = LEVEL_UNLOCKED;
    }
  }

  // Balances are read at the last moment, so the event carries the amounts at the end of the
  // round, not at its start.
  RefreshBalances(levelEndedEvent);
  LogAnalyticsEvent(levelEndedEvent);

  PlayEffect("menu-click");
  if (LevelResult) LevelResult->SetActive(true);
  if (auto* result = ControllerOn<FixedRoundLevelResultController>(LevelResult))
    result->Setup(currentRoundPoints, allRoundPoints, previousBest, currentCategory, next, mode);
}

void GameplayFixedRoundController::ShowLevelSummary(const Category* nextCategory, const std::string& summaryMode) {
  if (LevelResult) LevelResult->SetActive(false);
  if (LevelSummary) LevelSummary->SetActive(true);
  if (auto* summary = ControllerOn<FixedRoundLevelSummaryController>(LevelSummary))
    summary->Setup(currentRoundPoints, allRoundPoints, nextCategory, summaryMode, roundQuestionsAsked, playerAnswers);
  // Left in the shared data under "game_result" for a new unlock only; other outcomes do not touch
  // the property.
  if (summaryMode == LEVEL_UNLOCKED)
    if (auto* data = GameDataManager::Instance) data->setProperty("game_result", std::string(LEVEL_UNLOCKED));
}

void GameplayFixedRoundController::NewUnlocked(const Category* categoryUnlocked) {
  if (LevelSummary) LevelSummary->SetActive(false);
  if (NewUnlockedPanel) NewUnlockedPanel->SetActive(true);
  if (auto* panel = ControllerOn<FixedRoundNewUnlockedPanelController>(NewUnlockedPanel))
    panel->Setup(categoryUnlocked);
}

// ---- Analytics ------------------------------------------------------------------------

void GameplayFixedRoundController::RefreshBalances(AnalyticsManager::Event& e) const {
  // Without a data manager both balances are reported as 0.
  GameDataManager* data = GameDataManager::Instance;
  e.SetParameter("credits", data ? data->credits : 0);
  e.SetParameter("diamonds", data ? data->diamonds : 0);
}

void GameplayFixedRoundController::LogUsedHint() { levelEndedEvent.IncrementCounter("hints_used"); }
void GameplayFixedRoundController::LogClickedLearnMore() { levelEndedEvent.IncrementCounter("learn_more"); }
void GameplayFixedRoundController::LogClickedRevealAnswer() { levelEndedEvent.IncrementCounter("reveal_answer"); }

void GameplayFixedRoundController::LogLevelQuit() {
  if (!currentCategory) return;  // left before the round began: nothing was played
  levelEndedEvent.SetEventType(AnalyticsManager::EventType::LEVEL_QUIT);
  levelEndedEvent.SetParameter("score", currentRoundPoints);
  // Counts the questions shown so far, so leaving during the fourth reports 4; retries do not
  // raise it.
  levelEndedEvent.SetParameter("quit_question", int(roundQuestionsAsked.size()));
  RefreshBalances(levelEndedEvent);
  LogAnalyticsEvent(levelEndedEvent);
}

void GameplayFixedRoundController::RemapReferences(const engine::CloneMap& m) {
  // The base remaps the overlay. A new pointer to a scene object must be added to this list, or a
  // clone would keep the original's; category and question pointers are content and stay as they
  // are.
  GameplayController::RemapReferences(m);
  m(gameController);
  m(AnswerResult);
  m(LevelResult);
  m(LevelSummary);
  m(NewUnlockedPanel);
  m(TopBar);
}

}  // namespace marrowlark
