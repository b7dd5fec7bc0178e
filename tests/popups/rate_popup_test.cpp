// The rate prompt: its schedule kept in the player's data, each answer with
// its link, counter and event, and the feedback popup.
#include <gtest/gtest.h>

#include "popup_test_scene.h"
#include "src/popups/game_rate_popup.h"
#include "src/services/game_config.h"

namespace marrowlark {
namespace {

using testing::PopupSceneTest;

// The configured links (read while the game runs).
std::string StoreLink() { return GameConfig::Get().links.storePage; }
std::string MailLink() { return GameConfig::Get().links.feedbackMail; }

// Fixture for the rate prompt and the feedback popup. It adds the rate controller and a few
// shorthands to the shared popup scene, and the parameterised suites below build on it.
class RatePopupTest : public PopupSceneTest {
 protected:
  // The base SetUp must run first: it provides the popup and analytics that the next lines use.
  // The rate controller is a component on the same object as the popup.
  void SetUp() override {
    PopupSceneTest::SetUp();
    rate = popup->object().GetComponent<RatePopupController>();
    ASSERT_NE(rate, nullptr);
    // Tests compare the whole event list, so anything logged during start-up has to go before they
    // begin.
    analytics->Clear();
  }
  // One opportunity: the main menu queues the prompt; it runs next frame.
  void Opportunity() {
    // Queueing and showing are separate steps, hence the frame in between. The queue must be empty
    // afterwards whether or not the popup opened, because a skipped opportunity is used up as
    // well.
    rate->QueueShowing();
    game.Frame();
    EXPECT_FALSE(rate->IsQueued());
  }
  // Taps a button inside the content now showing. A failed ASSERT leaves only this helper, so the
  // test itself runs on and the button's name in the message tells which answer was missing.
  void Answer(const std::string& button) {
    ASSERT_TRUE(game.Tap(ContentPart(button))) << button;
  }
  // Reads the live value. Tests pair it with Saved() to prove that a change was also written to
  // storage.
  int Counter() const { return data->showRatePopupCounter; }

  RatePopupController* rate = nullptr;
};

// The counter holds how many opportunities are still to be skipped. At 0 the prompt shows and the
// counter goes to 2; the next two opportunities count 2 to 1 and 1 to 0 without showing; the one
// after that finds 0 and shows again.
TEST_F(RatePopupTest, ANewPlayerIsAskedAtOnceThenAtEveryThirdOpportunity) {
  ASSERT_EQ(Counter(), 0);
  Opportunity();
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_EQ(ContentName(), "RatePopup");
  EXPECT_EQ(WindowColor(), engine::Color::White());
  EXPECT_FALSE(popup->IsOverlayClosing());
  EXPECT_FALSE(popup->CloseButton->activeSelf());
  // The counter is reset by showing the prompt, not by answering it, so leaving with Escape still
  // costs the player two skipped opportunities.
  EXPECT_EQ(Counter(), 2);
  EXPECT_EQ(Saved().showRatePopupCounter, 2);

  // Escape leaves the first step without an answer.
  game.Escape();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_TRUE(analytics->events.empty());

  // Each silent opportunity must be saved too, or a restart would set the countdown back.
  for (int expected : {1, 0}) {
    Opportunity();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Counter(), expected);
    EXPECT_EQ(Saved().showRatePopupCounter, expected);
  }
  Opportunity();
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(Counter(), 2);
}

// A counter of -1 marks the prompt as stopped. Four rounds are one more than the normal cycle of
// three, so a counter that still moved would show up. Show() is also called directly, to prove
// that the refusal does not depend on the queue.
TEST_F(RatePopupTest, NeverAgainMeansNever) {
  data->showRatePopupCounter = -1;
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(rate->Show());
    Opportunity();
  }
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(Counter(), -1);
}

