// The multiple-choice presenters: options revealed one by one, the grid by
// option kind and count, the verdict sequence with its delays, the skip, the
// remove-a-wrong-option hint and the pictures of the picture presenter.
#include <gtest/gtest.h>

#include <set>

#include "presenter_harness.h"
#include "src/presenters/abcd_answer_button.h"
#include "src/presenters/abcd_image_answer_button.h"
#include "src/presenters/abcd_text_answer_button.h"

namespace marrowlark::testing {
namespace {

using questions::TextAbcd;

// Builds the "#id" form that Tap accepts. Options are pooled objects that share one name, such as
// "ABCDTextAnswerButton", so a tap on a particular option has to go by id.
std::string Id(const engine::Object* o) { return "#" + std::to_string(o->id); }

// Works for both option kinds: the text component is tried first, and the picture component is
// then used without a null check, so the object passed in must carry one of the two.
engine::Color Background(engine::Object* option) {
  if (auto* t = option->GetComponent<ABCDTextAnswerButton>()) return t->ButtonImage->color;
  return option->GetComponent<ABCDImageAnswerButton>()->ButtonImage->color;
}

// gtest builds a new fixture for each test, so nothing carries over between tests. Inside one
// test, though, every Show works on the same scene and the same recorded host calls, which is why
// loops here clear the host and lower the overlay themselves.
class ABCDTest : public ::testing::Test {
 protected:
  PresenterScenario p;
  // `correct` is a zero-based index into `answers`: with {"Abba", "Cher", "Queen", "Blur"} and 1,
  // "Cher" is the right option.
  TextABCDController& ShowText(std::vector<std::string> answers, int correct) {
    return p.Show<TextABCDController>(p.Keep(TextAbcd("Who sang it?", std::move(answers), correct)));
  }
};

TEST_F(ABCDTest, OptionsAppearOneByOneThenHintAndSkip) {
  auto& c = ShowText({"A", "B", "C", "D"}, 2);
  EXPECT_EQ(p.s().TextOf("TextABCD/QuestionScrollView/Viewport/Content/QuestionText"), "Who sang it?");
  EXPECT_EQ(p.s().StateOf("TextABCD/QuestionScrollView"), "fade-in");
  const auto& options = c.AnswerButtonObjects();
  ASSERT_EQ(options.size(), 4u);
  EXPECT_EQ(options[0]->name, "ABCDTextAnswerButton");
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(StateOf(options[i]), "not-visible") << i;
  // The reveal starts with the first frame, not with Show itself: before it all four options are
  // still "not-visible", after it option 0 is already growing.
  p.s().Frame();
  for (size_t i = 0; i < 4; ++i) {
    // Option i shows from i x 0.1 s; the ones after it are still hidden.
    EXPECT_EQ(StateOf(options[i]), i == 0 ? "enlarge" : "not-visible") << i;
    EXPECT_EQ(engine::VisibleText(*options[i]), std::string(1, char('A' + i)));
  }
  // One frame plus 0.09 s has passed the 0.1 s mark of option 1 but not the 0.2 s mark of option
  // 2.
  p.s().Wait(0.09f);
  EXPECT_EQ(StateOf(options[1]), "enlarge");
  EXPECT_EQ(StateOf(options[2]), "not-visible");
  // About 0.3 s in, the last of the four options starts to show (3 x 0.1 s) while the hint button
  // still waits. The next 0.2 s takes the clock to about 0.5 s, by which time both hint and skip
  // have appeared.
  p.s().Wait(0.2f);
  EXPECT_EQ(StateOf(options[3]), "enlarge");
  EXPECT_NE(StateOf(c.HintButton), "enlarge");
  p.s().Wait(0.2f);
  EXPECT_EQ(StateOf(c.HintButton), "enlarge");
  EXPECT_EQ(StateOf(c.SkipButton), "enlarge");
  EXPECT_EQ(p.s().TextOf("TextABCD/HintButton/Price/HintButtonPriceText"), "FREE");
  EXPECT_FALSE(p.s().Active("TextABCD/HintButton/Price/HintButtonPriceIcon"));
}

// One row of the layout table: the option kind and count go in, the rest is what the grid and the
// hint button must show.
struct LayoutCase {
  const char* answerType;
  int n;
  bool hint;
  engine::Vec2 cell;
  int columns;
};

TEST_F(ABCDTest, GridAndHintFollowTheOptionKindAndCount) {
  // Cells shrink as options are added: text cells are 200 high for two, 120 for three or four and
  // 80 for six. Five pictures need a third column. The closing two-picture row repeats an earlier
  // one on purpose of order: coming after five pictures, it shows that the column count goes back
  // from 3 to 2 and the hint is hidden again.
  const LayoutCase cases[] = {
      {"text_abcd", 2, false, {300, 200}, 2}, {"text_abcd", 3, true, {300, 120}, 2},
      {"text_abcd", 4, true, {300, 120}, 2},  {"text_abcd", 6, true, {300, 80}, 2},
      {"image_abcd", 2, false, {250, 250}, 2}, {"image_abcd", 4, true, {200, 200}, 2},
      {"image_abcd", 5, true, {180, 180}, 3}, {"image_abcd", 2, false, {250, 250}, 2},
  };
  for (const LayoutCase& lc : cases) {
    SCOPED_TRACE(std::string(lc.answerType) + " x" + std::to_string(lc.n));
    std::vector<std::string> answers;
    // The names serve both kinds: plain labels for the text presenter, texture names for the
    // picture presenter.
    for (int i = 0; i < lc.n; ++i) answers.push_back("fixture_pic" + std::to_string(i + 1));
    Question q = TextAbcd("Q", answers, 0);
    q.answerType = lc.answerType;
    // The std::string is needed because comparing two char pointers would compare addresses. Both
    // branches are cast to the base class, since the conditional operator needs one common type.
    ABCDController* c = lc.answerType == std::string("text_abcd")
                            ? static_cast<ABCDController*>(&p.Show<TextABCDController>(p.Keep(q)))
                            : static_cast<ABCDController*>(&p.Show<TextImageABCDController>(p.Keep(q)));
    auto* grid = c->answerButtonParent->GetComponent<engine::GridLayout>();
    EXPECT_EQ(grid->cellSize, lc.cell);
    EXPECT_EQ(grid->constraintCount, lc.columns);
    EXPECT_EQ(c->HintButton->activeSelf(), lc.hint);
    EXPECT_EQ(c->AnswerButtonObjects().size(), size_t(lc.n));
  }
}

TEST_F(ABCDTest, VerdictHandsOverTheTextAndComesAfterItsDelay) {
  struct Case {
    int pressed;
    const char* verdict;
    float delay;
    engine::Color colour;
  };
  // "Cher" at index 1 is right, so pressing 1 gives the correct case with its 0.5 s delay and
  // pressing 3 the wrong case with 0.6 s.
  for (Case k : {Case{1, "correct", 0.5f, ABCDAnswerButton::kCorrectColor},
                 Case{3, "wrong", 0.6f, ABCDAnswerButton::kWrongColor}}) {
    SCOPED_TRACE(k.verdict);
    p.host().Clear();
    auto& c = ShowText({"Abba", "Cher", "Queen", "Blur"}, 1);
    p.s().Wait(0.6f);
    // Reading the sounds also empties the record, so the check after the tap sees only what the
    // tap played.
    p.s().Sounds();
    engine::Object* option = c.AnswerButtonObjects()[size_t(k.pressed)];
    ASSERT_TRUE(p.s().Tap(Id(option)));
    const double pressed = p.app().time();
    EXPECT_TRUE(Has(p.s().Sounds(), k.verdict == std::string("correct") ? "answer-correct" : "answer-wrong"));
    EXPECT_EQ(Background(option), k.colour);
    // The right option is not revealed after a wrong press.
    EXPECT_EQ(Background(c.AnswerButtonObjects()[1]), k.pressed == 1 ? ABCDAnswerButton::kCorrectColor
                                                                      : ABCDAnswerButton::kNormalColor);
    // The answer is handed over and input disabled at the moment of the press; the verdict is not
    // among the calls yet. The order matters here, and a skip has it the other way round.
    ASSERT_EQ(p.host().Kinds(), (std::vector<std::string>{"answer", "disable"}));
    EXPECT_EQ(Get<std::string>(p.host().calls[0].answer), engine::VisibleText(*option));
    EXPECT_TRUE(p.s().Active("UntouchableOverlay"));
    // The two waits bracket the delay: for a wrong press nothing may be reported at 0.55 s, and
    // the verdict must be there at 0.65 s.
    p.s().Wait(k.delay - 0.05f);
    EXPECT_EQ(p.host().Verdict(), "");
    p.s().Wait(0.1f);
    ASSERT_EQ(p.host().Verdict(), k.verdict);
    const HostCall* v = p.host().First(k.verdict);
    EXPECT_NEAR(v->time - pressed, k.delay, 0.02);
    EXPECT_TRUE(v->parameters.empty());
    // The overlay raised by the press is still up and would block the tap of the next round.
    p.host().overlay->SetActive(false);
  }
}

TEST_F(ABCDTest, SkipHandsOverNothingTurnsEveryOptionRedAndIsWrong) {
  auto& c = ShowText({"Abba", "Cher", "Queen"}, 0);
  p.s().Wait(0.6f);
  ASSERT_TRUE(p.s().Tap("TextABCD/SkipButton"));
  const double skipped = p.app().time();
  // Guards the two indexed reads below: without it a missing call would read past the end of the
  // list.
  ASSERT_GE(p.host().calls.size(), 2u);
  EXPECT_EQ(p.host().calls[0].kind, "disable");
  EXPECT_EQ(p.host().calls[1].kind, "answer");
  EXPECT_EQ(Get<std::string>(p.host().calls[1].answer), "");
  // Option 0 is the right one, yet it turns red and answers false to IsCorrect like the others, so
  // after a skip that flag no longer tells which option was right.
  for (engine::Object* o : c.AnswerButtonObjects()) {
    EXPECT_EQ(Background(o), ABCDAnswerButton::kWrongColor);
    EXPECT_FALSE(o->GetComponent<ABCDAnswerButton>()->IsCorrect());
  }
  EXPECT_TRUE(Has(p.s().Sounds(), "answer-wrong"));
  // Longer than the 0.6 s delay of a wrong verdict, which a skip shares with a wrong press.
  p.s().Wait(0.7f);
  ASSERT_EQ(p.host().Verdict(), "wrong");
  EXPECT_NEAR(p.host().First("wrong")->time - skipped, 0.6, 0.02);
  EXPECT_EQ(p.host().Count("answer"), 1);
}

TEST_F(ABCDTest, HintRemovesBothWrongOptionsOfThreeThenNothing) {
  auto& c = ShowText({"Abba", "Cher", "Queen"}, 1);
  p.s().Wait(0.8f);
  p.s().Sounds();
  ASSERT_TRUE(p.s().Tap("TextABCD/HintButton"));
  // The wrong options are 0 and 2. The first tap removes one of them and leaves the button in
  // place; the second removes the other, and only then does the button shrink.
  EXPECT_EQ(c.HiddenButtons().size(), 1u);
  EXPECT_NE(StateOf(c.HintButton), "shrink");
  auto sounds = p.s().Sounds();
  EXPECT_TRUE(Has(sounds, "click-remove"));
  EXPECT_TRUE(Has(sounds, "menu-click"));
  ASSERT_TRUE(p.s().Tap("TextABCD/HintButton"));
  ASSERT_EQ(c.HiddenButtons().size(), 2u);
  EXPECT_EQ(StateOf(c.HintButton), "shrink");
  for (engine::Object* o : c.HiddenButtons()) {
    EXPECT_EQ(StateOf(o), "shrink");
    EXPECT_FALSE(o->GetComponent<ABCDAnswerButton>()->IsCorrect());
  }
  // With both wrong options gone there is no candidate left, so the call changes nothing and says
  // UNKNOWN.
  EXPECT_EQ(c.UseHint(), ABCDController::HintStatus::UNKNOWN);
  // A press that achieves nothing still counts as a used hint.
  c.OnClickHint();
  // Two taps and one direct OnClickHint make three. The bare UseHint call above is not reported to
  // the host; the click handler does that.
  EXPECT_EQ(p.host().Count("hint"), 3);
  EXPECT_EQ(p.host().Verdict(), "");
  // Hiding the elements leaves the removed options alone.
  c.HideAllElements();
  EXPECT_EQ(StateOf(c.CorrectButton()->gameObject()), "shrink");
}

TEST_F(ABCDTest, HintStatusesAndOnlyTheFirstFourPositionsAreCandidates) {
  // Right option at position 4 of six: positions 0-3 are the only wrong
  // candidates; two removals at most, whatever the shuffle.
  // Each showing shuffles anew.
  for (int round = 0; round < 8; ++round) {
    auto& c = p.Show<TextABCDController>(p.Keep(TextAbcd("Q", {"a", "b", "c", "d", "e", "f"}, 4)));
    // The second removal is already USED_LAST although two of the positions 0-3 are still wrong
    // and showing: the limit is two removals, not running out of candidates.
    EXPECT_EQ(c.UseHint(), ABCDController::HintStatus::USED);
    EXPECT_EQ(c.UseHint(), ABCDController::HintStatus::USED_LAST);
    EXPECT_EQ(c.UseHint(), ABCDController::HintStatus::UNKNOWN);
    for (engine::Object* o : c.HiddenButtons()) {
      auto& all = c.AnswerButtonObjects();
      // Turns the removed object back into its position on the board, since HiddenButtons yields
      // objects rather than indexes.
      size_t at = size_t(std::find(all.begin(), all.end(), o) - all.begin());
      EXPECT_LT(at, 4u) << "round " << round;
    }
  }
  // Only wrong options beyond position 3 left: nothing can be removed.
  auto& c = p.Show<TextABCDController>(p.Keep(TextAbcd("Q", {"a", "b", "c", "d", "e", "f"}, 0)));
  (void)c.UseHint();
  (void)c.UseHint();
  EXPECT_EQ(c.HiddenButtons().size(), 2u);
  auto& two = p.Show<TextABCDController>(p.Keep(TextAbcd("Q", {"right", "wrong"}, 0)));
  EXPECT_FALSE(two.HintButton->activeSelf());
  // UseHint works even though the button is inactive. Removing the single wrong option reports
  // USED, not USED_LAST; only the following call finds nothing and says UNKNOWN.
  EXPECT_EQ(two.UseHint(), ABCDController::HintStatus::USED);
  EXPECT_EQ(two.UseHint(), ABCDController::HintStatus::UNKNOWN);
}

TEST_F(ABCDTest, TheNextQuestionRevealsTheHintAgainAndReusesOptions) {
  auto& c = ShowText({"Abba", "Cher", "Queen"}, 0);
  p.s().Wait(0.6f);
  c.OnClickHint();
  c.OnClickHint();
  EXPECT_EQ(StateOf(c.HintButton), "shrink");
  // Kept as a set of addresses, because the pool may hand the same objects back in a different
  // order.
  std::set<engine::Object*> first(c.AnswerButtonObjects().begin(), c.AnswerButtonObjects().end());
  // The result can be dropped: Show reuses the presenter, so `c` now refers to the second
  // question. Options 1 and 2 were shrunk by the hints and must come back enlarged and in the
  // normal colour.
  ShowText({"One", "Two", "Three"}, 2);
  p.s().Wait(0.6f);
  EXPECT_EQ(StateOf(c.HintButton), "enlarge");
  EXPECT_TRUE(c.HiddenButtons().empty());
  for (engine::Object* o : c.AnswerButtonObjects()) {
    EXPECT_TRUE(first.count(o)) << "options come back from the pool";
    EXPECT_EQ(StateOf(o), "enlarge");
    EXPECT_EQ(Background(o), ABCDAnswerButton::kNormalColor);
  }
}

TEST_F(ABCDTest, PictureOptionsHandOverNothingAndTintThePicture) {
  // Picture 0 is the right one, so the loop covers a right press and then a wrong one.
  for (int pressed : {0, 2}) {
    p.host().Clear();
    auto& c = p.Show<TextImageABCDController>(
        p.Keep(questions::TextImageAbcd("Which one?", {"fixture_pic1", "fixture_pic2", "fixture_pic3"}, 0)));
    EXPECT_EQ(c.AnswerButtonObjects()[0]->name, "ABCDImageAnswerButton");
    auto* option = c.AnswerButtonObjects()[size_t(pressed)]->GetComponent<ABCDImageAnswerButton>();
    ASSERT_NE(option->Image->texture, nullptr);
    EXPECT_TRUE(p.data().IsTextureLoaded("fixture_pic2"));
    p.s().Wait(0.6f);
    ASSERT_TRUE(p.s().Tap(Id(option->gameObject())));
    // Unlike a text option, a picture has no text to hand over, so no "answer" call is recorded,
    // but the verdict still arrives.
    EXPECT_EQ(p.host().Count("answer"), 0);
    // The result colours the picture itself, with its own tint values, and not the button
    // background that Background() reads.
    EXPECT_EQ(option->Image->color, pressed == 0 ? ABCDAnswerButton::kTintCorrect : ABCDAnswerButton::kTintWrong);
    p.s().Wait(0.7f);
    EXPECT_EQ(p.host().Verdict(), pressed == 0 ? "correct" : "wrong");
    p.host().overlay->SetActive(false);
  }
  // A new question releases every cached picture first.
  p.data().LoadTexture("fixture_pic9");
  // "fixture_pic9" belongs to no question, so its absence afterwards shows that the whole cache is
  // emptied, not just the pictures of the previous options.
  p.Show<TextImageABCDController>(p.Keep(questions::TextImageAbcd("Again?", {"fixture_pic4", "fixture_pic5"}, 1)));
  EXPECT_FALSE(p.data().IsTextureLoaded("fixture_pic9"));
  EXPECT_TRUE(p.data().IsTextureLoaded("fixture_pic4"));
}

TEST_F(ABCDTest, PictureQuestionKeepsItsPictureOnARepeat) {
  const Question& first = p.Keep(questions::ImageAbcd("fixture_pic1", "Who is this?", {"Abba", "Cher"}, 0));
  auto& c = p.Show<ImageABCDController>(first);
  auto picture = c.QuestionImage->texture;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(c.QuestionImage->object().rect.sizeDelta, engine::Vec2(16, 16));
  EXPECT_EQ(p.s().StateOf("ImageABCD/ImageQuestionPanel"), "fade-in");
  p.data().UnloadTexture("fixture_pic1");  // a reload would now decode a new picture
  // The second argument marks a repeat. The texture was unloaded just before, so keeping the same
  // picture and leaving the cache without it proves that no load took place.
  p.Show<ImageABCDController>(first, true);
  EXPECT_EQ(c.QuestionImage->texture, picture);
  EXPECT_FALSE(p.data().IsTextureLoaded("fixture_pic1"));
  // Not a repeat: the picture is loaded again; the next question's picture
  // replaces it and the previous one is released.
  p.Show<ImageABCDController>(first, false);
  EXPECT_NE(c.QuestionImage->texture, picture);
  EXPECT_TRUE(p.data().IsTextureLoaded("fixture_pic1"));
  p.Show<ImageABCDController>(p.Keep(questions::ImageAbcd("fixture_pic2", "And this?", {"A", "B", "C"}, 2)));
  EXPECT_FALSE(p.data().IsTextureLoaded("fixture_pic1"));
  EXPECT_TRUE(p.data().IsTextureLoaded("fixture_pic2"));
  // Once a question has been shown it is already the "previous" one, ready for comparison with the
  // next.
  EXPECT_EQ(c.PreviousQuestion()->properties.at("image"), Value(std::string("fixture_pic2")));
  c.HideAllElements();
  EXPECT_EQ(p.s().StateOf("ImageABCD/ImageQuestionPanel"), "fade-out");
  EXPECT_EQ(p.s().StateOf("ImageABCD/QuestionScrollView"), "fade-out");
}

TEST_F(ABCDTest, WithoutADriverNoVerdictSoundPlays) {
  auto& c = ShowText({"Abba", "Cher"}, 0);
  // The driver is taken away after the question is up, so the options are already built and only
  // the press runs without it.
  c.SetGameController(nullptr);
  p.s().Wait(0.6f);
  p.s().Sounds();
  ASSERT_TRUE(p.s().Tap(Id(c.AnswerButtonObjects()[0])));
  p.s().Wait(0.6f);
  // Covers both the tap and the 0.6 s after it, past the 0.5 s delay of a right answer, so a late
  // verdict would show up too.
  auto sounds = p.s().Sounds();
  EXPECT_FALSE(Has(sounds, "answer-correct"));
  EXPECT_TRUE(p.host().calls.empty());
}

TEST_F(ABCDTest, NumberKeysPressTheOptions) {
  auto& c = ShowText({"Abba", "Cher", "Queen", "Blur"}, 2);
  // No frame has run since Show, so the third option is not visible yet and its key must be
  // ignored.
  p.s().Key(engine::Key::Num3);  // still hidden: nothing happens
  EXPECT_TRUE(p.host().calls.empty());
  p.s().Wait(0.6f);
  // With four options there is no ninth to press, so the key has to pass without effect.
  p.s().Key(engine::Key::Num9);
  EXPECT_TRUE(p.host().calls.empty());
  // Keys count from one and options from zero: Num3 presses index 2, "Queen".
  p.s().Key(engine::Key::Num3);
  ASSERT_EQ(p.host().Count("answer"), 1);
  EXPECT_EQ(Get<std::string>(p.host().First("answer")->answer), "Queen");
  // The overlay now blocks every further key.
  p.s().Key(engine::Key::Num1);
  EXPECT_EQ(p.host().Count("answer"), 1);
  p.s().Wait(0.6f);
  EXPECT_EQ(p.host().Verdict(), "correct");
  (void)c;
}

}  // namespace
}  // namespace marrowlark::testing
