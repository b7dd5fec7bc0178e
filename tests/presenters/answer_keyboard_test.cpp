// The letter keyboard of typed answers, played through the text guess
// panel: the answer area's rows and sizes, the key count and fillers,
// typing and taking back, judging, the two hints and the skip confirmation.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "presenter_harness.h"
#include "src/presenters/answer_keyboard_controller.h"
#include "src/presenters/keyboard_answer_button.h"
#include "src/presenters/keyboard_available_button.h"

namespace marrowlark::testing {
namespace {

using questions::Guess;

KeyboardAnswerButton* Slot(engine::Object* o) { return o->GetComponent<KeyboardAnswerButton>(); }
// A letter key of the on-screen board. It is not to be confused with p.s().Key(...), which sends a
// desktop key of type engine::Key.
KeyboardAvailableButton* Key(engine::Object* o) { return o->GetComponent<KeyboardAvailableButton>(); }
std::string Id(const engine::Object* o) { return "#" + std::to_string(o->id); }

// Plays the keyboard through real taps wherever it can, so popup timing and the blocking overlay
// affect these tests as they would a player. One test may show several answers in turn; Show
// resets what the previous one left behind.
class KeyboardTest : public ::testing::Test {
 protected:
  PresenterScenario p;
  // A judged answer leaves its calls in the host record and the overlay raised, so both are reset
  // before the new question; otherwise later taps would be blocked and calls[0] would be an old
  // one. Pass false for `settle` when only the layout is checked and nothing is tapped.
  AnswerKeyboardController& Show(const std::string& answer, bool settle = true) {
    p.host().Clear();
    p.host().overlay->SetActive(false);
    p.Show<TextGuessController>(p.Keep(Guess("Spell it.", answer)));
    if (settle) p.s().Wait(2.0f);  // every key has popped up
    return keyboard();
  }
  AnswerKeyboardController& keyboard() { return *p.presenter<TextGuessController>().keyboardController; }
  // Taps the first pressable key showing `c`.
  void Type(char c) {
    // The lookup gives null when no pressable key shows the letter. The ASSERT then leaves only
    // this helper, not the calling test, so a missing key is reported here and the test carries on
    // with fewer letters typed.
    KeyboardAvailableButton* key = keyboard().GetAvailableButtonForChar(c);
    ASSERT_NE(key, nullptr) << "no key " << c;
    ASSERT_TRUE(p.s().Tap(Id(key->gameObject())));
  }
  // A used key stops being pressable, so repeated letters find separate keys: the second O of
  // "LOOP" takes the second O key.
  void TypeAll(const std::string& s) {
    for (char c : s) Type(c);
  }
  // A pressable key whose letter is not in `answer`.
  KeyboardAvailableButton* Surplus(const std::string& answer) {
    // Comes back null when each pressable key shows a letter of the answer, so callers check the
    // result. Passing extra characters excludes more letters, as with "ABCD" plus an already typed
    // wrong one.
    for (engine::Object* o : keyboard().AvailableButtonObjects())
      if (Key(o)->IsPressable() && answer.find(Key(o)->GetLetter()[0]) == std::string::npos) return Key(o);
    return nullptr;
  }
  // Taps a button of the popup's current content, found by its name.
  static engine::Object* Named(engine::Object* root, const std::string& name) {
    // Depth-first search in child order, the root included. A null root is returned as it is,
    // which also ends the search.
    if (!root || root->name == name) return root;
    for (auto& child : root->children())
      if (engine::Object* found = Named(child.get(), name)) return found;
    return nullptr;
  }
  void TapInPopup(const std::string& name) {
    // The popup must be open already, which is why callers wait 0.6 s after tapping the button
    // that opens it.
    engine::Object* content = PopupInterfaceController::Find()->GetPopupWindowContent();
    ASSERT_NE(content, nullptr);
    engine::Object* b = Named(content, name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(p.s().Tap(Id(b)));
  }
  // Lists letter slots only; blanks and row separators are left out. "TOM JONES" gives eight
  // entries, with J at index 3.
  std::vector<std::string> SlotTexts() {
    std::vector<std::string> out;
    for (engine::Object* o : keyboard().AnswerButtonObjects()) out.push_back(Slot(o)->GetText());
    return out;
  }
};

// `letters` counts the slots to fill, while `allSlots` adds blanks and one separator between rows:
// "AB CD" has 4 and 5. `slot` is the side length of a slot and `font` its text size.
struct AreaCase {
  const char* answer;
  int rows;
  float slot;
  int font;
  size_t letters;
  size_t allSlots;
  size_t keys;
};

TEST_F(KeyboardTest, AnswerAreaRowsSizesAndKeyCounts) {
  // Sizes go with the letters per row, not with the longest row: 13 letters alone get 40, but 13
  // over 11 make 24 / 2 = 12 and get 50, like a single row of 12, while 12 over 13 make 12.5 and
  // get 40. For keys, 15 letters still fit 16 keys but 16 letters move to 24, and 25 move to 32.
  // The last row has 34 letters and 34 keys, so no filler at all.
  const AreaCase cases[] = {
      {"loop", 1, 60, 40, 4, 4, 16},
      {"AB CD", 1, 60, 40, 4, 5, 16},
      {"ABCD\nEFGHIJ", 2, 60, 40, 10, 11, 16},
      {"ABCDEFGHIJ", 1, 50, 36, 10, 10, 16},
      {"ABCDEFGHIJKL", 1, 50, 36, 12, 12, 16},
      {"ABCDEFGHIJKLM", 1, 40, 30, 13, 13, 16},
      {"ABCDEFGHIJKLM\nABCDEFGHIJK", 2, 50, 36, 24, 25, 24},
      {"ABCDEFGHIJKLMNO", 1, 40, 30, 15, 15, 16},
      {"ABCDEFGHIJKLMNOP", 1, 40, 30, 16, 16, 24},
      {"ABCDEFGHIJKL\nABCDEFGHIJKLM", 2, 40, 30, 25, 26, 32},
      {"ABCDEFGHIJKL\nABCDEFGHIJKL\nABCDEFGH", 3, 50, 36, 32, 34, 32},
      {"ABCDEFGHIJKLM\nABCDEFGHIJKL\nABCDEFGHI", 3, 50, 36, 34, 36, 34},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.answer);
    auto& k = Show(c.answer, false);
    EXPECT_EQ(k.SlotSize(), c.slot);
    EXPECT_EQ(k.SlotFontSize(), c.font);
    // Each row takes 70 units of height whatever the slot size, so two rows give 140.
    EXPECT_EQ(k.answerButtonParent->rect.sizeDelta, engine::Vec2(0, 70.0f * float(c.rows)));
    EXPECT_EQ(k.AnswerButtonObjects().size(), c.letters);
    EXPECT_EQ(k.AllAnswerButtonObjects().size(), c.allSlots);
    ASSERT_EQ(k.AvailableButtonObjects().size(), c.keys);
    EXPECT_EQ(k.AvailableButtonObjects()[0]->name, "KeyboardAvailableButton");
    EXPECT_EQ(k.AnswerButtonObjects()[0]->name, "KeyboardAnswerButton");
    EXPECT_EQ(Slot(k.AnswerButtonObjects()[0])->ButtonText->fontSize, float(c.font));
    EXPECT_EQ(AnswerKeyboardController::KeyCount(int(c.letters)), int(c.keys));
    // Every letter of the answer has its key; the rest are fillers.
    std::multiset<char> keys, letters;
    // Multisets keep duplicates, so "loop" demands two O keys, and they iterate in sorted order,
    // which std::includes requires.
    for (engine::Object* o : k.AvailableButtonObjects()) keys.insert(Key(o)->GetLetter()[0]);
    for (char ch : k.AnswerLetters()) letters.insert(ch);
    EXPECT_TRUE(std::includes(keys.begin(), keys.end(), letters.begin(), letters.end()));
    // The first answer is given in lower case, yet its keys must be capitals. The cast is there
    // because isupper is undefined for negative char values.
    for (char ch : keys) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(ch)));
  }
}

