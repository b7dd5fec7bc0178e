// The game screen driver, played through the real game screen: the mode and
// its round, the 0.5 s start, the routing of every question kind, the
// presenters' reports reaching the round, the back key, leaving for the
// menu, and the learn-more and reveal-answer popups.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>

#include "engine/builder.h"
#include "src/content/game_data_manager.h"
#include "src/game/game_controller.h"
#include "src/game/game_controller_layout.h"
#include "src/game/top_bar_controller.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/shop_controller.h"
#include "src/presenters/image_true_false_controller.h"
#include "src/presenters/text_abcd_controller.h"
#include "src/presenters/text_true_false_controller.h"
#include "src/services/service_objects.h"
#include "support/recording_analytics_service.h"
#include "support/scenario.h"
#include "support/scripted_ad_service.h"
#include "support/test_round_controller.h"

namespace marrowlark::testing {
namespace {

// Which round controllers the test scene carries, and the journals of the
// rounds of the scene built last (they outlive the scene).
bool gWithRounds = true;
std::map<std::string, std::shared_ptr<std::vector<TestRoundController::Call>>> gJournals;

// Reduces a journal to the names of its calls, in order. It works on the journal itself, so it can
// still be used when the round and its scene are gone.
std::vector<std::string> KindsOf(const std::vector<TestRoundController::Call>& calls) {
  std::vector<std::string> out;
  for (auto& c : calls) out.push_back(c.kind);
  return out;
}

int Count(const std::vector<std::string>& sounds, const std::string& name) {
  return int(std::count(sounds.begin(), sounds.end(), name));
}

// Builds the real game screen but fills its three round slots with recording rounds, so the tests
// can see what the driver passes on. With gWithRounds off the slots are left alone, which gives
// the driver no round to bind.
void BuildTestGameScene(engine::App&, engine::Object& root) {
  engine::ui::Node canvas(root);
  BuildServiceObjects(canvas);
  GameScreen screen = BuildGameScreen(canvas);
  if (gWithRounds) {
    const char* labels[] = {"mixed", "fixed", "single"};
    // Pointers to the driver's own fields, in the same order as the labels, so that index i names
    // a round and fills its slot in one pass.
    GameplayController** slots[] = {&screen.gameController->gameplayMixedRoundController,
                                    &screen.gameController->gameplayFixedRoundController,
                                    &screen.gameController->gameplaySingleRoundController};
    for (int i = 0; i < 3; ++i) {
      // The object's name is what the fixture's round() looks up, so the two must stay in step.
      engine::ui::Node n = engine::ui::Node(screen.roundPanels).Child(std::string("Round-") + labels[i]).Size(0, 0);
      auto* round = n->AddComponent<TestRoundController>();
      round->label = labels[i];
      round->gameController = screen.gameController;
      // The round gets the screen's own overlay, which it raises once an answer has been given.
      round->UntouchableOverlay = screen.untouchableOverlay;
      // Each build starts an empty journal and stores it under the label and in the round at once.
      // A test that copied the earlier pointer keeps the earlier calls, and new ones do not mix
      // with them.
      round->journal = gJournals[labels[i]] = std::make_shared<std::vector<TestRoundController::Call>>();
      *slots[i] = round;
    }
  }
  BuildGameOverlays(canvas, screen);
}

// Stands in for the menu: just the services and a marker object by which a test can tell that the
// menu was really built.
void BuildStubMenu(engine::App&, engine::Object& root) {
  BuildServiceObjects(root);
  engine::ui::Node(root).Child("MenuMarker");
}

// A complete four-choice style question with three answers and a background text. The right answer
// is index 0, ABBA, so tapping index 2 answers "Cher" and is wrong.
Question TextAbcd() {
  Question q;
  q.type = "text";
  q.answerType = "text_abcd";
  q.uuid = "g-abcd";
  q.properties.set("question", Value(std::string("Who sang \"Waterloo\"?")));
  q.answer.properties.set("answers", Value(std::vector<std::string>{"ABBA", "Queen", "Cher"}));
  q.answer.properties.set("correctAnswer", Value(int32_t(0)));
  q.answer.properties.set("moreInfo", Value(std::string("ABBA won Eurovision 1974 with it.")));
  return q;
}

// Makes the smallest question of a given kind. The right answer takes the form that kind uses: an
// index into the answers, a boolean, a word, or the index of the earlier event.
Question OfKind(const std::string& type, const std::string& answerType) {
  Question q;
  q.type = type;
  q.answerType = answerType;
  // Derived from the kind, so two questions of the same kind share their uuid.
  q.uuid = type + "/" + answerType;
  q.properties.set("question", Value(std::string("A question.")));
  if (type == "image") q.properties.set("image", Value(std::string("missing_picture")));
  Properties& a = q.answer.properties;
  if (answerType == "text_abcd" || answerType == "image_abcd") {
    a.set("answers", Value(std::vector<std::string>{"one", "two", "three"}));
    // Counts from zero, so the right answer is "two".
    a.set("correctAnswer", Value(int32_t(1)));
  } else if (answerType == "tf") {
    a.set("correctAnswer", Value(true));
  } else if (answerType == "guess") {
    a.set("correctAnswer", Value(std::string("CHER")));
  } else if (answerType == "pick_earliest") {
    a.set("event1", Value(std::string("first")));
    a.set("event2", Value(std::string("second")));
    a.set("correctAnswer", Value(int32_t(0)));
  } else {
    // Anything not named above lands here and gets event1 to event4 with no correctAnswer.
    for (int i = 1; i <= 4; ++i) a.set("event" + std::to_string(i), Value("event " + std::to_string(i)));
  }
  return q;
}

// Starts each test from the stub menu with recorded analytics and ads that fail to load. The
// members are created in the order declared, so both services are installed before the scenario;
// they are destroyed in reverse, so the scenario goes first and the kept questions outlive the
// screens that point at them.
class GameControllerTest : public ::testing::Test {
 protected:
  GameControllerTest()
      : analytics(RecordingAnalyticsService::Install()),
        ads(ScriptedAdService::Install(ScriptedAds::OnLoad::Fail)),
        s(MakeSetup()) {
    gWithRounds = true;
    s.Load("MenuScene");
    s.Frame();
  }
  // One test switches the rounds off; this puts them back even if that test stops early.
  ~GameControllerTest() override { gWithRounds = true; }

