/*
 * Runs a spelled-answer picture question in two modes. ShowQuestion first puts the buttons and
 * notices in a hidden state, then brings up those that fit the mode and hands the question to the
 * keyboard. A verdict arrives through Correct or Wrong, which start GameControllerAnswer; that
 * routine plays the keyboard's reaction, waits, and only then tells the game controller.
 * previousQuestion holds the question on show and drives the picture swap, the retry count and the
 * reset button.
 */
#include "src/presenters/image_guess_controller.h"

#include "src/content/game_data_manager.h"
#include "src/presenters/answer_keyboard_controller.h"

namespace marrowlark {

namespace {

// A missing data manager or property counts as not unlocked.
bool LevelUnlocked() {
  auto* data = GameDataManager::Instance;
  return data && GetOr<std::string>(data->getProperty("game_result"), "") == "LEVEL_UNLOCKED";
}

bool StarsReceived() {
  auto* data = GameDataManager::Instance;
  return data && GetOr<bool>(data->getProperty("game_stars_received"), false);
}

bool Completed(const Question* q) {
  auto* data = GameDataManager::Instance;
  return q && data && data->IsSingleQuestionCompleted(q->uuid);
}

void Activate(engine::Object* o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

bool ImageGuessController::InSingleRound() const {
  return gameController && gameController->GetGameMode() == GameMode::SINGLE_ROUND;
}

// Without a game controller the question is shown as in a mixed round, which agrees with
// InSingleRound returning false.
void ImageGuessController::ShowQuestion(const Question& question, bool repeat) {
  const GameMode mode = gameController ? gameController->GetGameMode() : GameMode::MIXED_ROUND;
  const bool single = mode == GameMode::SINGLE_ROUND;
  // While a picture level is browsed its pictures stay loaded.
  if (!repeat) SwapQuestionPicture(QuestionImage, single ? nullptr : previousQuestion, question);

  // Reset everything first: the panel is reused, and the branches below only bring up what the new
  // question needs.
  PlayState(CorrectImage, "not-visible");
  PlayState(ResetButton, "not-visible");
  PlayState(HintButton, "not-visible");
  PlayState(SkipButton, "not-visible");
  Activate(StarsReceivedButton, false);
  Activate(ContentUnlockedButton, false);

  bool completed = false;
  if (single) {
    // A question solved earlier gets the mark, reset and skip at once and no hint button; an
    // unsolved one gets only the hint.
    completed = Completed(&question);
    if (completed) {
      PlayState(CorrectImage, "visible");
      PlayState(ResetButton, "enlarge");
      PlayState(SkipButton, "enlarge");
    } else {
      PlayState(HintButton, "enlarge");
    }
    Activate(NextButton, true);
    Activate(PreviousButton, true);
    ShowNoticeButtons();
  } else {
    if (QuestionText) QuestionText->text = ToText(Lookup(question.properties, "question"));
    PlayState(QuestionScrollView, "fade-in");
    PlayState(SkipButton, "enlarge");
    PlayState(HintButton, "enlarge");
    Activate(NextButton, false);
    Activate(PreviousButton, false);
  }
  // The picture alone is the question in a picture level.
  Activate(QuestionScrollView, !single);

  if (keyboardController) {
    // The keyboard gets its mode before Setup, which also learns whether the question is already
    // solved.
    keyboardController->SetGameMode(mode);
    keyboardController->Setup(question, completed);
  }
  PlayState(ImageQuestionPanel, "fade-in");
  // Compares addresses, so it must run before previousQuestion is updated. A new question gets 1
  // and a wrong answer then sends "try_again"; showing the same question object again gives 0, and
  // a wrong answer sends an empty list.
  answerTrials = (&question == previousQuestion) ? 0 : 1;
  StartHintTimer();
  previousQuestion = &question;
}

// An unlocked level takes precedence over received stars, so at most one notice is brought up.
// With neither, nothing changes here, which is why ShowQuestion deactivates both beforehand.
void ImageGuessController::ShowNoticeButtons() {
  if (LevelUnlocked()) {
    Activate(StarsReceivedButton, false);
    Activate(ContentUnlockedButton, true);
    PlayState(ContentUnlockedButton, "enlarge");
  } else if (StarsReceived()) {
    Activate(StarsReceivedButton, true);
    PlayState(StarsReceivedButton, "enlarge");
  }
}

void ImageGuessController::Correct() {
  Controller::Correct();
  StartRoutine(GameControllerAnswer(true));
}

void ImageGuessController::Wrong() {
  Controller::Wrong();
  StartRoutine(GameControllerAnswer(false));
}

// The mode is read once, before the first wait, so all later steps follow the same branch. Outside
// a single round, input is blocked before anything is played.
engine::Routine ImageGuessController::GameControllerAnswer(bool correct) {
  const bool single = InSingleRound();
  if (!single && gameController) gameController->SetGameplayEnabled(false);
  if (!correct) {
    if (keyboardController) keyboardController->Wrong();
    co_await engine::Wait(kWrongDelay);
    std::vector<std::string> parameters;
    if (answerTrials > 0) parameters.push_back("try_again");
    if (gameController) gameController->Wrong(parameters);
    co_return;
  }
  // Waits for the keyboard's own routine to finish before the hint button goes and the pause
  // starts.
  if (keyboardController) co_await keyboardController->Correct();
  if (single) {
    if (keyboardController) keyboardController->HideAvailableButtons();
    PlayState(HintButton, "shrink");
    DisableHintButtonMovement();
  }
  co_await engine::Wait(kCorrectPause);
  if (single) {
    PlayState(CorrectImage, "stamp");
    PlayState(ResetButton, "enlarge");
    PlayState(SkipButton, "enlarge");
  }
  if (gameController) gameController->Correct();
  // Comes after the game controller has been told, so result properties set by then are taken into
  // account.
  ShowNoticeButtons();
}

void ImageGuessController::HideAllElements() {
  GuessController::HideAllElements();
  PlayState(ImageQuestionPanel, "fade-out");
  PlayState(QuestionScrollView, "fade-out");
  DisableHintButtonMovement();
  PlayState(HintButton, "shrink");
  // The reset button is only brought up for a solved question in a single round, so only then is
  // it shrunk. Before the first question the pointer is null and Completed returns false.
  if (InSingleRound() && Completed(previousQuestion)) PlayState(ResetButton, "shrink");
}

void ImageGuessController::OnClickContentUnlocked() {
  if (gameController) gameController->GoToMenu(false);
}

void ImageGuessController::OnClickStarsReceived() {
  if (gameController) gameController->GoToMenu(false);
}

void ImageGuessController::Update(float dt) { AdvanceHintTimer(dt, HintButton); }

void ImageGuessController::RemapReferences(const engine::CloneMap& m) {
  GuessController::RemapReferences(m);
  m(QuestionText);
  m(QuestionScrollView);
  m(QuestionImage);
  m(ImageQuestionPanel);
  m(HintButton);
  m(ResetButton);
  m(PreviousButton);
  m(NextButton);
  m(ContentUnlockedButton);
  m(StarsReceivedButton);
  m(CorrectImage);
}

}  // namespace marrowlark
