/*
 * Drives one multiple-choice question from layout to verdict. ShowAnswers returns the old options
 * to the pool, draws new ones, links them to this controller and schedules their reveal; a press
 * then comes back as Correct() or Wrong(), which start GameControllerAnswer to pause before
 * telling the round. answerButtonObjects keeps the options in answer order, so the reveal and the
 * number keys work by index. hiddenButtons records what the hint removed: it limits the hint to
 * two removals and is emptied for the next question.
 */
#include "src/presenters/abcd_controller.h"

#include "engine/app.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_services.h"
#include "src/popups/shop_controller.h"
#include "src/presenters/abcd_answer_button.h"
#include "src/services/simple_object_pool.h"
#include "src/services/utility.h"

namespace marrowlark {

namespace {

// Grid cell and column count by option kind and number of options.
struct OptionLayout {
  bool hint;
  engine::Vec2 cell;
  int columns;  // 0: unchanged
};

// Returns true with out filled for the text and picture kinds. For another kind it returns false
// and leaves out unset, so the caller keeps the grid and the hint as they are. Two or fewer
// options switch the hint off; four text options get 300 by 120 cells, five get 300 by 80.
bool LayoutFor(const std::string& answerType, size_t n, OptionLayout& out) {
  if (answerType == answer_type::kTextAbcd) {
    if (n <= 2)
      out = {false, {300, 200}, 0};
    else if (n <= 4)
      out = {true, {300, 120}, 0};
    else
      out = {true, {300, 80}, 0};
    return true;
  }
  if (answerType == answer_type::kImageAbcd) {
    if (n <= 2)
      out = {false, {250, 250}, 2};
    else if (n <= 4)
      out = {true, {200, 200}, 2};
    else
      out = {true, {180, 180}, 3};
    return true;
  }
  return false;
}

}  // namespace

void ABCDController::ShowQuestionText(const Question& question) {
  if (QuestionText) QuestionText->text = ToText(Lookup(question.properties, "question"));
  PlayState(QuestionScrollView, "fade-in");
}

void ABCDController::ShowAnswers(const Question& question) {
  // Comes before the new options are drawn, so the pool can hand the same objects out again and
  // correctButton no longer points at an option of the last question.
  ClearAnswerButtons();

  const Properties& a = question.answer.properties;
  // Zero-based index into the answers; the default of -1 matches no option, which leaves
  // correctButton null.
  const int correctAnswer = GetOr<int32_t>(Lookup(a, "correctAnswer"), -1);
  static const std::vector<std::string> kNoAnswers;
  const auto* listed = GetIf<std::vector<std::string>>(Lookup(a, "answers"));
  const std::vector<std::string>& answers = listed ? *listed : kNoAnswers;
  const size_t n = answers.size();

  if (OptionLayout l; LayoutFor(question.answerType, n, l)) {
    if (HintButton) HintButton->SetActive(l.hint);
    if (auto* grid = answerButtonParent ? answerButtonParent->GetComponent<engine::GridLayout>() : nullptr) {
      grid->cellSize = l.cell;
      if (l.columns > 0) grid->constraintCount = l.columns;
    }
  }

  for (size_t i = 0; i < n && answerButtonObjectPool; ++i) {
    engine::Object* button = answerButtonObjectPool->GetObject();
    button->SetParent(answerButtonParent);
    answerButtonObjects.push_back(button);
    auto* option = button->GetComponent<ABCDAnswerButton>();
    if (option) {
      option->Setup(answers[i]);
      option->SetCorrect(int(i) == correctAnswer);
      option->SetABCDController(this);
      if (int(i) == correctAnswer) correctButton = option;
    }
    // Hidden until its turn comes (a reused button may still be showing).
    PlayState(button, "not-visible");
    // The routines run side by side, each with its own wait: option 0 starts at once, option 3
    // after 0.3 s.
    StartRoutine(ShowAnswerButton(button, int(i)));
  }

  // The new question starts with nothing hidden, and dropping a pending call keeps a quick change
  // of question from bringing the controls in too early.
  hiddenButtons.clear();
  CancelInvoke("ShowContextButtons");
  Invoke("ShowContextButtons", kContextDelay, [this] { ShowContextButtons(); });
}

engine::Routine ABCDController::ShowAnswerButton(engine::Object* button, int index) {
  co_await engine::Wait(float(index) * kRevealStep);
  PlayState(button, "enlarge");
}

void ABCDController::HideAnswerButton(engine::Object* button) { PlayState(button, "shrink"); }

void ABCDController::ClearAnswerButtons() {
  for (engine::Object* b : answerButtonObjects)
    if (answerButtonObjectPool) answerButtonObjectPool->ReturnObject(b);
  answerButtonObjects.clear();
  correctButton = nullptr;
}

void ABCDController::ShowContextButtons() {
  PlayState(HintButton, "enlarge");
  PlayState(SkipButton, "enlarge");
}

engine::Routine ABCDController::GameControllerAnswer(bool correct) {
  // Play is switched off before the pause, so the round is already closed while the 0.5 or 0.6 s
  // run.
  if (gameController) gameController->SetGameplayEnabled(false);
  if (correct) {
    co_await engine::Wait(kCorrectDelay);
    if (gameController) gameController->Correct();
  } else {
    co_await engine::Wait(kWrongDelay);
    if (gameController) gameController->Wrong({});
  }
}

void ABCDController::Correct() {
  Controller::Correct();
  StartRoutine(GameControllerAnswer(true));
}

void ABCDController::Wrong() {
  Controller::Wrong();
  StartRoutine(GameControllerAnswer(false));
}

// Removes one wrong option at random: walks a shuffled list of positions and takes the first that
// exists, is not hidden yet and is not correct. UNKNOWN means nothing was removed. With three
// options and the second correct, the first call hides the first or the third and returns USED,
// the next hides the other and returns USED_LAST.
ABCDController::HintStatus ABCDController::UseHint() {
  if (hiddenButtons.size() >= 2) return HintStatus::UNKNOWN;
  std::vector<int> positions{0, 1, 2, 3};
  Utility::ShuffleList(positions);
  engine::Object* chosen = nullptr;
  for (int p : positions) {
    if (p >= int(answerButtonObjects.size())) continue;
    engine::Object* b = answerButtonObjects[size_t(p)];
    if (std::find(hiddenButtons.begin(), hiddenButtons.end(), b) != hiddenButtons.end()) continue;
    auto* option = b->GetComponent<ABCDAnswerButton>();
    if (option && option->IsCorrect()) continue;
    chosen = b;
    break;
  }
  if (!chosen) return HintStatus::UNKNOWN;
  PlaySound("click-remove");
  HideAnswerButton(chosen);
  hiddenButtons.push_back(chosen);
  return hiddenButtons.size() == 2 ? HintStatus::USED_LAST : HintStatus::USED;
}

void ABCDController::OnClickHint() {
  HintStatus status = UseHint();
  if (gameController) gameController->LogUsedHint();
  // A later click gets UNKNOWN, so the shrink is not played again on a control that has already
  // gone.
  if (status == HintStatus::USED_LAST) PlayState(HintButton, "shrink");
}

void ABCDController::UpdatePrices() {
  if (HintButtonPriceText) HintButtonPriceText->text = "FREE";
  if (HintButtonPriceIcon) HintButtonPriceIcon->SetActive(false);
}

void ABCDController::HideAllElements() {
  // Options the hint removed have already played their shrink and are left out, or they would play
  // it a second time.
  for (engine::Object* b : answerButtonObjects)
    if (std::find(hiddenButtons.begin(), hiddenButtons.end(), b) == hiddenButtons.end()) PlayState(b, "shrink");
  PlayState(HintButton, "shrink");
  PlayState(SkipButton, "shrink");
  FadeOutQuestion();
}

void ABCDController::FadeOutQuestion() { PlayState(QuestionScrollView, "fade-out"); }

void ABCDController::ShowNoCoinsPopup() {
  auto* popup = PopupInterfaceController::Find();
  if (!popup) return;
  popup->SetupContent(PopupInterfaceController::PopupPrefab::NotEnoughCoins);
  popup->SetupActionButton1("GET MORE", [this, popup] {
    // The field ShopController hides the class of the same name, but a name before :: is looked up
    // as a type or namespace only, so Find() still reaches the class.
    if (auto* shop = ShopController ? ShopController : ShopController::Find()) shop->Show();
    popup->Close();
  });
  popup->Show();
}

// Scores as a wrong answer with an empty player answer. Clearing the flags leaves no option that
// reports itself as correct, and the wrong look is on before the verdict pause starts.
void ABCDController::Skip() {
  Controller::Skip();
  SetPlayerAnswer(Value(std::string()));
  for (engine::Object* b : answerButtonObjects)
    if (auto* option = b->GetComponent<ABCDAnswerButton>()) {
      option->SetCorrect(false);
      option->MarkAsWrong();
    }
  Wrong();
}

void ABCDController::Update(float) {
  for (engine::Key k : app().input().KeysDown()) {
    // Key 1 gives index 0 and key 6 index 5, which relies on consecutive key codes. With three
    // options, key 4 gives 3 and is ignored.
    int index = int(k) - int(engine::Key::Num1);
    if (index < 0 || index >= 6 || size_t(index) >= answerButtonObjects.size()) continue;
    engine::Object* b = answerButtonObjects[size_t(index)];
    if (!TapWouldReach(*b)) continue;
    if (auto* button = b->GetComponent<engine::Button>()) button->Click();
  }
}

void ABCDController::RemapReferences(const engine::CloneMap& m) {
  Controller::RemapReferences(m);
  m(answerButtonObjectPool);
  m(answerButtonParent);
  m(HintButton);
  m(HintButtonPriceText);
  m(HintButtonPriceIcon);
  m(QuestionText);
  m(QuestionScrollView);
  m(answerButtonObjects);
  m(correctButton);
  m(hiddenButtons);
}

}  // namespace marrowlark