TEST_F(RatePopupTest, TheFirstStepCannotBeTappedAwayButTheSecondCan) {
  Opportunity();
  // This point lies on the overlay outside the window. The same tap is used on both steps, so the
  // differing result comes from the step and not from the place tapped.
  game.driver().TapAt({360, 40});
  EXPECT_TRUE(popup->IsOpen()) << "no overlay closing on the question";
  Answer("LikeYesButton");
  EXPECT_EQ(ContentName(), "RatePopupLikeYes");
  EXPECT_TRUE(popup->IsOverlayClosing());
  game.driver().TapAt({360, 40});
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_TRUE(analytics->events.empty()) << "closed without an answer";
  // Still the value set when the prompt appeared: liking the game changes nothing until a second
  // answer is given.
  EXPECT_EQ(Counter(), 2);
}

// One path through both steps of the prompt, with everything it should leave behind.
struct AnswerCase {
  const char* name;
  const char* firstStep;   // the button of the first step
  const char* secondStep;  // the content of the second step
  const char* answer;      // the button of the second step
  // Expected counter after the answer: -1 for never asking again, 2 for asking again after two
  // skipped opportunities.
  int counter;
  const char* link;        // "" none, "store", "mail"
  const char* logged;
};

// Takes the scene and helpers from the fixture and GetParam() from gtest's interface.
class RateAnswerTest : public RatePopupTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RateAnswerTest, EachAnswerHasItsEffectCounterAndEvent) {
  const AnswerCase& c = GetParam();
  // Distinct balances, so that swapped credits and diamonds in the event would be noticed.
  data->credits = 310;
  data->diamonds = 2;
  Opportunity();
  // Sounds() returns what was played since the last call and empties the list. This call drops
  // earlier sounds so that the next check sees the answer's click alone.
  game.Sounds();
  Answer(c.firstStep);
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-click"});
  ASSERT_EQ(ContentName(), c.secondStep);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(WindowColor(), engine::Color::White());
  EXPECT_TRUE(analytics->events.empty()) << "the first answer is not logged";
  // Looks the content up by type. The second step must point back to the same controller that
  // showed the first, since that one owns the counter.
  auto* step = popup->GetContentController<Game_RatePopup>();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->GetRatePopupController(), rate);

  Answer(c.answer);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(game.Sounds(), (std::vector<std::string>{"menu-click", "menu-click"})) << "the answer's and Close's";
  EXPECT_EQ(Counter(), c.counter);
  EXPECT_EQ(Saved().showRatePopupCounter, c.counter);

  // Stays empty for answers without a link, so the comparison below also proves that those open
  // nothing. The std::string wrappers compare the text; two const char pointers would compare
  // addresses.
  std::vector<std::string> links;
  if (std::string(c.link) == "store") links = {StoreLink()};
  if (std::string(c.link) == "mail") links = {MailLink()};
  EXPECT_EQ(game.Links(), links);

  ASSERT_EQ(analytics->Names(), std::vector<std::string>{"rate_popup"});
  const auto& e = analytics->events.back();
  // The keys are compared as an ordered list, so an added, missing or reordered parameter fails.
  EXPECT_EQ(e.Keys(), (std::vector<std::string>{"rate_answer", "credits", "diamonds"}));
  EXPECT_EQ(e.String("rate_answer"), c.logged);
  EXPECT_EQ(e.Int("credits"), 310);
  EXPECT_EQ(e.Int("diamonds"), 2);
}

// The three answers after a yes differ in their counter: only "later" keeps the prompt alive. Both
// answers after a no expect -1, because the first step has already stored it. The lambda makes
// each row's name part of the test name.
INSTANTIATE_TEST_SUITE_P(
    Answers, RateAnswerTest,
    ::testing::Values(
        AnswerCase{"RateNow", "LikeYesButton", "RatePopupLikeYes", "RateYesButton", -1, "store", "like_yes_rate_yes"},
        AnswerCase{"RateLater", "LikeYesButton", "RatePopupLikeYes", "RateLaterButton", 2, "", "like_yes_rate_later"},
        AnswerCase{"RateNever", "LikeYesButton", "RatePopupLikeYes", "RateNeverButton", -1, "",
                   "like_yes_rate_never"},
        AnswerCase{"Feedback", "LikeNoButton", "RatePopupLikeNo", "SendFeedbackButton", -1, "mail",
                   "like_no_feedback"},
        AnswerCase{"NoThanks", "LikeNoButton", "RatePopupLikeNo", "CloseButton", -1, "", "like_no_close"}),
    [](const auto& info) { return std::string(info.param.name); });