TEST_F(KeyboardTest, SlotsAreCentredInRowsStackedDownwards) {
  auto& k = Show("ABCD\nEFGHIJ");
  const auto& all = k.AllAnswerButtonObjects();
  // The distance between slot centres. Four slots are centred on zero at x = -105, -35, 35 and
  // 105, on the first row at y = -70.
  const float p70 = 70;
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(all[i]->rect.anchoredPosition, engine::Vec2(p70 * (float(i) - 1.5f), -p70)) << i;
  // The row separator: hidden, a space, outside the letter list.
  EXPECT_FALSE(all[4]->activeSelf());
  EXPECT_EQ(Slot(all[4])->GetText(), " ");
  // The second row starts at index 5, after the separator at 4, and is centred on its own length:
  // six slots run from x = -175 to 175 at y = -140.
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(all[5 + i]->rect.anchoredPosition, engine::Vec2(p70 * (float(i) - 2.5f), -2 * p70)) << i;
  // Slots of 60 at a distance of 70 leave a gap of 10.
  EXPECT_EQ(all[5]->rect.sizeDelta, engine::Vec2(60, 60));
  // The expected text joins the rows with one space.
  TypeAll("ABCDEFGHIJ");
  ASSERT_EQ(p.host().First("answer") != nullptr, true);
  // The line break of the answer is handed over as a space, although the player typed ten letters
  // and no space.
  EXPECT_EQ(Get<std::string>(p.host().First("answer")->answer), "ABCD EFGHIJ");
}

