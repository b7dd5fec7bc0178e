// The true/false presenters: both buttons hidden and revealed 0.2 s and
// 0.3 s after the show, a boolean handed over, the verdict at the press,
// and the picture kept on a repeat.
#include <gtest/gtest.h>

#include "presenter_harness.h"
#include "src/presenters/true_false_button.h"

namespace marrowlark::testing {
namespace {

using questions::TrueFalse;

// The four text paths and the two button members reach the same panel, so the captions can be
// checked while both buttons are still hidden.
TEST(TrueFalsePresenter, ButtonsAreHiddenThenRevealedOneAfterTheOther) {
  PresenterScenario p;
  auto& c = p.Show<TextTrueFalseController>(p.Keep(TrueFalse("Cher was born in 1946.", true)));
  EXPECT_EQ(p.s().TextOf("TextTrueFalse/QuestionScrollView/Viewport/Content/QuestionText"), "Cher was born in 1946.");
  EXPECT_EQ(p.s().StateOf("TextTrueFalse/QuestionScrollView"), "fade-in");
  EXPECT_EQ(StateOf(c.TrueButton), "not-visible");
  EXPECT_EQ(StateOf(c.FalseButton), "not-visible");
  EXPECT_EQ(p.s().TextOf("TextTrueFalse/TrueButton"), "TRUE");
  EXPECT_EQ(p.s().TextOf("TextTrueFalse/FalseButton"), "FALSE");
  // The waits add up to 0.19 s, 0.21 s and 0.31 s. The first stops just short of the TRUE button's
  // reveal, the second lies between the two reveals, and the third is past both.
  p.s().Wait(0.19f);
  EXPECT_EQ(StateOf(c.TrueButton), "not-visible");
  p.s().Wait(0.02f);
  EXPECT_EQ(StateOf(c.TrueButton), "enlarge");
  EXPECT_EQ(StateOf(c.FalseButton), "not-visible");
  p.s().Wait(0.1f);
  EXPECT_EQ(StateOf(c.FalseButton), "enlarge");
  c.HideAllElements();
  EXPECT_EQ(StateOf(c.TrueButton), "shrink");
  EXPECT_EQ(StateOf(c.FalseButton), "shrink");
  EXPECT_EQ(p.s().StateOf("TextTrueFalse/QuestionScrollView"), "fade-out");
}

TEST(TrueFalsePresenter, TheButtonsValueIsHandedOverAndJudgedAtOnce) {
  // The handed value depends on the button alone, and the verdict is "correct" exactly when it
  // equals correctAnswer. With a correct answer of false, FalseButton hands over false and is
  // right, while TrueButton hands over true and is wrong.
  struct Case {
    bool correctAnswer;
    const char* button;
    bool handed;
    const char* verdict;
  };
  const Case cases[] = {
      {true, "TrueButton", true, "correct"},
      {true, "FalseButton", false, "wrong"},
      {false, "TrueButton", true, "wrong"},
      {false, "FalseButton", false, "correct"},
  };
  for (const char* panel : {"TextTrueFalse", "ImageTrueFalse"}) {
    PresenterScenario p;
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(panel) + " " + k.button + (k.correctAnswer ? " / true" : " / false"));
      // One scenario serves all four cases of a panel, so the calls recorded by the previous case
      // must go before this one is counted.
      p.host().Clear();
      // The previous case's press left the overlay raised, and it would block this case's tap.
      p.host().overlay->SetActive(false);
      // The question's own type picks the controller below, while the tap uses the panel's name.
      // The two must agree for the tap to find its button.
      const Question& q = p.Keep(TrueFalse("A statement.", k.correctAnswer, panel == std::string("ImageTrueFalse") ? "fixture_pic1" : ""));
      if (q.type == "image")
        p.Show<ImageTrueFalseController>(q);
      else
        p.Show<TextTrueFalseController>(q);
      // By 0.4 s both buttons are revealed and take presses.
      p.s().Wait(0.4f);
      // Takes out the sounds made so far, so that the check after the tap sees those of the press
      // alone.
      p.s().Sounds();
      ASSERT_TRUE(p.s().Tap(std::string(panel) + "/" + k.button));
      // The order is part of the check. It also makes the indexes 0 (answer) and 2 (verdict) below
      // valid, because a mismatch ends the test here.
      ASSERT_EQ(p.host().Kinds(), (std::vector<std::string>{"answer", "disable", k.verdict}));
      ASSERT_TRUE(Is<bool>(p.host().calls[0].answer)) << "a boolean, not a text";
      EXPECT_EQ(Get<bool>(p.host().calls[0].answer), k.handed);
      // Equal times show that no delay lies between the answer and its verdict.
      EXPECT_EQ(p.host().calls[2].time, p.host().calls[0].time);
      EXPECT_TRUE(p.host().calls[2].parameters.empty());
      EXPECT_TRUE(Has(p.s().Sounds(), k.verdict == std::string("correct") ? "answer-correct" : "answer-wrong"));
      EXPECT_TRUE(p.s().Active("UntouchableOverlay"));
    }
  }
}

