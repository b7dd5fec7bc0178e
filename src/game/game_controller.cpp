/*
 * Runs the game screen: it picks the round controller for the chosen mode, shows each question on
 * the panel that suits its kind, and passes the presenters' reports on to the round. Awake binds
 * gameplayController through PrepareGame and starts play after a delay. ShowQuestion looks the
 * question up in a static routing table and remembers the panel in previousStage, which the hide,
 * disable and price calls then act on. Both pointers can be null, so the methods that use them
 * test them first.
 */
#include "src/game/game_controller.h"

#include <functional>

#include "engine/app.h"
#include "src/content/game_data_manager.h"
#include "src/game/gameplay_controller.h"
#include "src/game/top_bar_controller.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_services.h"
#include "src/popups/shop_controller.h"
#include "src/presenters/arrange_events_controller.h"
#include "src/presenters/image_abcd_controller.h"
#include "src/presenters/image_guess_controller.h"
#include "src/presenters/image_true_false_controller.h"
#include "src/presenters/pick_earliest_controller.h"
#include "src/presenters/text_abcd_controller.h"
#include "src/presenters/text_guess_controller.h"
#include "src/presenters/text_image_abcd_controller.h"
#include "src/presenters/text_true_false_controller.h"

namespace marrowlark {

namespace {

// One row of the routing table: the question kind, the driver field holding
// the panel and the presenter's show call.
struct Route {
  std::string_view type;
  std::string_view answerType;
  // A pointer to member rather than a panel, so one static table serves any GameController and the
  // field is read at the time of the lookup.
  engine::Object* GameController::*panel;
  std::function<void(engine::Object& panel, const Question& q, bool repeat)> show;
};

template <class P>
std::function<void(engine::Object&, const Question&, bool)> Show() {
  // For presenters whose ShowQuestion takes the question alone; the repeat flag is dropped here so
  // that the signature still fits Route::show.
  return [](engine::Object& panel, const Question& q, bool) {
    if (auto* p = panel.GetComponent<P>()) p->ShowQuestion(q);
  };
}

template <class P>
std::function<void(engine::Object&, const Question&, bool)> ShowRepeat() {
  // For presenters that need to know whether the question is being repeated; in the table these
  // are the three image question kinds.
  return [](engine::Object& panel, const Question& q, bool repeat) {
    if (auto* p = panel.GetComponent<P>()) p->ShowQuestion(q, repeat);
  };
}

// PanelFor and ShowQuestion both walk this table from the top and take the first row where both
// types match, so each pair should appear once. A new question kind needs a row here and a panel
// field in GameController.
const std::vector<Route>& Routes() {
  using namespace answer_type;
  static const std::vector<Route> routes = {
      {question_type::kText, kTextAbcd, &GameController::TextABCD, Show<TextABCDController>()},
      {question_type::kText, kTrueFalse, &GameController::TextTrueFalse, Show<TextTrueFalseController>()},
      {question_type::kText, kGuess, &GameController::TextGuess, Show<TextGuessController>()},
      {question_type::kText, kImageAbcd, &GameController::TextImageABCD, Show<TextImageABCDController>()},
      {question_type::kText, kPickEarliest, &GameController::PickEarliest, Show<PickEarliestController>()},
      {question_type::kText, kArrangeEvents, &GameController::ArrangeEvents, Show<ArrangeEventsController>()},
      {question_type::kImage, kGuess, &GameController::ImageGuess, ShowRepeat<ImageGuessController>()},
      {question_type::kImage, kTextAbcd, &GameController::ImageABCD, ShowRepeat<ImageABCDController>()},
      {question_type::kImage, kTrueFalse, &GameController::ImageTrueFalse, ShowRepeat<ImageTrueFalseController>()},
  };
  return routes;
}

Controller* PresenterOf(engine::Object* panel) { return panel ? panel->GetComponent<Controller>() : nullptr; }

}  // namespace

// ---- Scene start --------------------------------------------------------------

void GameController::Awake() {
  setupDone = false;
  PrepareGame();
  Invoke("StartGame", kStartDelay, [this] { StartGame(); });
}

void GameController::PrepareGame() {
  // Set before the mode is checked, so the Escape key can still leave the scene when no round
  // starts.
  setupDone = true;
  // Held in a local because GetIf returns a pointer into it, which is read further down.
  const Value mode = GameDataManager::Instance ? GameDataManager::Instance->getProperty("game_mode") : Value{};
  const GameMode* m = GetIf<GameMode>(mode);
  if (!m) {
    engine::LogWarning("GameScene opened without a game mode; no round starts");
    return;
  }
  gameMode = *m;
  switch (gameMode) {
    case GameMode::MIXED_ROUND:
      // The round controllers are separate fields; from here on the rest of the class talks to the
      // selected one through gameplayController.
      gameplayController = gameplayMixedRoundController;
      if (TopBar) {
        TopBar->ShowProgressBar(true);
        TopBar->SetLivesActive(false);
      }
      break;
    case GameMode::FIXED_ROUND:
      gameplayController = gameplayFixedRoundController;
      if (TopBar) {
        TopBar->ShowProgressBar(true);
        TopBar->SetLivesActive(true);
      }
      break;
    case GameMode::SINGLE_ROUND:
      gameplayController = gameplaySingleRoundController;
      // Lives are left as they are in this mode; the other two set them explicitly.
      if (TopBar) TopBar->ShowProgressBar(false);
      break;
  }
  if (!gameplayController)
    engine::LogWarning(std::string("no round controller for ") + GameModeName(gameMode) + " in this build");
}

void GameController::StartGame() {
  if (gameplayController)
    gameplayController->StartGameplay();
  else
    engine::LogWarning("StartGame: no round controller is bound; the game screen stays empty");
}

// ---- Back key -----------------------------------------------------------------

void GameController::Update(float) {
  if (!app().input().GetKeyDown(engine::Key::Escape) || !setupDone) return;
  // While the shop is open, Escape does not leave the round from here.
  if (Shop && Shop->activeSelf()) return;
  // A popup that is still closing also blocks the key, so the press that dismissed it does not
  // take the player out of the round as well.
  if (auto* popup = PopupInterfaceController::Find(); popup && popup->IsClosing()) return;
  PlaySound("menu-click");
  GoToMenu(false);
}

// ---- Questions ------------------------------------------------------------------

engine::Object* GameController::PanelFor(const Question& question) const {
  // Returns null both for a kind without a row and for a row whose panel field is not set.
  for (const Route& r : Routes())
    if (question.type == r.type && question.answerType == r.answerType) return this->*r.panel;
  return nullptr;
}

void GameController::ShowQuestion(const Question& question, bool repeat) {
  // The old panel is hidden before the lookup, so it disappears even if no panel can be shown for
  // the new question.
  if (previousStage) previousStage->SetActive(false);
  PlaySound("question-show");
  for (const Route& r : Routes()) {
    if (question.type != r.type || question.answerType != r.answerType) continue;
    engine::Object* panel = this->*r.panel;
    if (!panel) {
      engine::LogWarning("no presenter panel for a \"" + question.type + "\"/\"" + question.answerType + "\" question");
      return;
    }
    panel->SetActive(true);
    // The panel is active and the presenter has its game controller before show runs, so
    // ShowQuestion can already rely on both.
    if (Controller* presenter = PresenterOf(panel)) presenter->SetGameController(this);
    r.show(*panel, question, repeat);
    // Updated only after a successful show; the early return for a null panel leaves the old value
    // in place.
    previousStage = panel;
    return;
  }
}

// ---- Presenter reports ------------------------------------------------------------

void GameController::SetPlayerAnswer(const Value& answer) {
  if (gameplayController) gameplayController->SetPlayerAnswer(answer);
}

void GameController::Correct() {
  if (gameplayController) gameplayController->Correct();
}

void GameController::Wrong(const std::vector<std::string>& parameters) {
  if (gameplayController) gameplayController->Wrong(parameters);
}

void GameController::LogUsedHint() {
  if (gameplayController) gameplayController->LogUsedHint();
}

void GameController::SetGameplayEnabled(bool enabled) {
  if (gameplayController) gameplayController->SetButtonsEnabled(enabled);
}

void GameController::PlayCorrect() { PlaySound("answer-correct"); }
void GameController::PlayWrong() { PlaySound("answer-wrong"); }
void GameController::PlayWin() { PlaySound("level-unlocked"); }

void GameController::HideCurrentState() {
  // Hides the presenter's elements but leaves the panel active, unlike DisableCurrentState, which
  // switches off the whole panel.
  if (Controller* p = PresenterOf(previousStage)) p->HideAllElements();
}

void GameController::DisableCurrentState() {
  // previousStage is kept, so later calls still reach the same panel although it is inactive.
  if (previousStage) previousStage->SetActive(false);
}

void GameController::UpdatePrices() {
  if (Controller* p = PresenterOf(previousStage)) p->UpdatePrices();
}

// ---- Leaving --------------------------------------------------------------------------

void GameController::GoToMenu(bool toParent) {
  // Shared by Escape and by the panels that lead back to the menu. The round controller is asked
  // first and can refuse by returning false, which keeps the scene open.
  PlaySound("menu-click");
  if (gameplayController) {
    if (!gameplayController->GoToMenu(toParent)) return;
    // Logged only once the round has agreed to leave, so a refused request does not count as a
    // quit.
    gameplayController->LogLevelQuit();
  }
  if (GameDataManager::Instance) GameDataManager::Instance->setProperty("game_state", Value(std::string("menu")));
  app().LoadScene("MenuScene");
}

// ---- Text popups ------------------------------------------------------------------------

void GameController::ShowTextPopup(const std::string& text) {
  // Shared by the learn-more and reveal-answer popups, both of which use the LearnMore prefab. The
  // content has to be set up first, because the label that receives the text is then searched for
  // inside it.
  auto* popup = PopupInterfaceController::Find();
  if (!popup) return;
  popup->SetupContent(PopupInterfaceController::PopupPrefab::LearnMore);
  popup->SetOverlayColor(kTextPopupOverlay);
  if (engine::Object* content = popup->GetPopupWindowContent())
    if (auto* label = content->GetComponentInChildren<engine::Text>(true)) label->text = text;
  popup->SetWindowColor(kTextPopupWindow);
  popup->SetupActionButton1("CLOSE", kTextPopupButtonOffset, [popup] { popup->Close(); });
  popup->ShowHorizontal();
}

void GameController::ShowLearnMorePopup(const Question& question) {
  if (gameplayController) gameplayController->LogClickedLearnMore();
  ShowTextPopup(ToText(Lookup(question.answer.properties, "moreInfo")));
  PlaySound("question-show");
}

// Joins the question, the right answer in green and the player's answer in red, with a blank line
// between them. For a right answer of 1912 and a given answer of 1914, the green part reads 1912
// and the red part 1914.
std::string GameController::RevealAnswerText(const Question& question, const Answer& playerAnswer) {
  std::string correct;
  try {
    correct = ToText(question.GetCorrectAnswerObject());
  } catch (const std::exception& e) {
    // GetCorrectAnswerObject may throw. The failure is logged with the question's uuid and the
    // popup still opens, with the green part empty.
    engine::LogWarning(std::string("reveal answer of \"") + question.uuid + "\": " + e.what());
  }
  return ToText(Lookup(question.properties, "question")) + "\n\n" + "<color='#29ad00'>" + correct + "</color>\n\n" +
         "<color='#ef5554'>" + ToText(Lookup(playerAnswer.properties, "playerAnswer")) + "</color>";
}

void GameController::ShowRevealAnswerPopup(const Question& question, const Answer& playerAnswer) {
  if (gameplayController) gameplayController->LogClickedRevealAnswer();
  ShowTextPopup(RevealAnswerText(question, playerAnswer));
  PlaySound("question-show");
}

void GameController::OpenShop() {
  PlaySound("menu-click");
  ShopController* shop = Shop ? Shop->GetComponent<ShopController>() : nullptr;
  // The shop linked in the scene comes first; the search is used only when that link is null or
  // has no ShopController.
  if (!shop) shop = ShopController::Find();
  if (shop) shop->Show();
}

// Besides the scene links, this includes gameplayController and previousStage, which are set while
// the game runs. They point at the same objects as other fields and must follow them.
void GameController::RemapReferences(const engine::CloneMap& m) {
  m(gameplayMixedRoundController);
  m(gameplayFixedRoundController);
  m(gameplaySingleRoundController);
  m(TopBar);
  m(TextABCD);
  m(TextTrueFalse);
  m(TextGuess);
  m(TextImageABCD);
  m(ImageGuess);
  m(ImageABCD);
  m(ImageTrueFalse);
  m(PickEarliest);
  m(ArrangeEvents);
  m(backgroundController);
  m(CategoryNameContainer);
  m(CategoryNameText);
  m(Shop);
  m(gameplayController);
  m(previousStage);
}

}  // namespace marrowlark