TEST_F(KeyboardTest, ABlankSlotIsNotFillableAndCountsAsASpace) {
  auto& k = Show("AB CD");
  const auto& all = k.AllAnswerButtonObjects();
  EXPECT_FALSE(Slot(all[2])->IsFillable());
  EXPECT_EQ(Slot(all[2])->GetText(), " ");
  EXPECT_EQ(StateOf(Slot(all[2])->Button), "transparent");
  TypeAll("ABC");
  EXPECT_EQ(Slot(all[3])->GetText(), "C") << "the blank is skipped";
  // The text typed so far already contains the blank, while slots that are still empty add nothing
  // to it.
  EXPECT_EQ(k.TypedAnswer(), "AB C");
  Type('D');
  // The fourth letter completes the answer: only fillable slots have to be filled, so the blank
  // does not hold it up.
  EXPECT_EQ(Get<std::string>(p.host().First("answer")->answer), "AB CD");
  EXPECT_EQ(p.host().calls.back().kind, "disable");
}

TEST_F(KeyboardTest, TypingAndTakingBack) {
  auto& k = Show("LOOP");
  p.s().Sounds();
  KeyboardAvailableButton* l = k.GetAvailableButtonForChar('L');
  ASSERT_TRUE(p.s().Tap(Id(l->gameObject())));
  EXPECT_TRUE(Has(p.s().Sounds(), "click"));
  EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"L", "", "", ""}));
  EXPECT_FALSE(l->IsPressable());
  EXPECT_EQ(StateOf(l->gameObject()), "shrink");
  // The slot remembers which key filled it. Taking the letter back relies on this link to make
  // that same key pressable again.
  EXPECT_EQ(Slot(k.AnswerButtonObjects()[0])->GetAvailableButton(), l);
  Type('O');
  // A filled slot gives its letter back at once.
  engine::Object* face = Slot(k.AnswerButtonObjects()[0])->Button;
  p.s().Wait(0.3f);
  ASSERT_TRUE(p.s().Tap(Id(face)));
  EXPECT_TRUE(Has(p.s().Sounds(), "click-remove"));
  // The O stays in the second slot: removing a letter leaves a gap and does not shift the later
  // ones to the left.
  EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"", "O", "", ""}));
  EXPECT_TRUE(l->IsPressable());
  EXPECT_EQ(StateOf(l->gameObject()), "enlarge");
  EXPECT_EQ(Slot(k.AnswerButtonObjects()[0])->GetAvailableButton(), nullptr);
  // Tapping an empty slot does nothing.
  ASSERT_TRUE(p.s().Tap(Id(face)));
  EXPECT_FALSE(Has(p.s().Sounds(), "click-remove"));
  // The next letter goes into the first empty slot.
  Type('O');
  // The first O key is in use, so this one comes from the second O key and fills the gap at index
  // 0 rather than the slot after the existing O.
  EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"O", "O", "", ""}));
  EXPECT_TRUE(p.host().calls.empty());
}