// Saying no is final on the first step. Escape then skips the second step, and the next
// opportunity must stay silent although no event or link was ever produced.
TEST_F(RatePopupTest, NotLikingTheGameStopsThePromptAtOnce) {
  Opportunity();
  Answer("LikeNoButton");
  EXPECT_EQ(Counter(), -1) << "before any second answer";
  EXPECT_EQ(Saved().showRatePopupCounter, -1);
  game.Escape();
  Opportunity();
  EXPECT_FALSE(popup->IsOpen());
}

TEST_F(RatePopupTest, TheFeedbackLinkIsAMailDraftWithTheGamesSubject) {
  // rfind with position 0 can match only at the start of the string, so a result of 0 means the
  // link begins with the prefix.
  EXPECT_EQ(MailLink().rfind("mailto:", 0), 0u);
  EXPECT_NE(MailLink().find("subject=Feedback:%20Marrowlark"), std::string::npos);
  EXPECT_EQ(MailLink().find(' '), std::string::npos) << "spaces written as %20";
}

// ---- The feedback popup ----------------------------------------------------------

TEST_F(RatePopupTest, TheFeedbackButtonOpensTheFeedbackPopup) {
  ASSERT_TRUE(game.Tap("Screen/FeedbackButton"));
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-click"});
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_EQ(ContentName(), "LeaveFeedback");
  EXPECT_EQ(WindowColor(), engine::Color::White());
  engine::Object& close = *popup->ActionButton1->gameObject();
  EXPECT_EQ(engine::VisibleText(close), "Close");
  EXPECT_EQ(close.GetComponent<engine::Image>()->color, (engine::Color{0.3f, 0.3f, 0.3f, 1}));
  EXPECT_EQ(close.rect.sizeDelta, (engine::Vec2{160, 70}));
  ASSERT_TRUE(game.Tap(kActionButton));
  EXPECT_FALSE(popup->IsOpen());
}

// A game state and whether the event sent from it should name a level.
struct FeedbackCase {
  const char* name;
  const char* gameState;
  bool level;
};

class FeedbackSendTest : public RatePopupTest, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(FeedbackSendTest, EachSendLogsOneEventOpensTheMailDraftAndKeepsThePopup) {
  // The property holds a pointer into data->categories, so that vector must not be resized while
  // the test runs.
  const Category* category = &data->categories.front();
  data->setProperty("game_state", std::string(GetParam().gameState));
  // Set for both cases. The menu case therefore shows that the state decides whether a level is
  // logged, not the mere presence of a category.
  data->setProperty("game_category", category);
  ASSERT_TRUE(game.Tap("Screen/FeedbackButton"));
  const std::string send = ContentPath("LeaveFeedback") + "/SendFeedbackButton";
  ASSERT_TRUE(game.Tap(send));
  // The second tap works only if the first left the popup open and its button usable. Two links
  // and two events then show that repeated sends are not merged.
  ASSERT_TRUE(game.Tap(send));
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(game.Links(), (std::vector<std::string>{MailLink(), MailLink()}));
  ASSERT_EQ(analytics->Names(), (std::vector<std::string>{"send_feedback", "send_feedback"}));
  const auto& e = analytics->events.back();
  // From the menu the expected keys are just game_state; from a game they are game_state followed
  // by level.
  std::vector<std::string> keys{"game_state"};
  if (GetParam().level) keys.push_back("level");
  EXPECT_EQ(e.Keys(), keys);
  EXPECT_EQ(e.String("game_state"), GetParam().gameState);
  if (GetParam().level) {
    EXPECT_EQ(e.String("level"), category->id);
  }
}

INSTANTIATE_TEST_SUITE_P(States, FeedbackSendTest,
                         ::testing::Values(FeedbackCase{"FromTheMenu", "menu", false},
                                           FeedbackCase{"FromAGame", "game", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marrowlark