  // Static because it runs in the constructor's initializer list, before the scenario it
  // configures exists.
  static Scenario::Setup MakeSetup() {
    Scenario::Setup setup;
    setup.registerScenes = [](engine::App& app) {
      app.RegisterScene("MenuScene", BuildStubMenu);
      app.RegisterScene("GameScene", BuildTestGameScene);
    };
    return setup;
  }

  // Opens the game screen in a mode (or with "game_mode" absent).
  void Open(std::optional<GameMode> mode) {
    // Both properties are written before the scene loads, because the screen picks its mode and
    // its round while it is being set up.
    GameDataManager::Instance->setProperty("game_state", Value(std::string("game")));
    GameDataManager::Instance->setProperty("game_mode", mode ? Value(*mode) : Value());
    s.Load("GameScene");
  }
  // Looked up anew on each call, because loading the scene again replaces the driver. A reference
  // kept from before an Open must not be used after it.
  GameController& gc() { return *s.app().FindObjectOfType<GameController>(true); }
  // Needs a game scene built with its rounds, since the lookup is dereferenced without a check.
  TestRoundController& round(const std::string& label) {
    return *s.Get("RoundPanels/Round-" + label).GetComponent<TestRoundController>();
  }
  TestRoundController& fixed() { return round("fixed"); }
  // The screen remembers questions by address, so a test's question has to stay in place. Adding
  // to the end of a deque leaves references to its earlier elements valid, which a vector would
  // not promise.
  const Question& Keep(Question q) { return kept.emplace_back(std::move(q)); }