TEST_F(KeyboardTest, ARightAnswerIsMarkedLetterByLetterThenReported) {
  for (const char* answer : {"LOOP", "ABCDEFGHIJ"}) {
    SCOPED_TRACE(answer);
    auto& k = Show(answer);
    const std::string letters = answer;
    // Stops one letter short, so that the sound record and the clock below belong to the
    // completing letter alone.
    TypeAll(letters.substr(0, letters.size() - 1));
    p.s().Sounds();
    Type(letters.back());
    const double completed = p.app().time();
    EXPECT_TRUE(Has(p.s().Sounds(), "answer-correct"));
    ASSERT_EQ(p.host().Kinds(), (std::vector<std::string>{"answer", "disable"}));
    EXPECT_EQ(Get<std::string>(p.host().calls[0].answer), letters);
    EXPECT_TRUE(k.IsCompleted());
    EXPECT_EQ(StateOf(Slot(k.AnswerButtonObjects()[0])->Button), "mark-correct");
    // The marks run along the answer at 0.05 s per letter: slot 0 is marked at once and slot 1 is
    // still in "reset" until the 0.06 s wait has passed its turn.
    EXPECT_EQ(StateOf(Slot(k.AnswerButtonObjects()[1])->Button), "reset");
    p.s().Wait(0.06f);
    EXPECT_EQ(StateOf(Slot(k.AnswerButtonObjects()[1])->Button), "mark-correct");
    // The verdict waits for the marking to end: 0.05 x 4 + 0.4 = 0.6 s for "LOOP", and 0.9 s for
    // ten letters.
    const double expected = 0.05 * double(letters.size()) + 0.4;
    // With the 0.06 s already spent, this stops 0.04 s before the verdict is due, and the
    // following wait ends 0.06 s after it. For "LOOP" that is 0.56 s and 0.66 s.
    p.s().Wait(float(expected) - 0.1f);
    EXPECT_EQ(p.host().Verdict(), "");
    p.s().Wait(0.1f);
    ASSERT_EQ(p.host().Verdict(), "correct");
    EXPECT_NEAR(p.host().First("correct")->time - completed, expected, 0.03);
    for (engine::Object* o : k.AnswerButtonObjects()) EXPECT_FALSE(Slot(o)->IsPressable());
    // Typing has stopped: a key press only clicks.
    p.host().overlay->SetActive(false);
    p.s().Sounds();
    KeyboardAvailableButton* spare = nullptr;
    for (engine::Object* o : k.AvailableButtonObjects())
      if (Key(o)->IsPressable()) spare = Key(o);
    ASSERT_NE(spare, nullptr);
    ASSERT_TRUE(p.s().Tap(Id(spare->gameObject())));
    EXPECT_TRUE(Has(p.s().Sounds(), "click"));
    // A key that had placed its letter would no longer be pressable, so this shows that the press
    // stopped at the click sound.
    EXPECT_TRUE(spare->IsPressable());
  }
}

TEST_F(KeyboardTest, AWrongAnswerMarksEverySlotAndIsReportedAfter06s) {
  auto& k = Show("ABCD");
  // A filler takes the place of A in the first slot, so only one letter is wrong, yet the check
  // below expects the wrong mark on all four slots.
  KeyboardAvailableButton* wrong = Surplus("ABCD");
  ASSERT_NE(wrong, nullptr);
  ASSERT_TRUE(p.s().Tap(Id(wrong->gameObject())));
  TypeAll("BC");
  p.s().Sounds();
  Type('D');
  const double completed = p.app().time();
  EXPECT_TRUE(Has(p.s().Sounds(), "answer-wrong"));
  ASSERT_EQ(p.host().Kinds(), (std::vector<std::string>{"answer", "disable"}));
  EXPECT_EQ(Get<std::string>(p.host().calls[0].answer), wrong->GetLetter() + "BCD");
  for (engine::Object* o : k.AnswerButtonObjects()) EXPECT_EQ(StateOf(Slot(o)->Button), "mark-wrong");
  // IsCompleted means completed correctly: it stays false here although all slots are full.
  EXPECT_FALSE(k.IsCompleted());
  // Checked at 0.55 s and 0.65 s. Unlike the delay of a right answer, this one does not grow with
  // the number of letters.
  p.s().Wait(0.55f);
  EXPECT_EQ(p.host().Verdict(), "");
  p.s().Wait(0.1f);
  ASSERT_EQ(p.host().Verdict(), "wrong");
  EXPECT_NEAR(p.host().First("wrong")->time - completed, 0.6, 0.02);
  EXPECT_TRUE(p.host().First("wrong")->parameters.empty()) << "the text presenter never asks for a retry hint";
  // Once complete, a key press places nothing.
  p.host().overlay->SetActive(false);
  KeyboardAvailableButton* more = Surplus("ABCD" + wrong->GetLetter());
  ASSERT_NE(more, nullptr);
  ASSERT_TRUE(p.s().Tap(Id(more->gameObject())));
  EXPECT_TRUE(more->IsPressable());
}

