/*
 * Fills and runs one question's row in the level summary. Setup writes the question with the
 * player's answer and keeps the correct answer hidden, and the button handlers bound in Awake
 * later reveal it or open the learn-more popup. Both clicks are also reported to the summary
 * controller if there is one.
 */
#include "src/game/level_summary_question_controller.h"

#include <algorithm>
#include <functional>

#include "src/game/fixed_round_level_summary_controller.h"
#include "engine/app.h"
#include "src/game/game_controller.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/shop_controller.h"
#include "src/services/sound_manager.h"

namespace marrowlark {

namespace {

// Summary rows are one line each: every line break becomes a blank.
std::string OneLine(std::string s) {
  // Pairs go first so that "a\r\nb" becomes "a b" with one blank; replacing the single characters
  // first would leave two.
  size_t at = 0;
  while ((at = s.find("\r\n", at)) != std::string::npos) s.replace(at, 2, " ");
  std::replace(s.begin(), s.end(), '\n', ' ');
  std::replace(s.begin(), s.end(), '\r', ' ');
  return s;
}

void SetShown(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void LevelSummaryQuestionController::Awake() {
  auto bind = [](engine::Object* o, std::function<void()> fn) {
    if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr) {
      // Old listeners are removed first, so one click cannot run a handler twice.
      b->RemoveAllListeners();
      b->AddListener(std::move(fn));
    }
  };
  bind(LearnMoreButton, [this] { OnClickLearnMore(); });
  bind(RevealAnswerButton, [this] { OnClickRevealAnswer(); });
}

void LevelSummaryQuestionController::Setup(const Question* questionAsked, const Value& playerAnswer,
                                           const Value& correctAnswer, bool isCorrect) {
  // Kept for the learn-more click, so the question must outlive the row. A null question is
  // accepted and gives an empty text.
  question = questionAsked;
  const std::string text = questionAsked ? ToText(Lookup(questionAsked->properties, "question")) : std::string();
  if (QuestionAnswerText)
    QuestionAnswerText->text = OneLine(text + ": " + (isCorrect ? "<color='#29ad00'>" : "<color='#ef5554'>") +
                                       ToText(playerAnswer) + "</color>");
  if (CorrectAnswerText) {
    CorrectAnswerText->text = OneLine("Correct answer: <color='#29ad00'>" + ToText(correctAnswer) + "</color>");
    // The text is prepared now but stays hidden until OnClickRevealAnswer; setting up the row
    // again hides it once more.
    CorrectAnswerText->gameObject()->SetActive(false);
  }
  if (VerdictBadge) VerdictBadge->color = isCorrect ? engine::Color::Hex(0x00897B) : engine::Color::Hex(0xEE4A61);
  // If the sprite cannot be found, the icon keeps its current picture.
  if (VerdictIcon)
    if (auto sprite = app().resources().GetSprite(isCorrect ? "icon_tick" : "icon_cross")) VerdictIcon->sprite = sprite;
  // A right answer is already on the row, so there is nothing to reveal.
  SetShown(RevealAnswerButton, !isCorrect);
  SetShown(LearnMorePrice, false);
  SetShown(RevealAnswerPrice, false);
}

void LevelSummaryQuestionController::OnClickLearnMore() {
  if (levelSummaryController) levelSummaryController->LogClickedLearnMore();
  GameController* driver = levelSummaryController ? levelSummaryController->GameController : nullptr;
  // A row without a linked driver searches the running app for one; if none turns up, the click is
  // counted but no popup opens.
  if (!driver) driver = engine::App::Current() ? engine::App::Current()->FindObjectOfType<GameController>() : nullptr;
  if (driver && question) driver->ShowLearnMorePopup(*question);
}

void LevelSummaryQuestionController::OnClickRevealAnswer() {
  if (SoundManager::Instance) SoundManager::Instance->Play("menu-click");
  if (levelSummaryController) levelSummaryController->LogClickedRevealAnswer();
  if (CorrectAnswerText) CorrectAnswerText->gameObject()->SetActive(true);
  // The button goes away after use, so a reveal is counted once per setup.
  SetShown(RevealAnswerButton, false);
}

void LevelSummaryQuestionController::ShowNoCurrencyPopup(const std::string& name) {
  auto* popup = PopupInterfaceController::Find();
  if (!popup) return;
  // Any name other than "CREDITS" selects the diamonds popup.
  popup->SetupContent(name == "CREDITS" ? PopupInterfaceController::PopupPrefab::NotEnoughCoins
                                        : PopupInterfaceController::PopupPrefab::NotEnoughDiamonds);
  ShopController* shop = shopController;
  // The lambda copies both pointers and not the row, so it does not depend on the row still
  // existing. With no shop linked, one is looked up at the time of the click.
  popup->SetupActionButton1("GET MORE", [popup, shop] {
    ShopController* s = shop ? shop : ShopController::Find();
    if (s) s->Show();
    popup->Close();
  });
  popup->Show();
}

void LevelSummaryQuestionController::RemapReferences(const engine::CloneMap& m) {
  // Only the row's own widgets are listed; question, levelSummaryController and shopController are
  // not remapped here.
  m(QuestionAnswerText);
  m(CorrectAnswerText);
  m(LearnMoreButton);
  m(LearnMorePrice);
  m(RevealAnswerButton);
  m(RevealAnswerPrice);
  m(VerdictBadge);
  m(VerdictIcon);
}

}  // namespace marrowlark