  std::shared_ptr<RecordedAnalytics> analytics;
  std::shared_ptr<ScriptedAds> ads;
  std::deque<Question> kept;
  Scenario s;
};

// Checks for each mode which round the driver binds, which parts of the top bar it shows, and that
// the bound round alone is started.
TEST_F(GameControllerTest, TheModeBindsItsRoundAndStartsIt05sLater) {
  struct Case {
    GameMode mode;
    const char* round;
    bool progress;
    bool lives;
  };
  for (Case c : {Case{GameMode::MIXED_ROUND, "mixed", true, false}, Case{GameMode::FIXED_ROUND, "fixed", true, true},
                 Case{GameMode::SINGLE_ROUND, "single", false, true}}) {
    SCOPED_TRACE(c.round);
    Open(c.mode);
    EXPECT_TRUE(gc().SetupDone());
    EXPECT_EQ(gc().GetGameMode(), c.mode);
    EXPECT_EQ(gc().GetGameplayController(), &round(c.round));
    auto* bar = gc().TopBar;
    EXPECT_EQ(bar->ProgressBar->activeSelf(), c.progress);
    EXPECT_EQ(bar->LivesPanel->activeSelf(), c.lives) << "lives untouched by a single round";
    // Just before the half second nothing may have been called; 0.04 s later, at 0.52 s, the start
    // must be there. A changed delay fails one check or the other.
    s.Wait(0.48f);
    EXPECT_TRUE(round(c.round).calls.empty());
    s.Wait(0.04f);
    EXPECT_EQ(round(c.round).Kinds(), (std::vector<std::string>{"start"}));
    for (const char* other : {"mixed", "fixed", "single"}) {
      // Turning one side into a std::string makes this compare the letters and not two pointers.
      if (other != std::string(c.round)) {
        EXPECT_TRUE(round(other).calls.empty()) << other;
      }
    }
  }
}

// Without a round the driver must still load, swallow the presenters' reports and let the player
// out. An absent mode is tried along with two modes whose slots are empty.
TEST_F(GameControllerTest, WithoutARoundTheScreenStaysEmptyAndDoesNotCrash) {
  gWithRounds = false;
  for (std::optional<GameMode> mode : {std::optional<GameMode>(GameMode::MIXED_ROUND),
                                       std::optional<GameMode>(GameMode::SINGLE_ROUND), std::optional<GameMode>()}) {
    Open(mode);
    // Runs past the half-second start, so the delayed call also has to cope with the missing
    // round.
    s.Wait(0.6f);
    EXPECT_EQ(gc().GetGameplayController(), nullptr);
    EXPECT_EQ(s.app().sceneName(), "GameScene");
    // Presenters' reports have nowhere to go and are dropped.
    gc().Correct();
    gc().SetGameplayEnabled(false);
    gc().Wrong({"try_again"});
    // Leaving still works.
    s.Escape();
    s.Frame();
    EXPECT_EQ(s.app().sceneName(), "MenuScene");
  }
  // The log is searched as a whole after the three runs, so one matching line is enough.
  bool logged = false;
  for (const std::string& line : s.LogLines()) logged |= line.find("no round controller") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(GameControllerTest, EveryQuestionKindReachesItsPanel) {
  struct Row {
    const char* type;
    const char* answerType;
    const char* panel;
  };
  // The answer kind alone does not choose the panel: "guess", "text_abcd" and "tf" each lead to a
  // different one for text and for image questions.
  const Row rows[] = {
      {"text", "text_abcd", "TextABCD"},        {"text", "tf", "TextTrueFalse"},
      {"text", "guess", "TextGuess"},           {"text", "image_abcd", "TextImageABCD"},
      {"text", "pick_earliest", "PickEarliest"}, {"text", "arrange_events", "ArrangeEvents"},
      {"image", "guess", "ImageGuess"},         {"image", "text_abcd", "ImageABCD"},
      {"image", "tf", "ImageTrueFalse"},
  };
  Open(GameMode::FIXED_ROUND);
  s.Wait(0.6f);
  engine::Object* previous = nullptr;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.panel);
    // Reading the sounds also empties the list, so this drops the earlier ones and the count below
    // covers a single question.
    s.Sounds();
    gc().ShowQuestion(Keep(OfKind(r.type, r.answerType)));
    EXPECT_TRUE(s.Active(r.panel));
    EXPECT_EQ(gc().PreviousStage(), &s.Get(r.panel));
    EXPECT_EQ(s.Get(r.panel).GetComponent<Controller>()->GetGameController(), &gc());
    EXPECT_EQ(Count(s.Sounds(), "question-show"), 1);
    // On the first pass there is no earlier panel to have been switched off.
    if (previous && previous != &s.Get(r.panel)) {
      EXPECT_FALSE(previous->activeSelf());
    }
    previous = &s.Get(r.panel);
    for (const Row& other : rows) {
      // Compares pointers, which is enough here: both come from the same table and each row names
      // a different panel.
      if (other.panel != r.panel) {
        EXPECT_FALSE(s.Active(other.panel)) << other.panel;
      }
    }
  }
}

// A pair of kinds with no panel still goes through the first half of the change: the old panel is
// switched off and the sound is played, but nothing takes its place.
TEST_F(GameControllerTest, AQuestionWithoutARowDeactivatesThePreviousPanelAndShowsNothing) {
  Open(GameMode::FIXED_ROUND);
  s.Wait(0.6f);
  gc().ShowQuestion(Keep(TextAbcd()));
  ASSERT_TRUE(s.Active("TextABCD"));
  s.Sounds();
  // Two answer kinds that exist for text but not for images, and one question type that has no
  // panels at all.
  for (auto [type, answerType] : {std::pair{"image", "image_abcd"}, {"image", "pick_earliest"}, {"video", "tf"}}) {
    gc().ShowQuestion(Keep(OfKind(type, answerType)));
    EXPECT_FALSE(s.Active("TextABCD"));
    // The previous stage still points at the panel that was shown last, even though that panel is
    // now switched off.
    EXPECT_EQ(gc().PreviousStage(), &s.Get("TextABCD"));
    for (const char* panel : {"TextTrueFalse", "TextGuess", "TextImageABCD", "ImageGuess", "ImageABCD",
                              "ImageTrueFalse", "PickEarliest", "ArrangeEvents"})
      EXPECT_FALSE(s.Active(panel)) << panel;
  }
  // The sounds were emptied before the loop, so three means one for each question, although none
  // of them was shown.
  EXPECT_EQ(Count(s.Sounds(), "question-show"), 3);
}

TEST_F(GameControllerTest, PresenterReportsReachTheRound) {
  Open(GameMode::FIXED_ROUND);
  // The questions are handed over before the half-second start, because the round's start shows
  // the first of them.
  fixed().questions = {&Keep(TextAbcd()), &Keep(OfKind("text", "tf"))};
  s.Wait(0.6f);
  ASSERT_TRUE(s.Active("TextABCD"));
  auto& abcd = *s.Get("TextABCD").GetComponent<TextABCDController>();
  s.Wait(0.6f);
  s.Sounds();
  // Index 2 is "Cher" while the right answer is index 0. The button is addressed by its object id
  // instead of by a path.
  ASSERT_TRUE(s.Tap("#" + std::to_string(abcd.AnswerButtonObjects()[2]->id)));
  EXPECT_TRUE(s.Active("UntouchableOverlay")) << "the round's overlay is raised";
  EXPECT_EQ(Count(s.Sounds(), "answer-wrong"), 1);
  // This panel reports the answer first and its verdict after a delay, so the journal is read once
  // that has passed.
  s.Wait(0.7f);
  EXPECT_EQ(fixed().Kinds(), (std::vector<std::string>{"start", "answer", "wrong"}));
  EXPECT_EQ(Get<std::string>(fixed().First("answer")->answer), "Cher");
  // The hint counts through the driver.
  fixed().Repeat();
  EXPECT_FALSE(s.Active("UntouchableOverlay"));
  s.Wait(0.6f);
  ASSERT_TRUE(s.Tap("TextABCD/HintButton"));
  EXPECT_EQ(fixed().calls.back().kind, "hint");
  // True/false: a boolean and the verdict at once.
  fixed().ShowNext();
  s.Wait(0.4f);
  ASSERT_TRUE(s.Tap("TextTrueFalse/TrueButton"));
  // Protects the index below: with fewer than two calls, size() - 2 would wrap round to a huge
  // number.
  ASSERT_GE(fixed().calls.size(), 2u);
  EXPECT_EQ(fixed().calls[fixed().calls.size() - 2].kind, "answer");
  EXPECT_TRUE(Get<bool>(fixed().calls[fixed().calls.size() - 2].answer));
  EXPECT_EQ(fixed().calls.back().kind, "correct");
}

// Follows the calls that name no panel. The driver has to pass them to the one shown last, so the
// prices are checked after moving to a second panel.
TEST_F(GameControllerTest, HideDisableAndPricesActOnThePanelShownLast) {
  Open(GameMode::FIXED_ROUND);
  fixed().questions = {&Keep(OfKind("text", "tf")), &Keep(TextAbcd())};
  s.Wait(1.0f);
  gc().HideCurrentState();
  // Hiding starts the leaving animations and nothing more; the panel is switched off by the
  // separate call that follows.
  EXPECT_EQ(s.StateOf("TextTrueFalse/TrueButton"), "shrink");
  EXPECT_EQ(s.StateOf("TextTrueFalse/QuestionScrollView"), "fade-out");
  gc().DisableCurrentState();
  EXPECT_FALSE(s.Active("TextTrueFalse"));
  fixed().ShowNext();
  auto& abcd = *s.Get("TextABCD").GetComponent<TextABCDController>();
  // A mark the game would not write itself, so "FREE" can only come from the price update.
  abcd.HintButtonPriceText->text = "?";
  gc().UpdatePrices();
  EXPECT_EQ(abcd.HintButtonPriceText->text, "FREE");
}

TEST_F(GameControllerTest, PicturePanelsReceiveTheRepeatFlag) {
  Open(GameMode::MIXED_ROUND);
  Question q = OfKind("image", "tf");
  q.properties.set("image", Value(std::string("some_picture")));
  // This local name hides the fixture's deque, which is where the question is really stored.
  const Question& kept = Keep(q);
  round("mixed").questions = {&kept};
  s.Wait(0.6f);
  auto& presenter = *s.Get("ImageTrueFalse").GetComponent<ImageTrueFalseController>();
  EXPECT_EQ(presenter.PreviousQuestion(), &kept);
  // A repeat keeps whatever picture is shown; a new showing loads it again.
  auto marker = std::make_shared<engine::Texture>(2, 2, std::vector<uint8_t>(16, 255));
  presenter.QuestionImage->texture = marker;
  // The round asks for the question as a repeat, so the marker must still be there; the direct
  // call below passes false and must replace it.
  round("mixed").Repeat();
  EXPECT_EQ(presenter.QuestionImage->texture, marker);
  gc().ShowQuestion(kept, false);
  EXPECT_NE(presenter.QuestionImage->texture, marker);
}

TEST_F(GameControllerTest, TheBackKeyLeavesThroughTheRound) {
  Open(GameMode::FIXED_ROUND);
  s.Wait(0.6f);
  // Leaving destroys the scene and the round with it, so the test takes its own hold on the
  // journal first.
  auto journal = gJournals["fixed"];
  s.Sounds();
  s.Escape();
  auto sounds = s.Sounds();
  EXPECT_EQ(Count(sounds, "menu-click"), 2);
  // The order is the contract: the round is first asked whether the player may go, and hears of
  // the quit only after agreeing.
  EXPECT_EQ(KindsOf(*journal), (std::vector<std::string>{"start", "menu", "quit"}));
  EXPECT_FALSE((*journal)[1].toParent);
  EXPECT_EQ(GetOr<std::string>(GameDataManager::Instance->getProperty("game_state"), ""), "menu");
  EXPECT_EQ(s.app().sceneName(), "MenuScene");
  EXPECT_NE(s.Find("MenuMarker"), nullptr);
}

// The round can refuse to let the player go. The driver then stops after asking: no quit is
// reported, and neither the game state nor the scene changes.
TEST_F(GameControllerTest, ARoundThatKeepsThePlayerStopsTheLeaving) {
  Open(GameMode::SINGLE_ROUND);
  s.Wait(0.6f);
  round("single").allowLeaving = false;
  s.Escape();
  s.Frame();
  EXPECT_EQ(round("single").Kinds(), (std::vector<std::string>{"start", "menu"}));
  EXPECT_EQ(GetOr<std::string>(GameDataManager::Instance->getProperty("game_state"), ""), "game");
  EXPECT_EQ(s.app().sceneName(), "GameScene");
  // A menu button may ask to leave to the parent.
  round("single").allowLeaving = true;
  auto journal = gJournals["single"];
  // The argument is handed on to the round, as the third entry shows. The second "menu" stands
  // beside the refused one, and this time a quit follows.
  gc().GoToMenu(true);
  EXPECT_EQ(KindsOf(*journal), (std::vector<std::string>{"start", "menu", "menu", "quit"}));
  EXPECT_TRUE((*journal)[2].toParent);
}

// One press of the back key must do one thing. While the shop or a popup takes it, the driver may
// not also read it as a wish to leave.
TEST_F(GameControllerTest, TheBackKeyIsIgnoredWhileTheShopIsShownOrThePopupCloses) {
  Open(GameMode::FIXED_ROUND);
  s.Wait(0.6f);
  gc().OpenShop();
  s.Frame();
  ASSERT_TRUE(s.Active("Shop"));
  s.Escape();  // the shop handles it
  s.Frame();
  EXPECT_EQ(s.app().sceneName(), "GameScene");
  // Had the driver reacted as well, a "menu" entry would follow the start.
  EXPECT_EQ(fixed().Kinds(), (std::vector<std::string>{"start"}));
  s.Wait(1.0f);
  // A popup open: Escape closes it, and the game stays in that frame.
  if (s.Active("Shop")) s.Escape();
  s.Wait(1.0f);
  ASSERT_FALSE(s.Active("Shop"));
  gc().ShowLearnMorePopup(Keep(TextAbcd()));
  s.Wait(0.5f);
  ASSERT_TRUE(PopupInterfaceController::Find()->IsOpen());
  s.Escape();
  EXPECT_FALSE(PopupInterfaceController::Find()->IsOpen());
  s.Frame();
  EXPECT_EQ(s.app().sceneName(), "GameScene");
  // First returns null when no such call was recorded, so the round was never asked about leaving.
  EXPECT_EQ(fixed().First("menu"), nullptr);
  s.Wait(0.5f);
  // The next Escape leaves.
  s.Escape();
  s.Frame();
  EXPECT_EQ(s.app().sceneName(), "MenuScene");
}

TEST_F(GameControllerTest, LearnMoreShowsTheBackgroundTextInAClearWindow) {
  Open(GameMode::FIXED_ROUND);
  s.Wait(0.6f);
  s.Sounds();
  gc().ShowLearnMorePopup(Keep(TextAbcd()));
  auto* popup = PopupInterfaceController::Find();
  ASSERT_TRUE(popup->IsOpen());
  // Opening the popup is also reported to the round.
  EXPECT_EQ(fixed().calls.back().kind, "learn-more");
  engine::Object* content = popup->GetPopupWindowContent();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->GetComponentInChildren<engine::Text>(true)->text, "ABBA won Eurovision 1974 with it.");
  // The screen behind is dimmed to 60 percent black while the window's own image is fully
  // transparent, so the text seems to stand on the dimmed game.
  EXPECT_EQ(popup->UntouchableOverlay->GetComponent<engine::Image>()->color, engine::Color(0, 0, 0, 0.6f));
  EXPECT_EQ(popup->PopupWindow->GetComponent<engine::Image>()->color, engine::Color(0, 0, 0, 0));
  EXPECT_EQ(engine::VisibleText(*popup->ActionButton1->gameObject()), "CLOSE");
  EXPECT_EQ(popup->ActionButton1->gameObject()->rect.anchoredPosition, engine::Vec2(0, 150));
  EXPECT_EQ(StateOf(popup->PopupWindow), "enlarge-horizontal");
  EXPECT_EQ(Count(s.Sounds(), "question-show"), 1);
  s.Wait(0.5f);
  ASSERT_TRUE(s.Tap("#" + std::to_string(popup->ActionButton1->gameObject()->id)));
  EXPECT_FALSE(popup->IsOpen());
  // Opened again after it shrank away, the window comes back whole.
  s.Wait(0.5f);
  // The same window object is used again, and closing has shrunk it. Without a reset of its scale
  // the second popup would open at the wrong size.
  gc().ShowLearnMorePopup(Keep(TextAbcd()));
  s.Wait(0.5f);
  EXPECT_EQ(popup->PopupWindow->rect.localScale, engine::Vec2(1, 1));
}