TEST_F(KeyboardTest, FillInCountRoundsHalvesToEven) {
  // A quarter of the letters, at least one, with exact halves going to the even neighbour: 10 / 4
  // = 2.5 gives 2 and 14 / 4 = 3.5 gives 4, while 2 / 4 = 0.5 would give 0 and is raised to 1.
  const std::pair<int, int> table[] = {{1, 1},  {2, 1},  {5, 1},  {6, 2},  {8, 2},  {10, 2}, {11, 3}, {13, 3},
                                       {14, 4}, {18, 4}, {19, 5}, {21, 5}, {22, 6}, {26, 6}, {27, 7}, {29, 7},
                                       {30, 8}, {32, 8}};
  for (auto [n, count] : table) EXPECT_EQ(AnswerKeyboardController::FillInCount(n), count) << n;
}

TEST_F(KeyboardTest, FillInLocksRandomEmptySlotsWithTheirKeys) {
  // Single-row answers without spaces, so slot i holds answer[i] and the check below can index the
  // answer directly.
  for (auto [answer, count] : {std::pair<std::string, int>{"ABCDEFGH", 2}, {"ABCDEFGHIJ", 2}, {"ABCDEFGHIJKLMN", 4}}) {
    SCOPED_TRACE(answer);
    auto& k = Show(answer);
    k.OnClickHintFillIn();
    int locked = 0;
    for (size_t i = 0; i < k.AnswerButtonObjects().size(); ++i) {
      KeyboardAnswerButton* s = Slot(k.AnswerButtonObjects()[i]);
      // Nothing was typed beforehand, so a slot that has text can only have got it from the hint.
      if (s->GetText().empty()) continue;
      ++locked;
      EXPECT_EQ(s->GetText(), std::string(1, answer[i]));
      EXPECT_FALSE(s->IsPressable());
      EXPECT_EQ(StateOf(s->Button), "set-correct");
      EXPECT_FALSE(s->GetAvailableButton()->IsPressable());
      EXPECT_EQ(StateOf(s->GetAvailableButton()->gameObject()), "shrink");
    }
    EXPECT_EQ(locked, count);
    // Part of the answer is still empty, so the hint is reported but nothing is judged.
    EXPECT_EQ(p.host().Kinds(), (std::vector<std::string>{"hint"}));
    // A locked slot cannot be taken back.
    for (engine::Object* o : k.AnswerButtonObjects())
      if (!Slot(o)->GetText().empty()) {
        // Calls the handler directly to show that the lock itself refuses, independent of whether
        // a tap would reach the slot.
        Slot(o)->OnClick();
        EXPECT_FALSE(Slot(o)->GetText().empty());
      }
  }
}

