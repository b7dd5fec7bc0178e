/*
 * Drives the panel shown after an answer in a fixed round. The round's code reports a right, wrong
 * or repeated answer; each report first stores the question and answer, then sets texts, colours,
 * buttons and the mascot's line. The click handlers later use that stored state or pass control
 * back to the round. The same widgets serve every result, so each report has to reset what an
 * earlier one may have changed. Widget references are tested before use, so a missing one only
 * drops its part of the display.
 */
#include "src/game/fixed_round_answer_result_controller.h"

#include <string>

#include "engine/app.h"
#include "src/game/game_controller.h"
#include "src/game/gameplay_fixed_round_controller.h"
#include "src/popups/main_character_controller.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/shop_controller.h"
#include "src/services/sound_manager.h"

namespace marrowlark {

namespace {

void PlayEffect(const char* name) {
  if (SoundManager::Instance) SoundManager::Instance->Play(name);
}

void SetShown(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

void MascotSays(const char* line) {
  if (auto* mascot = MainCharacterController::Find()) mascot->Say(line, 1.5f);
}

const char* NextCaption(int currentQuestion, int allQuestions) {
  // Question 9 of 10 gives "NEXT QUESTION" and question 10 of 10 gives "FINISH ROUND".
  return currentQuestion < allQuestions ? "NEXT QUESTION" : "FINISH ROUND";
}

}  // namespace

void FixedRoundAnswerResultController::Keep(const Question* q, const Answer& a, int currentQuestion,
                                            int allQuestions) {
  // The learn more and reveal clicks dereference this pointer long after the call returns, so the
  // question must stay alive while the panel is in use.
  question = q;
  playerAnswer = a;
  if (QuestionIndexText) QuestionIndexText->text = std::to_string(currentQuestion) + " / " + std::to_string(allQuestions);
}

void FixedRoundAnswerResultController::HidePrices() {
  // Learn more, the revealed answer and the retry cost nothing.
  SetShown(LearnMorePrice, false);
  SetShown(RevealAnswerPrice, false);
  SetShown(RetryCoinsPrice, false);
}

void FixedRoundAnswerResultController::ShowVerdictLook(bool correct) {
  static constexpr engine::Color kRight = engine::Color::Hex(0x00897B), kWrongColor = engine::Color::Hex(0xEE4A61);
  if (ResultText) ResultText->color = correct ? kRight : kWrongColor;
  if (ResultBadge) ResultBadge->color = correct ? kRight : kWrongColor;
  // When the sprite cannot be found, the icon keeps the picture it had.
  if (ResultIcon)
    if (auto sprite = app().resources().GetSprite(correct ? "icon_tick" : "icon_cross")) ResultIcon->sprite = sprite;
}

void FixedRoundAnswerResultController::Correct(const Question* q, const Answer& a, int currentQuestion,
                                               int allQuestions) {
  Keep(q, a, currentQuestion, allQuestions);
  if (ResultText) ResultText->text = "CORRECT!";
  ShowVerdictLook(true);
  SetShown(NoLivesPanel, false);
  SetShown(SeparatorPanel, true);
  if (NextButtonText) NextButtonText->text = NextCaption(currentQuestion, allQuestions);
  MascotSays("CORRECT!");
  // A right answer leaves nothing to retry or reveal; ShowWrong switches both buttons on again.
  SetShown(RetryButton, false);
  SetShown(RevealAnswerButton, false);
  HidePrices();
}

// The shared display of Wrong and TryAgain. `lives` is only read here, not reduced, so the caller
// passes the count that remains after the mistake.
void FixedRoundAnswerResultController::ShowWrong(int currentQuestion, int allQuestions, int lives) {
  ShowVerdictLook(false);
  // Zero or fewer lives end the round whatever the question number: at question 3 of 10 the
  // caption is "END ROUND" and not "NEXT QUESTION". Both branches set both panels, since an
  // earlier result may have left either one showing.
  if (lives <= 0) {
    if (ResultText) ResultText->text = "OUT OF LIVES!";
    SetShown(NoLivesPanel, true);
    SetShown(SeparatorPanel, false);
    if (NextButtonText) NextButtonText->text = "END ROUND";
  } else {
    if (ResultText) ResultText->text = "WRONG!";
    SetShown(NoLivesPanel, false);
    SetShown(SeparatorPanel, true);
    if (NextButtonText) NextButtonText->text = NextCaption(currentQuestion, allQuestions);
  }
  MascotSays("WRONG!");
  // Retry and reveal are offered even without lives, so the player can still repeat the question
  // from the out-of-lives display.
  SetShown(RetryButton, true);
  SetShown(RevealAnswerButton, true);
  SetShown(RetryAdPrice, false);
  HidePrices();
}

void FixedRoundAnswerResultController::Wrong(const Question* q, const Answer& a, int currentQuestion,
                                             int allQuestions, int lives) {
  Keep(q, a, currentQuestion, allQuestions);
  ShowWrong(currentQuestion, allQuestions, lives);
}

// Follows the same path as Wrong, so a failed retry looks like a first mistake, judged by the
// lives passed this time.
void FixedRoundAnswerResultController::TryAgain(const Question* q, const Answer& a, int currentQuestion,
                                                int allQuestions, int lives) {
  Keep(q, a, currentQuestion, allQuestions);
  ShowWrong(currentQuestion, allQuestions, lives);
}

void FixedRoundAnswerResultController::OnClickNext() {
  // The same call serves all three captions, including "END ROUND"; whether the round goes on is
  // not decided in this class.
  if (GameplayFixedRoundController) GameplayFixedRoundController->SetupNextQuestion();
}

void FixedRoundAnswerResultController::OnClickRetry() {
  PlayEffect("menu-click");
  if (GameplayFixedRoundController) GameplayFixedRoundController->RepeatQuestion();
}

void FixedRoundAnswerResultController::OnClickLearnMore() {
  // Both references are needed: before the first result has been kept there may be no question to
  // show.
  if (GameController && question) GameController->ShowLearnMorePopup(*question);
}

void FixedRoundAnswerResultController::OnClickRevealAnswer() {
  PlayEffect("menu-click");
  if (GameController && question) GameController->ShowRevealAnswerPopup(*question, playerAnswer);
}

namespace {

// Stands outside the class because the methods see the member ShopController instead of the type
// of that name.
void ShowNoCurrency(PopupInterfaceController::PopupPrefab kind, ShopController* shop) {
  auto* popup = PopupInterfaceController::Find();
  if (!popup) return;
  popup->SetupContent(kind);
  popup->SetupActionButton1("GET MORE", [popup, shop] {
    // Runs at the click, not at setup: without a given shop it is looked up only then. If none is
    // found, the click just closes the popup.
    ShopController* s = shop ? shop : ShopController::Find();
    if (s) s->Show();
    popup->Close();
  });
  popup->Show();
}

}  // namespace

void FixedRoundAnswerResultController::ShowNoCoinsPopup() {
  ShowNoCurrency(PopupInterfaceController::PopupPrefab::NotEnoughCoins, ShopController);
}

void FixedRoundAnswerResultController::ShowNoDiamondsPopup() {
  ShowNoCurrency(PopupInterfaceController::PopupPrefab::NotEnoughDiamonds, ShopController);
}

// Hands the map the object references used above. `question` and `playerAnswer` are left out, as
// Keep sets them with each result. A newly added widget or controller reference belongs in this
// list too.
void FixedRoundAnswerResultController::RemapReferences(const engine::CloneMap& m) {
  m(GameController);
  m(GameplayFixedRoundController);
  m(QuestionIndexText);
  m(ResultText);
  m(NoLivesPanel);
  m(SeparatorPanel);
  m(NextButtonText);
  m(RetryButton);
  m(RetryAdPrice);
  m(RetryCoinsPrice);
  m(RevealAnswerButton);
  m(RevealAnswerPrice);
  m(LearnMorePrice);
  m(ShopController);
  m(ResultBadge);
  m(ResultIcon);
}

}  // namespace marrowlark