// Checks the text for each form an answer can take: a boolean becomes True or False, an index
// becomes the answer's wording, a typed word stays as it is, and no answer gives an empty string.
TEST_F(GameControllerTest, RevealAnswerShowsTheRightAnswerGreenAndThePlayersRed) {
  struct Case {
    Question q;
    Value player;
    std::string right;
    std::string typed;
  };
  Question tf = OfKind("text", "tf");
  tf.properties.set("question", Value(std::string("Cher was born in 1946.")));
  Question guess = OfKind("text", "guess");
  std::vector<Case> cases = {
      {tf, Value(false), "True", "False"},
      {TextAbcd(), Value(std::string("Queen")), "ABBA", "Queen"},
      {guess, Value(std::string("CHEE")), "CHER", "CHEE"},
      {TextAbcd(), Value(), "ABBA", ""},
  };
  Open(GameMode::FIXED_ROUND);
  s.Wait(0.6f);
  for (Case& c : cases) {
    SCOPED_TRACE(c.right);
    Answer player;
    player.properties.set("playerAnswer", c.player);
    player.properties.set("isCorrect", Value(false));
    // Question, right answer in green and the player's in red, with a blank line between them. In
    // the last case the red tags stay and simply enclose nothing.
    const std::string expected = ToText(Lookup(c.q.properties, "question")) + "\n\n<color='#29ad00'>" + c.right +
                                 "</color>\n\n<color='#ef5554'>" + c.typed + "</color>";
    // The text is checked by itself before the popup is opened, which tells a wrong text apart
    // from a popup that fails to show it.
    EXPECT_EQ(GameController::RevealAnswerText(c.q, player), expected);
    s.Sounds();
    gc().ShowRevealAnswerPopup(Keep(c.q), player);
    auto* popup = PopupInterfaceController::Find();
    EXPECT_EQ(fixed().calls.back().kind, "reveal");
    EXPECT_EQ(popup->GetPopupWindowContent()->GetComponentInChildren<engine::Text>(true)->text, expected);
    EXPECT_EQ(popup->PopupWindow->GetComponent<engine::Image>()->color, engine::Color(0, 0, 0, 0));
    EXPECT_EQ(Count(s.Sounds(), "question-show"), 1);
    popup->Close();
    // Lets the closing popup finish before the next case opens it again.
    s.Wait(0.5f);
  }
}

TEST_F(GameControllerTest, ShopAndWinSounds) {
  Open(GameMode::FIXED_ROUND);
  s.Wait(0.6f);
  s.Sounds();
  gc().PlayWin();
  // Compares the whole list, so any second sound played along with this one would fail the test.
  EXPECT_EQ(s.Sounds(), (std::vector<std::string>{"level-unlocked"}));
  gc().OpenShop();
  auto sounds = s.Sounds();
  EXPECT_FALSE(sounds.empty());
  // Other sounds may follow as the shop opens, but the click has to come first.
  EXPECT_EQ(sounds.front(), "menu-click");
  EXPECT_TRUE(ShopController::Find()->IsShown());
  // The driver's own field must refer to the same shop object that the search finds.
  EXPECT_EQ(gc().Shop, ShopController::Find()->gameObject());
}

}  // namespace
}  // namespace marrowlark::testing