TEST_F(KeyboardTest, FillInOfTwoEqualMissingLettersUsesTwoKeysAndCompletes) {
  auto& k = Show("XYZWOO");
  TypeAll("XYZW");
  // Six letters allow two fill-ins (6 / 4 = 1.5, rounded to 2), exactly the two slots still empty.
  k.OnClickHintFillIn();
  KeyboardAvailableButton* a = Slot(k.AnswerButtonObjects()[4])->GetAvailableButton();
  KeyboardAvailableButton* b = Slot(k.AnswerButtonObjects()[5])->GetAvailableButton();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Each O has to use up its own key as it is placed. If the second lookup still saw the first key
  // as free, both slots would point to one key.
  EXPECT_NE(a, b);
  EXPECT_FALSE(a->IsPressable());
  EXPECT_FALSE(b->IsPressable());
  // The fill-in completed the right answer: it is judged right.
  EXPECT_EQ(p.host().Kinds(), (std::vector<std::string>{"answer", "disable", "hint"}));
  EXPECT_EQ(Get<std::string>(p.host().First("answer")->answer), "XYZWOO");
}

TEST_F(KeyboardTest, AFillInThatCompletesAWrongAnswerJudgesNothing) {
  auto& k = Show("ABCD");
  KeyboardAvailableButton* wrong = Surplus("ABCD");
  ASSERT_TRUE(p.s().Tap(Id(wrong->gameObject())));
  TypeAll("BC");
  k.OnClickHintFillIn();  // one letter: the empty slot comes first
  EXPECT_EQ(SlotTexts(), (std::vector<std::string>{wrong->GetLetter(), "B", "C", "D"}));
  // The board is now full but wrong. A fill-in hands the answer over only when the result is
  // right, so the host hears of the hint and nothing else.
  EXPECT_EQ(p.host().Kinds(), (std::vector<std::string>{"hint"}));
  EXPECT_FALSE(k.IsCompleted());
}

TEST_F(KeyboardTest, FillInCorrectsAWrongLetterAndReturnsItsKey) {
  auto& k = Show("ABCD");
  // Single round: a wrong answer leaves the board usable.
  k.SetGameMode(GameMode::SINGLE_ROUND);
  KeyboardAvailableButton* wrong = Surplus("ABCD");
  ASSERT_TRUE(p.s().Tap(Id(wrong->gameObject())));
  TypeAll("BCD");
  // The full wrong answer was judged on its last letter; its calls are dropped so that only those
  // of the hint are compared below.
  p.host().Clear();
  // Four letters allow one fill-in. With no empty slot left it goes to a wrong one, and only the
  // first slot is wrong.
  k.OnClickHintFillIn();
  EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_TRUE(wrong->IsPressable()) << "the replaced letter's key returns";
  EXPECT_EQ(StateOf(wrong->gameObject()), "enlarge");
  // The correction makes the answer right, so it is handed over and input disabled before the hint
  // itself is reported.
  EXPECT_EQ(p.host().Kinds(), (std::vector<std::string>{"answer", "disable", "hint"}));
}

TEST_F(KeyboardTest, FillInTakesTheLetterFromAWrongSlotWhenNoKeyIsLeft) {
  auto& k = Show("AB");
  k.SetGameMode(GameMode::SINGLE_ROUND);
  // No spare A or B among the fillers.
  for (engine::Object* o : k.AvailableButtonObjects()) {
    // The lookup returns the first pressable key for the letter; any further A or B is renamed to
    // Q. That leaves exactly one key for each, and typing "BA" uses up both.
    std::string letter = Key(o)->GetLetter();
    if ((letter == "A" || letter == "B") && o != k.GetAvailableButtonForChar(letter[0])->gameObject()) Key(o)->Setup("Q");
  }
  TypeAll("BA");
  p.host().Clear();
  k.OnClickHintFillIn();
  // One slot is locked with the letter taken from the other, which is emptied.
  std::vector<std::string> texts = SlotTexts();
  // Two letters allow one fill-in, and both slots are wrong, so chance decides which is corrected.
  // Choosing slot 0 takes the A out of slot 1 and leaves {"A", ""}; choosing slot 1 leaves {"",
  // "B"}.
  EXPECT_TRUE((texts == std::vector<std::string>{"A", ""}) || (texts == std::vector<std::string>{"", "B"}))
      << texts[0] << "|" << texts[1];
  int locked = 0;
  for (engine::Object* o : k.AnswerButtonObjects()) locked += !Slot(o)->IsPressable();
  // The emptied slot stays pressable; only the corrected one is locked.
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(p.host().Kinds(), (std::vector<std::string>{"hint"}));
}