TEST(TrueFalsePresenter, ThePictureIsKeptOnARepeat) {
  PresenterScenario p;
  const Question& q = p.Keep(TrueFalse("This singer sang with Queen.", false, "fixture_pic3"));
  auto& c = p.Show<ImageTrueFalseController>(q);
  auto picture = c.QuestionImage->texture;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(p.s().StateOf("ImageTrueFalse/ImageQuestionPanel"), "fade-in");
  // With the picture unloaded, a repeat that fetched it again would leave it loaded and fail the
  // check below.
  p.data().UnloadTexture("fixture_pic3");
  // The second argument marks this show as a repeat. The reference c stays in use after each later
  // show, so the panel's controller has to be the same object throughout.
  p.Show<ImageTrueFalseController>(q, true);
  EXPECT_EQ(c.QuestionImage->texture, picture);
  EXPECT_FALSE(p.data().IsTextureLoaded("fixture_pic3"));
  // Both buttons are reset for the retry.
  EXPECT_EQ(StateOf(c.TrueButton), "not-visible");
  // The statement is false, so FalseButton must still be the right one after the reset.
  EXPECT_TRUE(c.FalseButton->GetComponent<TrueFalseButton>()->IsCorrect());
  EXPECT_FALSE(c.TrueButton->GetComponent<TrueFalseButton>()->IsCorrect());
  p.Show<ImageTrueFalseController>(p.Keep(TrueFalse("Next.", true, "fixture_pic4")));
  // A show that is not a repeat does load and set its own picture.
  EXPECT_NE(c.QuestionImage->texture, picture);
  EXPECT_TRUE(p.data().IsTextureLoaded("fixture_pic4"));
  // Once a show is done, the question just shown already counts as the previous one. Its uuid is
  // "tf-" followed by the text.
  EXPECT_EQ(c.PreviousQuestion()->uuid, "tf-Next.");
  c.HideAllElements();
  EXPECT_EQ(p.s().StateOf("ImageTrueFalse/ImageQuestionPanel"), "fade-out");
}

// The statement is false, so F is the right key. One press comes before the reveal, one after it
// and one after the answer, and only the middle one may count.
TEST(TrueFalsePresenter, KeysTAndFPressTheButtons) {
  PresenterScenario p;
  p.Show<TextTrueFalseController>(p.Keep(TrueFalse("A statement.", false)));
  p.s().Key(engine::Key::F);  // not revealed yet
  EXPECT_TRUE(p.host().calls.empty());
  p.s().Wait(0.4f);
  p.s().Key(engine::Key::F);
  ASSERT_EQ(p.host().Verdict(), "correct");
  EXPECT_FALSE(Get<bool>(p.host().First("answer")->answer));
  p.s().Key(engine::Key::T);  // blocked by the raised overlay
  EXPECT_EQ(p.host().Count("answer"), 1);
}

TEST(TrueFalsePresenter, WithoutADriverNoSoundPlays) {
  PresenterScenario p;
  auto& c = p.Show<TextTrueFalseController>(p.Keep(TrueFalse("A statement.", true)));
  // The game controller is taken away after the show but before the reveal, so the press finds
  // nobody to report to.
  c.SetGameController(nullptr);
  p.s().Wait(0.4f);
  p.s().Sounds();
  // The tap itself must succeed, or the silence checked below would prove nothing.
  ASSERT_TRUE(p.s().Tap("TextTrueFalse/TrueButton"));
  EXPECT_FALSE(Has(p.s().Sounds(), "answer-correct"));
  EXPECT_TRUE(p.host().calls.empty());
}

}  // namespace
}  // namespace marrowlark::testing
