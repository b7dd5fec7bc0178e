// The typed-answer presenters: the hint shake timer, the picture presenter
// in the fixed and mixed rounds (retry hint, kept picture) and in a picture
// level (completed questions, verdicts that keep the board usable, notices
// and browsing), and the hint menu's prices.
#include <gtest/gtest.h>

#include "presenter_harness.h"
#include "src/presenters/answer_keyboard_controller.h"
#include "src/presenters/game_use_guess_hint_controller.h"
#include "src/presenters/keyboard_answer_button.h"
#include "src/presenters/keyboard_available_button.h"
#include "src/presenters/single_round_navigation.h"

namespace marrowlark::testing {
namespace {

using questions::Guess;

KeyboardAnswerButton* Slot(engine::Object* o) { return o->GetComponent<KeyboardAnswerButton>(); }
KeyboardAvailableButton* Key(engine::Object* o) { return o->GetComponent<KeyboardAvailableButton>(); }
std::string Id(const engine::Object* o) { return "#" + std::to_string(o->id); }

// Counts over the animator's whole log, so the number adds up from the start of the scenario. The
// current state alone could not tell a second shake from the first.
int Shakes(engine::Object* hint) {
  const auto& log = hint->GetComponent<engine::Animator>()->playLog();
  return int(std::count(log.begin(), log.end(), "rotate-shake"));
}

// Looks each key up after the tap before it, so the search sees the keyboard as it then stands. It
// returns void because the ASSERT macros need that; a failure here ends this helper but not the
// test that called it.
void TypeAll(PresenterScenario& p, AnswerKeyboardController& k, const std::string& s) {
  for (char c : s) {
    KeyboardAvailableButton* key = k.GetAvailableButtonForChar(c);
    ASSERT_NE(key, nullptr) << c;
    ASSERT_TRUE(p.s().Tap(Id(key->gameObject())));
  }
}

// Nine credits without an advert are too few and ten are enough, while a loaded advert makes up
// for having no credits at all.
TEST(GuessHintTimer, ShakesOnlyWhenThePlayerCanAffordHelp) {
  struct Case {
    int credits;
    ScriptedAds::OnLoad advert;
    bool shakes;
  };
  for (Case c : {Case{9, ScriptedAds::OnLoad::Fail, false}, Case{10, ScriptedAds::OnLoad::Fail, true},
                 Case{0, ScriptedAds::OnLoad::Succeed, true}}) {
    SCOPED_TRACE(std::to_string(c.credits) + (c.advert == ScriptedAds::OnLoad::Succeed ? " with advert" : ""));
    // Each case gets its own scenario, since the outcome of loading an advert is fixed when the
    // scenario is built.
    PresenterScenario p(1, c.advert);
    p.s().Wait(0.2f);
    p.data().credits = c.credits;
    auto& g = p.Show<TextGuessController>(p.Keep(Guess("Spell it.", "CHER")));
    // The waits add up to 19.9, 20.1, 29.9 and 30.1 s after the show. They pin the first shake to
    // 20 s and the second to 10 s after it.
    p.s().Wait(19.9f);
    EXPECT_EQ(Shakes(g.HintButton), 0);
    p.s().Wait(0.2f);
    EXPECT_EQ(Shakes(g.HintButton), c.shakes ? 1 : 0);
    p.s().Wait(9.8f);
    EXPECT_EQ(Shakes(g.HintButton), c.shakes ? 1 : 0);
    p.s().Wait(0.2f);
    EXPECT_EQ(Shakes(g.HintButton), c.shakes ? 2 : 0);
    if (!c.shakes) {
      // A stopped count is held as a very large time instead of a flag, which is why it is tested
      // with "at least".
      EXPECT_GE(g.TimeToHintMovement(), GuessController::kHintTimerOff);
      // A press of the hint control starts the count, also when it was off.
      ASSERT_TRUE(p.s().Tap("TextGuess/HintButton"));
      EXPECT_NEAR(g.TimeToHintMovement(), 20, 0.05);
      PopupInterfaceController::Find()->Close();
      p.s().Wait(20.1f);
      // The player still has nine credits and no advert, yet the count started by the press ends
      // in a shake. As the total before was 0, this is the only one.
      EXPECT_EQ(Shakes(g.HintButton), 1);
    }
  }
}

TEST(GuessHintTimer, APressRestartsTheCountAndTheImagePresenterShakesToo) {
  PresenterScenario p;
  p.data().credits = 50;
  // The 50 credits rule out a missing shake for lack of means, so only the restarted count can
  // explain one that stays away.
  auto& g = p.Show<ImageGuessController>(p.Keep(Guess("Who?", "CHER", "fixture_pic2")));
  p.s().Wait(15);
  ASSERT_TRUE(p.s().Tap("ImageGuess/HintButton"));
  PopupInterfaceController::Find()->Close();
  // This reaches 34.8 s after the show but just 19.8 s after the press. Without a restart the hint
  // would have shaken at 20 s; the next wait passes 20 s counted from the press.
  p.s().Wait(19.8f);
  EXPECT_EQ(Shakes(g.HintButton), 0);
  p.s().Wait(0.3f);
  EXPECT_EQ(Shakes(g.HintButton), 1);
  // Hiding the elements must also stop the count, or the hint control would go on shaking after
  // the question has left.
  g.HideAllElements();
  EXPECT_GE(g.TimeToHintMovement(), GuessController::kHintTimerOff);
}

TEST(GuessHintMenu, BothHintsAreFreeInTheGuessWindowColour) {
  PresenterScenario p;
  p.Show<TextGuessController>(p.Keep(Guess("Spell it.", "CHER")));
  p.s().Wait(0.5f);
  p.s().Sounds();
  ASSERT_TRUE(p.s().Tap("TextGuess/HintButton"));
  EXPECT_TRUE(Has(p.s().Sounds(), "menu-click"));
  auto* popup = PopupInterfaceController::Find();
  ASSERT_TRUE(popup->IsOpen());
  // The popup window serves several contents, so the menu is asked for by its type and checked for
  // null before its fields are read.
  auto* menu = popup->GetContentController<Game_UseGuessHintController>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->RemoveUselessPriceText->text, "Free");
  EXPECT_EQ(menu->FillInPriceText->text, "Free");
  // A free hint shows the word alone, so the icon next to the price is switched off as well.
  EXPECT_FALSE(menu->RemoveUselessPriceIcon->activeSelf());
  EXPECT_FALSE(menu->FillInPriceIcon->activeSelf());
  EXPECT_EQ(popup->PopupWindow->GetComponent<engine::Image>()->color, PopupInterfaceController::kGuessWindowColor);
  EXPECT_TRUE(popup->ActionButton1->gameObject()->activeInHierarchy());
  EXPECT_EQ(engine::VisibleText(*popup->ActionButton1->gameObject()), "CLOSE");
}

// Shows picture questions to one scenario and reaches the keyboard through the presenter on every
// call, so no reference to it is kept between showings.
class ImageGuessTest : public ::testing::Test {
 protected:
  PresenterScenario p;
  ImageGuessController& g() { return p.presenter<ImageGuessController>(); }
  AnswerKeyboardController& k() { return *g().keyboardController; }
  ImageGuessController& Show(const Question& q, bool repeat = false) {
    p.host().Clear();
    p.host().overlay->SetActive(false);
    p.Show<ImageGuessController>(q, repeat);
    // Leaves time for the reveal to finish, so the tests find the controls in their settled states
    // and can tap them.
    p.s().Wait(2);
    return g();
  }
};

TEST_F(ImageGuessTest, OutsideAPictureLevelAWrongAnswerAsksForARetryOnTheFirstShowingOnly) {
  const Question& q = p.Keep(Guess("Who is this?", "CHER", "fixture_pic1"));
  for (bool repeat : {false, true}) {
    SCOPED_TRACE(repeat ? "repeat" : "first");
    Show(q, repeat);
    EXPECT_EQ(g().AnswerTrials(), repeat ? 0 : 1);
    EXPECT_EQ(p.s().TextOf("ImageGuess/QuestionScrollView"), "Who is this?");
    EXPECT_EQ(StateOf(g().SkipButton), "enlarge");
    EXPECT_EQ(StateOf(g().HintButton), "enlarge");
    EXPECT_FALSE(g().NextButton->activeSelf());
    EXPECT_FALSE(g().PreviousButton->activeSelf());
    EXPECT_EQ(k().GetGameMode(), GameMode::MIXED_ROUND);
    TypeAll(p, k(), "CHE");
    // "CHE" fills three slots rightly, so the fourth letter must be one that the answer lacks. The
    // loop looks for a key that can still be pressed and whose letter does not occur in "CHER".
    KeyboardAvailableButton* surplus = nullptr;
    for (engine::Object* o : k().AvailableButtonObjects())
      if (Key(o)->IsPressable() && std::string("CHER").find(Key(o)->GetLetter()) == std::string::npos) surplus = Key(o);
    ASSERT_NE(surplus, nullptr);
    ASSERT_TRUE(p.s().Tap(Id(surplus->gameObject())));
    EXPECT_EQ(p.host().Kinds(), (std::vector<std::string>{"answer", "disable"}));
    // The slots with the right letters C, H and E are marked wrong too. Outside a picture level
    // the marks tell the player that the answer failed, not which letter did.
    for (engine::Object* o : k().AnswerButtonObjects()) EXPECT_EQ(StateOf(Slot(o)->Button), "mark-wrong");
    p.s().Wait(0.7f);
    // The answer and the disabling come with the last letter, the verdict only after the marks
    // have run, hence the wait before this check.
    ASSERT_EQ(p.host().Verdict(), "wrong");
    EXPECT_EQ(p.host().First("wrong")->parameters, repeat ? std::vector<std::string>{}
                                                          : std::vector<std::string>{"try_again"});
  }
}

TEST_F(ImageGuessTest, ThePictureIsKeptOnARepeatAndReleasedForTheNextQuestion) {
  const Question& q = p.Keep(Guess("Who is this?", "CHER", "fixture_pic1"));
  Show(q);
  auto picture = g().QuestionImage->texture;
  ASSERT_NE(picture, nullptr);
  // Unloading behind the presenter's back shows where a repeat takes its picture from. It must
  // still show the same texture, and the name must stay unloaded, so nothing was fetched again.
  p.data().UnloadTexture("fixture_pic1");
  Show(q, true);
  EXPECT_EQ(g().QuestionImage->texture, picture);
  EXPECT_FALSE(p.data().IsTextureLoaded("fixture_pic1"));
  // A first showing again, so that the next call tests the normal change from one question to
  // another, in which the old picture is released and the new one loaded.
  Show(q, false);
  Show(p.Keep(Guess("And this?", "ABBA", "fixture_pic2")));
  EXPECT_FALSE(p.data().IsTextureLoaded("fixture_pic1"));
  EXPECT_TRUE(p.data().IsTextureLoaded("fixture_pic2"));
}

TEST_F(ImageGuessTest, ARightAnswerOutsideAPictureLevelIsReportedAfterTheMarks) {
  Show(p.Keep(Guess("Who is this?", "CHER", "fixture_pic1")));
  TypeAll(p, k(), "CHER");
  const double completed = p.app().time();
  p.s().Wait(0.65f);
  ASSERT_EQ(p.host().Verdict(), "correct");
  // Each of the four slots adds 0.05 s and a pause of 0.4 s follows, so the verdict is due 0.6 s
  // after the last letter. The wait of 0.65 s ends just beyond that.
  EXPECT_NEAR(p.host().First("correct")->time - completed, 4 * 0.05 + 0.4, 0.03);
  EXPECT_EQ(p.host().Kinds(), (std::vector<std::string>{"answer", "disable", "correct"}));
  EXPECT_NE(StateOf(g().CorrectImage->gameObject()), "stamp");
}

// Sets the mode on the host before anything is shown, so every question of these tests starts in a
// picture level. Show clears the recorded calls but leaves the mode alone.
class PictureLevelTest : public ImageGuessTest {
 protected:
  void SetUp() override { p.host().mode = GameMode::SINGLE_ROUND; }
};

TEST_F(PictureLevelTest, ACompletedQuestionShowsItsAnswerAStampAndNoKeys) {
  const Question& q = p.Keep(Guess("Who is this?", "TOM JONES", "fixture_pic3", "pic-tom"));
  // The solved state is stored under the question's uuid, so it must be the one given to the
  // record above, and it must be set before the show.
  p.data().CompleteSingleQuestion("pic-tom");
  Show(q);
  EXPECT_EQ(StateOf(g().CorrectImage->gameObject()), "visible");
  EXPECT_EQ(StateOf(g().ResetButton), "enlarge");
  EXPECT_EQ(StateOf(g().SkipButton), "enlarge");
  EXPECT_EQ(StateOf(g().HintButton), "not-visible");
  EXPECT_TRUE(g().NextButton->activeSelf());
  EXPECT_TRUE(g().PreviousButton->activeSelf());
  EXPECT_FALSE(g().StarsReceivedButton->activeSelf());
  EXPECT_FALSE(g().ContentUnlockedButton->activeSelf());
  EXPECT_EQ(k().GetGameMode(), GameMode::SINGLE_ROUND);
  EXPECT_TRUE(k().IsCompleted());
  EXPECT_EQ(k().TypedAnswer(), "TOM JONES");
  for (engine::Object* o : k().AnswerButtonObjects()) {
    EXPECT_FALSE(Slot(o)->IsPressable());
    EXPECT_EQ(StateOf(Slot(o)->Button), "set-correct");
  }
  for (engine::Object* o : k().AvailableButtonObjects()) EXPECT_EQ(StateOf(o), "not-visible");
  // Key presses do nothing.
  p.s().Key(engine::Key::T);
  EXPECT_EQ(k().TypedAnswer(), "TOM JONES");
  EXPECT_TRUE(p.host().calls.empty());
  // Confirming the skip of a solved question judges nothing again.
  k().CheckAnswer(true);
  EXPECT_TRUE(p.host().calls.empty());
  // The picture alone is the question.
  EXPECT_FALSE(p.s().Active("ImageGuess/QuestionScrollView"));
  g().HideAllElements();
  EXPECT_EQ(StateOf(g().ResetButton), "shrink");
  EXPECT_EQ(StateOf(g().SkipButton), "enlarge") << "the picture presenter leaves its skip control";
}

TEST_F(PictureLevelTest, AWrongAnswerFlashesThePlayersLettersAndKeepsTheBoardUsable) {
  Show(p.Keep(Guess("Who?", "ABBA", "fixture_pic1", "pic-abba")));
  k().FillInSomeLetters();  // one letter locked
  // Drops whatever the hint reported, so that the list checked below holds only what the finished
  // answer causes.
  p.host().Clear();
  engine::Object* locked = nullptr;
  for (engine::Object* o : k().AnswerButtonObjects())
    if (!Slot(o)->IsPressable()) locked = o;
  ASSERT_NE(locked, nullptr);
  // Fill the rest with wrong letters.
  while (!k().IsAnswerComplete()) {
    // A letter that is neither A nor B is wrong in every slot of "ABBA", whichever slot the hint
    // locked. If no such key is left, the ASSERT ends the test instead of letting the loop run
    // forever.
    KeyboardAvailableButton* any = nullptr;
    for (engine::Object* o : k().AvailableButtonObjects())
      if (Key(o)->IsPressable() && Key(o)->GetLetter() != "A" && Key(o)->GetLetter() != "B") any = Key(o);
    ASSERT_NE(any, nullptr);
    ASSERT_TRUE(p.s().Tap(Id(any->gameObject())));
  }
  EXPECT_EQ(p.host().Kinds(), (std::vector<std::string>{"answer"})) << "no buttons disabled in a picture level";
  for (engine::Object* o : k().AnswerButtonObjects())
    EXPECT_EQ(StateOf(Slot(o)->Button), o == locked ? "set-correct" : "flash-wrong");
  p.s().Wait(0.7f);
  EXPECT_EQ(p.host().Verdict(), "wrong");
  // The board stays in play here: no "disable" was reported, so the host never raised its overlay
  // and the slots can be tapped.
  EXPECT_FALSE(p.s().Active("UntouchableOverlay"));
  // The player mends a letter.
  engine::Object* first = nullptr;
  // Finds the first slot that the player filled. The locked one is left out, because a letter
  // given by the hint cannot be taken back.
  for (engine::Object* o : k().AnswerButtonObjects())
    if (o != locked) first = first ? first : o;
  ASSERT_TRUE(p.s().Tap(Id(Slot(first)->Button)));
  EXPECT_EQ(Slot(first)->GetText(), "");
}

TEST_F(PictureLevelTest, ARightAnswerStampsThePictureHidesTheKeysAndShowsANotice) {
  struct Case {
    Value result;
    Value stars;
    const char* notice;
  };
  for (Case c : {Case{Value(std::string("LEVEL_UNLOCKED")), Value(true), "ContentUnlockedButton"},
                 Case{Value(), Value(true), "StarsReceivedButton"}, Case{Value(), Value(false), ""}}) {
    SCOPED_TRACE(c.notice);
    // Both properties are emptied before the show, since a notice also appears at the show when
    // they are already set, and the values of the case before would bring it up too early.
    p.data().setProperty("game_result", Value());
    p.data().setProperty("game_stars_received", Value());
    const Question& q = p.Keep(Guess("Who?", "CHER", "fixture_pic2", std::string("pic-") + c.notice));
    Show(q);
    EXPECT_EQ(StateOf(g().HintButton), "enlarge");
    // Sets the properties only while the verdict is being reported, as a round would. The notice
    // can therefore come only from a presenter that reads them after the report.
    p.host().onCorrect = [&] {
      p.data().setProperty("game_result", c.result);
      p.data().setProperty("game_stars_received", c.stars);
    };
    TypeAll(p, k(), "CHER");
    const double completed = p.app().time();
    EXPECT_EQ(p.host().Count("disable"), 0);
    p.s().Wait(0.21f);
    // The keys and the hint control leave at about 0.2 s, while the verdict is still 0.4 s away.
    for (engine::Object* o : k().AvailableButtonObjects()) EXPECT_EQ(StateOf(o), "shrink");
    EXPECT_EQ(StateOf(g().HintButton), "shrink");
    EXPECT_GE(g().TimeToHintMovement(), GuessController::kHintTimerOff);
    p.s().Wait(0.45f);
    ASSERT_EQ(p.host().Verdict(), "correct");
    EXPECT_NEAR(p.host().First("correct")->time - completed, 0.6, 0.03);
    EXPECT_EQ(StateOf(g().CorrectImage->gameObject()), "stamp");
    EXPECT_EQ(StateOf(g().ResetButton), "enlarge");
    EXPECT_EQ(StateOf(g().SkipButton), "enlarge");
    // An unlocked level goes before stars: in the first case both properties are set and only this
    // notice may show.
    EXPECT_EQ(g().ContentUnlockedButton->activeSelf(), c.notice == std::string("ContentUnlockedButton"));
    EXPECT_EQ(g().StarsReceivedButton->activeSelf(), c.notice == std::string("StarsReceivedButton"));
    // The function refers to this pass's case by reference, so it must not outlive the pass.
    p.host().onCorrect = nullptr;
  }
}

TEST_F(PictureLevelTest, NoticesShowAtTheShowAndLeaveWhenTapped) {
  struct Case {
    Value result;
    Value stars;
    const char* notice;
  };
  // Once the unlocking is marked as notified, the same stars bring the stars notice instead. The
  // last case gives no result at all and ends the same way.
  for (Case c : {Case{Value(std::string("LEVEL_UNLOCKED")), Value(true), "ContentUnlockedButton"},
                 Case{Value(std::string("LEVEL_UNLOCKED_NOTIFIED")), Value(true), "StarsReceivedButton"},
                 Case{Value(), Value(true), "StarsReceivedButton"}}) {
    SCOPED_TRACE(c.notice);
    p.data().setProperty("game_result", c.result);
    p.data().setProperty("game_stars_received", c.stars);
    Show(p.Keep(Guess("Who?", "CHER", "fixture_pic2")));
    const std::string path = std::string("ImageGuess/") + c.notice;
    EXPECT_TRUE(p.s().Active(path));
    EXPECT_EQ(p.s().StateOf(path), "enlarge");
    ASSERT_TRUE(p.s().Tap(path));
    EXPECT_EQ(p.host().Kinds(), (std::vector<std::string>{"menu"}));
  }
  // Absent properties: no notice.
  p.data().setProperty("game_result", Value());
  p.data().setProperty("game_stars_received", Value());
  Show(p.Keep(Guess("Who?", "CHER", "fixture_pic2")));
  EXPECT_FALSE(p.s().Active("ImageGuess/ContentUnlockedButton"));
  EXPECT_FALSE(p.s().Active("ImageGuess/StarsReceivedButton"));
}

// Records the browsing asked of the single round.
class BrowsingProbe : public engine::Behaviour<BrowsingProbe>, public SingleRoundNavigation {
 public:
  // One list for all three requests, so a test can check their order as well as their number.
  std::vector<std::string> calls;
  void NextQuestion() override { calls.push_back("next"); }
  void PreviousQuestion() override { calls.push_back("previous"); }
  void ResetQuestion() override { calls.push_back("reset"); }
};

TEST_F(PictureLevelTest, BrowsingButtonsAskTheSingleRoundOnlyInAPictureLevel) {
  // Sits on the same object as the recording host, where the keyboard's browsing requests reach
  // it.
  auto* probe = p.host().object().AddComponent<BrowsingProbe>();
  const Question& q = p.Keep(Guess("Who?", "CHER", "fixture_pic2", "pic-browse"));
  // The question is solved beforehand because the reset control is on show for a completed
  // question, and the test has to tap it.
  p.data().CompleteSingleQuestion("pic-browse");
  Show(q);
  p.s().Sounds();
  ASSERT_TRUE(p.s().Tap("ImageGuess/NextButton"));
  ASSERT_TRUE(p.s().Tap("ImageGuess/PreviousButton"));
  ASSERT_TRUE(p.s().Tap("ImageGuess/ResetButton"));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"next", "previous", "reset"}));
  auto sounds = p.s().Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "menu-click"), 3);
  // In another mode the keyboard's buttons only click.
  k().SetGameMode(GameMode::FIXED_ROUND);
  k().OnClickNext();
  k().OnClickPrevious();
  k().OnClickReset();
  EXPECT_EQ(probe->calls.size(), 3u);
}

// In the other rounds a change of question releases the old picture. Here the player can go back
// and forth, so both must still be loaded.
TEST_F(PictureLevelTest, PicturesStayLoadedWhileTheLevelIsBrowsed) {
  Show(p.Keep(Guess("Who?", "CHER", "fixture_pic5")));
  Show(p.Keep(Guess("Who?", "ABBA", "fixture_pic6")));
  EXPECT_TRUE(p.data().IsTextureLoaded("fixture_pic5"));
  EXPECT_TRUE(p.data().IsTextureLoaded("fixture_pic6"));
}

}  // namespace
}  // namespace marrowlark::testing