TEST_F(KeyboardTest, RemoveUselessTakesAtMostThreeSurplusLetters) {
  auto& k = Show("LOOP");
  KeyboardAvailableButton* typedWrong = Surplus("LOOP");
  ASSERT_TRUE(p.s().Tap(Id(typedWrong->gameObject())));
  auto candidates = k.GetButtonsToRemove();
  // The typed letter the answer lacks, and every surplus key.
  size_t keysLeft = 0;
  for (engine::Object* o : k.AvailableButtonObjects()) keysLeft += Key(o)->IsPressable();
  // The wrong letter sits in a slot, so all four letters of "LOOP" still need a key. Of 16 keys 15
  // are left, 15 - 4 = 11 are surplus, and the typed letter makes 12 candidates.
  EXPECT_EQ(candidates.size(), 1 + keysLeft - 4);
  // Typed letters come ahead of unused keys in the list.
  EXPECT_EQ(candidates[0].kind, AnswerKeyboardController::RemovalCandidate::Kind::Answer);
  EXPECT_EQ(candidates[0].object, k.AnswerButtonObjects()[0]);
  // Through the hint menu.
  ASSERT_TRUE(p.s().Tap("TextGuess/HintButton"));
  p.s().Wait(0.6f);
  EXPECT_TRUE(PopupInterfaceController::Find()->IsOpen());
  TapInPopup("HintRemoveUselessButton");
  // One use takes three candidates: 12 become 9.
  EXPECT_EQ(k.GetButtonsToRemove().size(), candidates.size() - 3);
  EXPECT_EQ(p.host().Count("hint"), 1);
  EXPECT_TRUE(PopupInterfaceController::Find()->IsClosing() || !PopupInterfaceController::Find()->IsOpen());
  // The answer's own letters stay.
  for (char c : std::string("LOP")) EXPECT_NE(k.GetAvailableButtonForChar(c), nullptr) << c;
}

TEST_F(KeyboardTest, RemoveUselessWithNothingToRemoveKeepsThePopupOpen) {
  auto& k = Show("LOOP");
  // Hide every surplus key first.
  while (!k.GetButtonsToRemove().empty()) k.RemoveSomeUselessLetters(k.GetButtonsToRemove());
  ASSERT_TRUE(p.s().Tap("TextGuess/HintButton"));
  p.s().Wait(0.6f);
  TapInPopup("HintRemoveUselessButton");
  // Allows time for a closing popup to finish, so the checks below would catch one that had
  // started to close.
  p.s().Wait(0.6f);
  EXPECT_TRUE(PopupInterfaceController::Find()->IsOpen());
  EXPECT_FALSE(PopupInterfaceController::Find()->IsClosing());
  // A use that removes nothing is not counted, unlike the hint of the multiple-choice presenters.
  // The direct removals above do not count either, since only the button's handler reports a hint.
  EXPECT_EQ(p.host().Count("hint"), 0);
}

TEST_F(KeyboardTest, RemoveUselessNeverTakesALockedLetter) {
  auto& k = Show("AB");
  k.SetGameMode(GameMode::SINGLE_ROUND);
  // "B" typed into the first slot, the second locked on its own "B".
  Type('B');
  KeyboardAvailableButton* spare = nullptr;
  for (engine::Object* o : k.AvailableButtonObjects())
    if (Key(o)->IsPressable() && Key(o)->GetLetter() != "B") spare = Key(o);
  // Renames a spare key so that a second B surely exists, whatever the fillers were. Locking the
  // slot with it and hiding the key by hand gives the state a fill-in would leave.
  spare->Setup("B");
  Slot(k.AnswerButtonObjects()[1])->SetCorrectAvailableButton(spare);
  spare->HideButton();
  auto candidates = k.GetButtonsToRemove();
  ASSERT_FALSE(candidates.empty());
  // The answer needs just one B and two are in use, so one counts as surplus. It must not be the
  // locked one, because that slot can no longer be emptied by the player.
  for (auto& c : candidates) EXPECT_NE(c.object, k.AnswerButtonObjects()[1]);
  EXPECT_EQ(candidates[0].object, k.AnswerButtonObjects()[0]) << "the typed B is the surplus one";
}

