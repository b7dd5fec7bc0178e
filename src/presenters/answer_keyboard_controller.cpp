/*
 * Runs a word-guessing board: a row of slots for each line of the answer and a shuffled keyboard
 * of its letters plus fillers. Setup stores the question, then rebuilds both halves from
 * ExpectedAnswer(). TryToFillNextAnswerButton puts a letter into the first empty slot, and
 * CheckAnswer judges the full board and hands the verdict to guessController.
 * allAnswerButtonObjects spells the whole answer with its spaces, while answerButtonObjects holds
 * just the slots to fill and lines up with AnswerLetters(). Judging and hints depend on the order
 * of these two lists.
 */
#include "src/presenters/answer_keyboard_controller.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <set>

#include "engine/app.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_services.h"
#include "src/popups/shop_controller.h"
#include "src/presenters/game_skip_question_sure.h"
#include "src/presenters/game_use_guess_hint_controller.h"
#include "src/presenters/guess_controller.h"
#include "src/presenters/keyboard_answer_button.h"
#include "src/presenters/keyboard_available_button.h"
#include "src/presenters/single_round_navigation.h"
#include "src/services/simple_object_pool.h"

namespace marrowlark {

namespace {

std::string ToUpper(std::string s) {
  // The cast is needed because std::toupper is undefined for negative values other than EOF, which
  // a plain char may hold.
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Without(const std::string& s, std::initializer_list<char> drop) {
  std::string out;
  for (char c : s)
    if (std::find(drop.begin(), drop.end(), c) == drop.end()) out += c;
  return out;
}

// Gives one row more than there are line breaks and keeps empty rows: "AB\nCD" gives two rows, an
// empty string gives one empty row.
std::vector<std::string> SplitRows(const std::string& s) {
  std::vector<std::string> rows{""};
  for (char c : s) {
    if (c == '\n')
      rows.emplace_back();
    else
      rows.back() += c;
  }
  return rows;
}

}  // namespace

KeyboardAnswerButton* AnswerKeyboardController::Slot(engine::Object* o) {
  return o ? o->GetComponent<KeyboardAnswerButton>() : nullptr;
}

KeyboardAvailableButton* AnswerKeyboardController::Key(engine::Object* o) {
  return o ? o->GetComponent<KeyboardAvailableButton>() : nullptr;
}

// Keeps spaces and line breaks, since the layout needs them, and is empty until Setup has stored a
// question.
std::string AnswerKeyboardController::ExpectedAnswer() const {
  if (!question) return "";
  return ToUpper(ToText(Lookup(question->answer.properties, "correctAnswer")));
}

// The letters in slot order: "NEW YORK" gives "NEWYORK", where index 3 is Y, just as slot 3 in
// answerButtonObjects is the one for Y.
std::string AnswerKeyboardController::AnswerLetters() const { return Without(ExpectedAnswer(), {' ', '\n'}); }

// ---- Set-up -------------------------------------------------------------------

void AnswerKeyboardController::Setup(const Question& q, bool completed) {
  // Only the address is kept, so the question must outlive its use here. It is stored first
  // because both set-up steps read it through ExpectedAnswer() and not through their own argument.
  question = &q;
  isCompleted = completed;
  SetupAnswerButtons(q, completed);
  SetupAvailableButtons(q, completed);
}

void AnswerKeyboardController::SetupAnswerButtons(const Question&, bool completed) {
  ClearAnswerButtons();
  if (!answerButtonObjectPool || !answerButtonParent) return;
  const std::vector<std::string> rows = SplitRows(ExpectedAnswer());

  // Rows of up to 9 characters keep these sizes; 10 to 12 characters give 50 and 36, and 13 or
  // more give 40 and 30. Spaces count towards the length.
  slotSize = 60;
  slotFontSize = 40;
  for (const std::string& row : rows) {
    if (row.size() > 12) {
      slotSize = 40;
      slotFontSize = 30;
    } else if (row.size() >= 10) {
      slotSize = 50;
      slotFontSize = 36;
    }
  }

  answerButtonParent->rect.sizeDelta = {0, 0};
  // Distance between slot centres: the slot plus a gap of 10.
  const float pitch = slotSize + 10;
  // A row wider than the screen would run off its edges: the whole answer
  // area is scaled down to fit (slot sizes and places stay as they are).
  size_t longest = 0;
  // The last slot needs no gap after it, hence the 10 taken off: 11 characters at a pitch of 60
  // make a row 650 wide.
  for (const std::string& row : rows) longest = std::max(longest, row.size());
  const float rowWidth = longest > 0 ? pitch * float(longest) - 10 : 0;
  // Without a parent there is nothing to fit into, so the room equals the row width and the scale
  // stays 1.
  float room = answerButtonParent->parent() ? answerButtonParent->parent()->size().x - 2 * kAnswerMargin : rowWidth;
  // Only ever shrinks: a 650 wide row in 600 of room gives about 0.92, a shorter row gives 1. The
  // test for a positive width also keeps an empty answer away from the division.
  const float fit = (rowWidth > room && rowWidth > 0) ? room / rowWidth : 1;
  answerButtonParent->rect.localScale = {fit, fit};
  for (size_t r = 0; r < rows.size(); ++r) {
    answerButtonParent->rect.sizeDelta.y += kRowHeight;
    const std::string& row = rows[r];
    // Centres the row on x = 0: five slots at a pitch of 70 give half = 2 and places from -140 to
    // 140.
    const float half = (float(row.size()) - 1) / 2;
    for (size_t i = 0; i < row.size(); ++i) {
      engine::Object* o = answerButtonObjectPool->GetObject();
      o->SetParent(answerButtonParent);
      allAnswerButtonObjects.push_back(o);
      KeyboardAnswerButton* slot = Slot(o);
      if (!slot) continue;
      // A pooled slot may have stood for a space last time, so the flag is set again before the
      // slot is reused.
      slot->SetFillable(true);
      o->rect.anchoredPosition = {pitch * (float(i) - half), -pitch * float(r + 1)};
      o->rect.sizeDelta = {slotSize, slotSize};
      // The pressable face can be a separate object, which then needs the same size as the slot
      // around it.
      if (slot->Button && slot->Button != o) slot->Button->rect.sizeDelta = {slotSize, slotSize};
      slot->SetFontSize(slotFontSize);
      slot->ResetButton();
      const char c = row[i];
      if (completed) {
        slot->SetText(std::string(1, c));
        slot->SetCorrect();
      }
      // A space is filled in from the start and stays out of answerButtonObjects, so it takes no
      // typed letter and does not shift the letter indices.
      if (c == ' ') {
        slot->SetText(" ");
        slot->SetFillable(false);
      } else {
        answerButtonObjects.push_back(o);
      }
    }
    if (r + 1 < rows.size()) {
      // An inactive slot stands for the line break. It shows nothing, but its " " makes
      // TypedAnswer() put a space between two rows, as CheckAnswer expects.
      engine::Object* separator = answerButtonObjectPool->GetObject();
      separator->SetParent(answerButtonParent);
      separator->SetActive(false);
      if (auto* s = Slot(separator)) s->SetText(" ");
      allAnswerButtonObjects.push_back(separator);
    }
  }
}

void AnswerKeyboardController::SetupAvailableButtons(const Question&, bool completed) {
  ClearAvailableButtons();
  if (!availableButtonObjectPool || !availableButtonParent) return;
  // One key per character: the answer's letters and the fillers are already mixed, so their order
  // here gives nothing away.
  const std::string letters = GetShuffledString(ExpectedAnswer());
  for (size_t i = 0; i < letters.size(); ++i) {
    engine::Object* o = availableButtonObjectPool->GetObject();
    o->SetParent(availableButtonParent);
    availableButtonObjects.push_back(o);
    KeyboardAvailableButton* key = Key(o);
    if (!key) continue;
    key->Setup(std::string(1, letters[i]));
    key->SetAnswerKeyboard(this);
    if (completed) {
      key->InvisibleButton();
    } else {
      // The value grows with the key's position: a draw of 30 gives 0 for the first key and 0.3
      // for the eleventh. A fresh draw per key makes the steps uneven.
      const int r = app().random().Range(60);
      key->ResetButton(float(r) / 1000.0f * float(i));
    }
  }
}

// Rounds the letter count up to a keyboard size: 10 letters give 16 keys, 20 give 24. Exactly 16
// letters already move up to 24, while 24 and 32 stay as they are and get no fillers, as does
// anything longer.
int AnswerKeyboardController::KeyCount(int n) {
  if (n < 16) return 16;
  if (n <= 24) return 24;
  if (n <= 32) return 32;
  return n;
}

// Adds random fillers up to KeyCount, then draws characters out of the pool one at a time until it
// is empty. Drawing without putting back keeps each letter of the answer as often as the answer
// has it, so the word can still be typed.
std::string AnswerKeyboardController::GetShuffledString(const std::string& input) {
  std::string chars = Without(input, {'\n', ' '});
  const int n = int(chars.size());
  std::mt19937 rng = app().random().NewGenerator();
  const std::string fillers = kFillerLetters;
  // Ten letters get six fillers. A filler may repeat a letter of the answer, so the keyboard can
  // hold more copies than needed.
  for (int k = KeyCount(n) - n; k > 0; --k) {
    std::uniform_int_distribution<int> pick(0, int(fillers.size()) - 1);
    chars += fillers[size_t(pick(rng))];
  }
  std::string result;
  while (!chars.empty()) {
    std::uniform_int_distribution<int> pick(0, int(chars.size()) - 1);
    size_t k = size_t(pick(rng));
    result += chars[k];
    chars.erase(k, 1);
  }
  return result;
}

// ---- Typing and judging ----------------------------------------------------------

bool AnswerKeyboardController::TryToFillNextAnswerButton(KeyboardAvailableButton* key) {
  // False tells the caller that the key was not placed: the board is solved, or no fillable slot
  // is empty.
  if (isCompleted) return false;
  for (engine::Object* o : answerButtonObjects) {
    KeyboardAnswerButton* slot = Slot(o);
    if (!slot || !slot->IsFillable() || !IsAnswerButtonEmpty(slot)) continue;
    slot->SetAvailableButton(key);
    // The letter that fills the last gap triggers the judging, and here a wrong word counts as a
    // wrong answer.
    if (IsAnswerComplete()) CheckAnswer(true);
    return true;
  }
  return false;
}

// An object without a slot component counts as empty and so keeps the board incomplete.
bool AnswerKeyboardController::IsAnswerComplete() const {
  for (engine::Object* o : answerButtonObjects)
    if (IsAnswerButtonEmpty(Slot(o))) return false;
  return true;
}

// Reads the full list, with spaces and row separators, so two rows "NEW" and "YORK" come out as
// "NEW YORK". Empty slots add nothing.
std::string AnswerKeyboardController::TypedAnswer() const {
  std::string typed;
  for (engine::Object* o : allAnswerButtonObjects)
    if (auto* slot = Slot(o)) typed += slot->GetText();
  return typed;
}

void AnswerKeyboardController::CheckAnswer(bool canBeWrong) {
  // A solved board is not judged again (a solved picture question keeps its
  // skip control, and confirming it must not score it twice).
  if (isCompleted) return;
  const std::string typed = TypedAnswer();
  std::string expected = ExpectedAnswer();
  // The separator slots contribute a space for a line break, so the expected text must have one
  // there too or a two-row answer could not match.
  std::replace(expected.begin(), expected.end(), '\n', ' ');
  if (typed == expected) {
    if (guessController) guessController->SetPlayerAnswer(Value(typed));
    // Set before Correct() runs, so a call that leads back here during the verdict finds the board
    // closed. A wrong answer leaves it false, and the board can be tried again.
    isCompleted = true;
    if (guessController) guessController->Correct();
  } else if (canBeWrong) {
    // Reached only when the caller lets a wrong word count; with canBeWrong false, a mismatch
    // passes without a verdict.
    if (guessController) {
      guessController->SetPlayerAnswer(Value(typed));
      guessController->Wrong();
    }
  }
}

engine::Routine AnswerKeyboardController::Correct() {
  // A copy: the list may be rebuilt while the sequence runs.
  const std::vector<engine::Object*> slots = answerButtonObjects;
  for (engine::Object* o : slots) {
    // Slots light up one after another in answer order, kCorrectStep apart; spaces are not in the
    // list and cost no time.
    if (auto* slot = Slot(o)) slot->MarkAsCorrect();
    co_await engine::Wait(kCorrectStep);
  }
}

void AnswerKeyboardController::Wrong() {
  for (engine::Object* o : answerButtonObjects) {
    KeyboardAnswerButton* slot = Slot(o);
    if (!slot) continue;
    // In a single round just the slots that can still be pressed flash, so locked letters keep
    // their look. In the other modes the whole answer is marked.
    if (gameMode == GameMode::SINGLE_ROUND) {
      if (slot->IsPressable()) slot->FlashWrong();
    } else {
      slot->MarkAsWrong();
    }
  }
}

void AnswerKeyboardController::ResetKeyboard() {
  for (engine::Object* o : availableButtonObjects)
    if (auto* key = Key(o)) key->ResetButton(0);
  for (engine::Object* o : answerButtonObjects)
    if (auto* slot = Slot(o)) slot->ResetButton();
}

// ---- Popups -------------------------------------------------------------------

void AnswerKeyboardController::OnClickHint() {
  PlaySound("menu-click");
  ShowUseHintPopup();
}

void AnswerKeyboardController::ShowUseHintPopup() {
  auto* popup = PopupInterfaceController::Find();
  if (!popup) return;
  popup->SetupContent(PopupInterfaceController::PopupPrefab::UseGuessHint);
  // The content exists only after SetupContent, and it needs the links to this keyboard and to the
  // popup before Show() lets the player use it.
  if (auto* content = popup->GetContentController<Game_UseGuessHintController>()) {
    content->Setup();
    content->SetAnswerKeyboardController(this);
    content->SetPopupInterfaceController(popup);
  }
  popup->SetWindowColor(PopupInterfaceController::kGuessWindowColor);
  popup->SetupActionButton1("CLOSE", [popup] { popup->Close(); });
  popup->Show();
}

void AnswerKeyboardController::OnClickSkip() {
  PlaySound("menu-click");
  ShowSkipPopup();
}

void AnswerKeyboardController::ShowSkipPopup() {
  auto* popup = PopupInterfaceController::Find();
  if (!popup) return;
  popup->SetupContent(PopupInterfaceController::PopupPrefab::SkipQuestionSure);
  if (auto* content = popup->GetContentController<Game_SkipQuestionSure>()) content->SetAnswerKeyboardController(this);
  popup->SetWindowColor(PopupInterfaceController::kGuessWindowColor);
  popup->Show();
}

void AnswerKeyboardController::ShowNoCoinsPopup() {
  auto* popup = PopupInterfaceController::Find();
  if (!popup) return;
  popup->SetupContent(PopupInterfaceController::PopupPrefab::NotEnoughCoins);
  popup->SetupActionButton1("GET MORE", [this, popup] {
    // The guess screen's own shop comes first, and a search is the fallback. The popup closes even
    // if neither yields a shop.
    marrowlark::ShopController* shop = guessController ? guessController->ShopController : nullptr;
    if (!shop) shop = ShopController::Find();
    if (shop) shop->Show();
    popup->Close();
  });
  popup->Show();
}

void AnswerKeyboardController::OnClickNext() {
  PlaySound("menu-click");
  // The click sound plays in each mode, but moving between questions exists only in a single
  // round.
  if (gameMode != GameMode::SINGLE_ROUND) return;
  if (auto* round = app().FindObjectOfType<SingleRoundNavigation>(true)) round->NextQuestion();
}

void AnswerKeyboardController::OnClickPrevious() {
  PlaySound("menu-click");
  if (gameMode != GameMode::SINGLE_ROUND) return;
  if (auto* round = app().FindObjectOfType<SingleRoundNavigation>(true)) round->PreviousQuestion();
}

void AnswerKeyboardController::OnClickReset() {
  PlaySound("menu-click");
  if (gameMode != GameMode::SINGLE_ROUND) return;
  if (auto* round = app().FindObjectOfType<SingleRoundNavigation>(true)) round->ResetQuestion();
}

// ---- Hints --------------------------------------------------------------------

void AnswerKeyboardController::OnClickHintRemoveUseless() {
  std::vector<RemovalCandidate> candidates = GetButtonsToRemove();
  // With nothing to remove, the popup stays open and no hint is counted.
  if (candidates.empty()) return;
  RemoveSomeUselessLetters(std::move(candidates));
  if (auto* popup = PopupInterfaceController::Find()) popup->Close();
  if (guessController) guessController->LogUsedHint();
}

// Finds letters the answer has no use for by letting the board claim letters from a pool. Locked
// slots claim first, then typed letters, then free keys; whatever finds no copy left is a
// candidate. For the answer "TOT" with a typed T and X, the T is claimed and the X is offered; on
// the keyboard one more T and one O are claimed, and a second O is offered.
std::vector<AnswerKeyboardController::RemovalCandidate> AnswerKeyboardController::GetButtonsToRemove() const {
  std::string pool = AnswerLetters();
  auto take = [&pool](char c) {
    size_t at = pool.find(c);
    if (at == std::string::npos) return false;
    // Erases a single copy, so a letter that occurs twice in the answer can be claimed twice.
    pool.erase(at, 1);
    return true;
  };
  std::vector<RemovalCandidate> candidates;
  // Locked letters are right and stay: they claim their letters first and are
  // never offered for removal.
  for (engine::Object* o : answerButtonObjects) {
    KeyboardAnswerButton* slot = Slot(o);
    if (slot && !slot->IsPressable() && !IsAnswerButtonEmpty(slot)) take(slot->GetText()[0]);
  }
  for (engine::Object* o : answerButtonObjects) {
    KeyboardAnswerButton* slot = Slot(o);
    if (!slot || !slot->IsPressable() || IsAnswerButtonEmpty(slot)) continue;
    // Position plays no part: a letter in the wrong slot is kept as long as the answer still needs
    // a copy of it.
    if (!take(slot->GetText()[0])) candidates.push_back({RemovalCandidate::Kind::Answer, o});
  }
  for (engine::Object* o : availableButtonObjects) {
    KeyboardAvailableButton* key = Key(o);
    if (!key || !key->IsPressable() || key->GetLetter().empty()) continue;
    if (!take(key->GetLetter()[0])) candidates.push_back({RemovalCandidate::Kind::Available, o});
  }
  return candidates;
}

// Works on its own copy of the list and erases each pick, so no candidate is drawn twice. It stops
// early when fewer than kMaxRemovedPerHint are left.
void AnswerKeyboardController::RemoveSomeUselessLetters(std::vector<RemovalCandidate> candidates) {
  for (int removed = 0; removed < kMaxRemovedPerHint && !candidates.empty(); ++removed) {
    size_t k = size_t(app().random().Range(int(candidates.size())));
    RemovalCandidate c = candidates[k];
    if (c.kind == RemovalCandidate::Kind::Answer) {
      if (auto* slot = Slot(c.object)) slot->DetachAvailableButton();
    } else if (auto* key = Key(c.object)) {
      key->HideButton();
    }
    candidates.erase(candidates.begin() + std::ptrdiff_t(k));
  }
}

void AnswerKeyboardController::OnClickHintFillIn() {
  FillInSomeLetters();
  if (guessController) guessController->LogUsedHint();
  if (auto* popup = PopupInterfaceController::Find()) popup->Close();
}

int AnswerKeyboardController::FillInCount(int n) {
  // n / 4 rounded to the nearest whole number, halves to the even one.
  int q = n / 4, r = n % 4;
  // 6 letters are 1.5 and give 2, 10 are 2.5 and also give 2, 7 are 1.75 and give 2. The minimum
  // of 1 covers short words: 2 letters would otherwise give 0.
  int count = r < 2 ? q : r > 2 ? q + 1 : (q % 2 == 0 ? q : q + 1);
  return std::max(count, 1);
}

// Picks slots to correct, finds a key for each and places it, while the changes to the keyboard
// are collected and applied at the end. A slot for which no key can be found is passed over, so
// fewer letters than planned may appear.
void AnswerKeyboardController::FillInSomeLetters() {
  const std::string letters = AnswerLetters();
  // Index i must be valid in both lists, since it names the slot and its expected letter alike.
  const size_t n = std::min(letters.size(), answerButtonObjects.size());
  int count = FillInCount(int(letters.size()));

  std::vector<size_t> empty, wrong;
  for (size_t i = 0; i < n; ++i) {
    KeyboardAnswerButton* slot = Slot(answerButtonObjects[i]);
    if (!slot) continue;
    if (IsAnswerButtonEmpty(slot))
      empty.push_back(i);
    else if (IsAnswerButtonWrong(slot, letters))
      wrong.push_back(i);
  }
  // Without this cap, a draw below could be made from an empty list when few slots are left to
  // correct.
  count = std::min(count, int(empty.size() + wrong.size()));

  std::vector<size_t> chosen;
  for (int k = 0; k < count; ++k) {
    // Empty slots are used up before wrong ones. With a count of 3, one empty slot and four wrong
    // ones, the empty slot and two wrong ones are chosen.
    std::vector<size_t>& from = empty.empty() ? wrong : empty;
    size_t at = size_t(app().random().Range(int(from.size())));
    chosen.push_back(from[at]);
    from.erase(from.begin() + std::ptrdiff_t(at));
  }

  // Each key's last mark: true to return to the keyboard, false to hide.
  std::vector<std::pair<KeyboardAvailableButton*, bool>> marks;
  // Keeps one entry per key, and a later mark overwrites the earlier one, so a key released by one
  // slot and then used by another ends up hidden rather than returned.
  auto mark = [&marks](KeyboardAvailableButton* key, bool toReturn) {
    if (!key) return;
    for (auto& m : marks)
      if (m.first == key) {
        m.second = toReturn;
        return;
      }
    marks.emplace_back(key, toReturn);
  };
  // Keys are not hidden until the loop is over, so a used key may still look free; this set stops
  // it from filling two slots with the same letter.
  std::set<KeyboardAvailableButton*> taken;

  for (size_t index : chosen) {
    KeyboardAnswerButton* slot = Slot(answerButtonObjects[index]);
    const char c = letters[index];
    KeyboardAvailableButton* source = nullptr;
    for (engine::Object* o : availableButtonObjects) {
      KeyboardAvailableButton* key = Key(o);
      if (key && key->IsPressable() && key->GetLetter() == std::string(1, c) && !taken.count(key)) {
        source = key;
        break;
      }
    }
    if (!source) {
      // No free key has the letter, so it is taken from a slot where it stands in the wrong place.
      // The key is read before the reset so that it is not lost with the slot's contents.
      KeyboardAnswerButton* donor = GetWrongAnswerButtonForChar(c, letters);
      if (!donor || !donor->GetAvailableButton()) continue;
      source = donor->GetAvailableButton();
      donor->ResetButton();
    }
    // The wrong letter in this slot goes back to the keyboard; its key must be fetched before the
    // correct one replaces it.
    if (KeyboardAvailableButton* held = slot->GetAvailableButton()) mark(held, true);
    slot->SetCorrectAvailableButton(source);
    taken.insert(source);
    mark(source, false);
  }

  for (auto& [key, toReturn] : marks)
    if (toReturn) key->ResetButton(0);
  for (auto& [key, toReturn] : marks)
    if (!toReturn) key->HideButton();

  // The hint may complete the word and win, but a full board with other letters still wrong is not
  // scored against the player.
  if (IsAnswerComplete()) CheckAnswer(false);
}

// With several keys of one letter, the first pressable one in keyboard order is used; null if
// there is none.
KeyboardAvailableButton* AnswerKeyboardController::GetAvailableButtonForChar(char c) const {
  for (engine::Object* o : availableButtonObjects)
    if (KeyboardAvailableButton* key = Key(o); key && key->IsPressable() && key->GetLetter() == std::string(1, c))
      return key;
  return nullptr;
}

// Finds a slot that shows c where the answer wants another letter. Slots where c is right are
// passed over, so a hint does not take apart a correct position.
KeyboardAnswerButton* AnswerKeyboardController::GetWrongAnswerButtonForChar(char c, const std::string& answer) const {
  for (engine::Object* o : answerButtonObjects) {
    KeyboardAnswerButton* slot = Slot(o);
    if (slot && slot->GetText() == std::string(1, c) && IsAnswerButtonWrong(slot, answer)) return slot;
  }
  return nullptr;
}

bool AnswerKeyboardController::IsAnswerButtonEmpty(const KeyboardAnswerButton* slot) const {
  return !slot || slot->GetText().empty();
}

// Compares the slot's text with the letter at its own place, so the answer must come without
// spaces, as from AnswerLetters(). The slot must not be null. An empty slot also counts as wrong
// where a letter is expected, hence the check for empty first in FillInSomeLetters.
bool AnswerKeyboardController::IsAnswerButtonWrong(const KeyboardAnswerButton* slot, const std::string& answer) const {
  auto it = std::find(answerButtonObjects.begin(), answerButtonObjects.end(), slot->gameObject());
  if (it == answerButtonObjects.end()) return false;
  size_t i = size_t(it - answerButtonObjects.begin());
  // A slot beyond the end of the answer expects no text, so any letter in it is wrong.
  std::string expected = i < answer.size() ? std::string(1, answer[i]) : "";
  return slot->GetText() != expected;
}

// ---- Hiding and clearing ------------------------------------------------------------

void AnswerKeyboardController::HideAllElements() {
  HideAvailableButtons();
  for (engine::Object* o : answerButtonObjects)
    if (auto* slot = Slot(o)) PlayState(slot->Button ? slot->Button : o, "go-transparent");
}

void AnswerKeyboardController::HideAvailableButtons() {
  for (engine::Object* o : availableButtonObjects)
    if (auto* key = Key(o)) key->HideButton();
}

void AnswerKeyboardController::ClearAnswerButtons() {
  // The full list covers the letter slots, spaces and separators. answerButtonObjects repeats some
  // of them and is only cleared, or they would go back to the pool twice.
  for (engine::Object* o : allAnswerButtonObjects)
    if (answerButtonObjectPool) answerButtonObjectPool->ReturnObject(o);
  allAnswerButtonObjects.clear();
  answerButtonObjects.clear();
}

void AnswerKeyboardController::ClearAvailableButtons() {
  for (engine::Object* o : availableButtonObjects) {
    if (!availableButtonObjectPool) break;
    // Moves the key under the pool's object first, so the keyboard's parent no longer holds it
    // when new keys are added.
    o->SetParent(availableButtonObjectPool->gameObject());
    availableButtonObjectPool->ReturnObject(o);
  }
  availableButtonObjects.clear();
}

// ---- Desktop keys -------------------------------------------------------------------

void AnswerKeyboardController::Update(float) {
  for (engine::Key k : app().input().KeysDown()) {
    if (k == engine::Key::Backspace) {
      // Walks from the end to the last slot that holds a key and is not locked, and clicks it as a
      // tap would. The search stops there even if a tap would not reach it, so an earlier letter
      // is not removed instead.
      for (auto it = answerButtonObjects.rbegin(); it != answerButtonObjects.rend(); ++it) {
        KeyboardAnswerButton* slot = Slot(*it);
        if (!slot || !slot->GetAvailableButton() || !slot->IsPressable()) continue;
        engine::Object* face = slot->Button ? slot->Button : *it;
        if (TapWouldReach(*face))
          if (auto* b = face->GetComponent<engine::Button>()) b->Click();
        break;
      }
      continue;
    }
    const char c = engine::KeyChar(k);
    if (!c) continue;
    // The keys carry upper-case letters because the answer is upper-cased, so the typed character
    // has to be converted before the lookup.
    KeyboardAvailableButton* key = GetAvailableButtonForChar(char(std::toupper(static_cast<unsigned char>(c))));
    if (key && TapWouldReach(key->object()))
      if (auto* b = key->object().GetComponent<engine::Button>()) b->Click();
  }
}

// The three object lists go through the map as well as the single pointers, since set-up and
// clearing work on the objects they name.
void AnswerKeyboardController::RemapReferences(const engine::CloneMap& m) {
  m(answerButtonObjectPool);
  m(availableButtonObjectPool);
  m(answerButtonParent);
  m(availableButtonParent);
  m(allAnswerButtonObjects);
  m(answerButtonObjects);
  m(availableButtonObjects);
}

}  // namespace marrowlark