TEST_F(KeyboardTest, SkipConfirmationJudgesWhatIsTyped) {
  struct Case {
    const char* answer;
    const char* typed;
    const char* handed;
  };
  // Empty slots add nothing to the text handed over, but blanks and row separators still count as
  // spaces. "LOOP" with two letters typed gives "LO", while "AB CD" and the two-row answer give a
  // lone space when nothing is typed.
  for (Case c : {Case{"LOOP", "LO", "LO"}, Case{"AB CD", "", " "}, Case{"ABC\nDE", "", " "}}) {
    SCOPED_TRACE(c.answer);
    Show(c.answer);
    TypeAll(c.typed);
    ASSERT_TRUE(p.s().Tap("TextGuess/SkipButton"));
    p.s().Wait(0.6f);
    TapInPopup("YesButton");
    ASSERT_EQ(p.host().Count("answer"), 1);
    EXPECT_EQ(Get<std::string>(p.host().First("answer")->answer), c.handed);
    p.s().Wait(0.7f);
    EXPECT_EQ(p.host().Verdict(), "wrong");
    p.s().Wait(0.5f);
  }
  // Cancel closes without judging.
  Show("LOOP");
  ASSERT_TRUE(p.s().Tap("TextGuess/SkipButton"));
  p.s().Wait(0.6f);
  TapInPopup("CancelButton");
  p.s().Wait(0.7f);
  // Neither an answer nor a verdict is recorded after 0.7 s, longer than the 0.6 s after which a
  // wrong verdict would have come.
  EXPECT_TRUE(p.host().calls.empty());
}

TEST_F(KeyboardTest, DesktopLettersTypeAndBackspaceTakesBack) {
  auto& k = Show("TOM JONES");
  for (engine::Key key : {engine::Key::T, engine::Key::O, engine::Key::Q}) p.s().Key(key);
  std::vector<std::string> texts = SlotTexts();
  EXPECT_EQ(texts[0], "T");
  EXPECT_EQ(texts[1], "O");
  // Q was typed only if the fillers hold one.
  const bool hadQ = texts[2] == "Q";
  p.s().Key(engine::Key::Backspace);
  // Backspace clears the last filled slot: index 2 if the Q found a key, otherwise the O at index
  // 1.
  EXPECT_EQ(SlotTexts()[hadQ ? 2 : 1], "");
  p.s().Key(engine::Key::Backspace);
  // If no Q was typed, the board is already empty here, and the extra Backspace must do no harm.
  p.s().Key(engine::Key::Backspace);
  EXPECT_EQ(SlotTexts()[0], "");
  // The space is not typed: the blank is skipped on input and put back in the text handed over.
  for (char c : std::string("TOMJONES")) p.s().Key(engine::KeyFromChar(c));
  EXPECT_EQ(Get<std::string>(p.host().First("answer")->answer), "TOM JONES");
  EXPECT_TRUE(k.IsCompleted());
}

TEST_F(KeyboardTest, HidingTheElementsHidesKeysAndDimsTheSlots) {
  auto& k = Show("LOOP");
  auto& presenter = p.presenter<TextGuessController>();
  presenter.HideAllElements();
  for (engine::Object* o : k.AvailableButtonObjects()) EXPECT_EQ(StateOf(o), "shrink");
  // Slots fade through their Button child and do not shrink like the keys, so the state is read
  // there and not from the slot object.
  for (engine::Object* o : k.AnswerButtonObjects()) EXPECT_EQ(StateOf(Slot(o)->Button), "go-transparent");
  EXPECT_EQ(p.s().StateOf("TextGuess/QuestionScrollView"), "fade-out");
  EXPECT_EQ(p.s().StateOf("TextGuess/HintButton"), "shrink");
  EXPECT_EQ(p.s().StateOf("TextGuess/SkipButton"), "shrink");
  // Hiding also pushes the hint timer to its off value or beyond, so the hidden hint button is not
  // set moving.
  EXPECT_GE(presenter.TimeToHintMovement(), GuessController::kHintTimerOff);
}

}  // namespace
}  // namespace marrowlark::testing
