// Whole fixed rounds played through the game screen: the question set, lives,
// retries, points, the end of the round and what the saved file keeps.
#include <algorithm>

#include "fixed_round_play.h"

namespace marrowlark::testing {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// The parentheses pick the count-and-value constructor, so Repeat(true, 9) gives nine right
// answers. A negative n would turn into a huge count when converted to size_t.
std::vector<bool> Repeat(bool value, int n) { return std::vector<bool>(size_t(n), value); }

// Follows one flawless round from the first question to the menu and checks the screen, the saved
// file and the analytics at each stop. Level one starts with level two still locked, which is why
// the round ends in an unlock and a payment.
TEST(FixedRound, PerfectRoundEarnsThreeStarsUnlocksThePaysAndReturnsToTheMenu) {
  FixedRoundPlay play;
  play.Start("guessing.level1");
  // Either panel will do, because the test does not settle which kind of question comes first.
  EXPECT_TRUE(play.Shown("TextABCD") || play.Shown("TextTrueFalse"));

  // Play moves on after each answer, while Answer stays on the result panel. Nine answers go
  // through Play and the tenth through Answer, so the last result can be read before Next leaves
  // it.
  play.Play(Repeat(true, 9));
  play.Answer(true);
  EXPECT_EQ(play.Text("AnswerResult", "QuestionIndexText"), "10 / 10");
  EXPECT_EQ(play.Text("AnswerResult", "NextButton"), "FINISH ROUND");
  play.Next();
  play.WaitForLevelResult();

  EXPECT_EQ(play.Text("LevelResult", "ScoreText"), "SCORE: 10 / 10");
  EXPECT_EQ(play.Text("LevelResult", "BestScoreText"), "YOUR BEST SCORE: 10 / 10");
  for (const char* star : {"OneStarPanel", "TwoStarsPanel", "ThreeStarsPanel"})
    EXPECT_EQ(play.State("LevelResult", star), "unlock") << star;
  // The save is read back while the level result is still open, so the points, the unlock and the
  // rewards must be written by then and not on the way to the menu.
  auto saved = play.Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->categoryPoints->at("guessing.level1"), 10);
  EXPECT_TRUE(Contains(*saved->categoriesUnlocked, "guessing.level2"));
  // Ten points earn all three rewards. They are stored without the "-collected" ending, since no
  // claim button has been pressed.
  EXPECT_EQ(saved->categoryRewards->at("guessing.level1"), (std::vector<std::string>{"1s", "2s", "3s"}));

  // The end-of-level event.
  const auto* end = play.analytics->Last("level_end");
  // Stops the test here if the event was never sent, because the lines below dereference it.
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->String("level_status"), "COMPLETED");
  EXPECT_EQ(end->Int("score"), 10);
  EXPECT_EQ(end->Int("try_again"), 0);
  EXPECT_EQ(end->String("level"), "guessing.level1");

  play.Tap("LevelResult", "NextButton");
  EXPECT_TRUE(play.Shown("LevelSummary"));
  EXPECT_FALSE(play.Shown("LevelResult"));
  EXPECT_EQ(play.Text("LevelSummary", "NextLevelText"), "Level Two unlocked!");
  EXPECT_EQ(play.Text("LevelSummary", "NextButton"), "NEXT");
  EXPECT_FALSE(play.Shown("LevelSummary", "MenuButton"));
  // This property is what tells the menu about the unlock, so it is checked here and once more
  // after the scene has changed.
  EXPECT_EQ(ToText(play.data().getProperty("game_result")), "LEVEL_UNLOCKED");

  play.Tap("LevelSummary", "NextButton");
  EXPECT_TRUE(play.Shown("NewUnlockedPanel"));
  EXPECT_EQ(play.Text("NewUnlockedPanel", "NextLevelNameText"), "Level Two");
  // Taken before the tap, because pressing the panel's button is what pays the 15 credits. The sum
  // is then compared both in memory and in the save.
  const int before = play.data().credits;
  play.Tap("NewUnlockedPanel", "NextButton");
  EXPECT_EQ(play.data().credits, before + 15);
  EXPECT_EQ(play.Saved()->credits, before + 15);
  // The popup is read half a second after the payment.
  play.scenario.Wait(0.5f);
  EXPECT_EQ(play.Text("Popup", "ActionButton1"), "CONTINUE");
  play.Tap("Popup", "ActionButton1");
  // One frame lets the scene change take effect before the scene's name is read.
  play.scenario.Frame();
  EXPECT_EQ(play.app().sceneName(), "MenuScene");
  EXPECT_EQ(ToText(play.data().getProperty("game_state")), "menu");
  // The menu finds the unlock and the player's progress.
  EXPECT_EQ(ToText(play.data().getProperty("game_result")), "LEVEL_UNLOCKED");
  // The order matters: the first level_end reports the finished round and the second the departure
  // for the menu. That is why Last now finds QUIT where it found COMPLETED earlier.
  EXPECT_EQ(play.analytics->Names(),
            (std::vector<std::string>{"level_start", "level_end", "level_summary", "level_end"}));
  EXPECT_EQ(play.analytics->Last("level_end")->String("level_status"), "QUIT");
}

// The opposite of the perfect round: three lives go before the tenth question, so the round stops
// early, earns no star and leaves level two locked.
TEST(FixedRound, ThreeWrongAnswersWithoutARetryEndTheRound) {
  FixedRoundPlay play;
  play.Start("guessing.level1");
  // Two right and two wrong answers leave one life. The third wrong answer goes through Answer, so
  // the out-of-lives panel stays open for the checks below.
  play.Play({true, false, true, false});
  play.Answer(false);
  EXPECT_EQ(play.Text("AnswerResult", "ResultText"), "OUT OF LIVES!");
  EXPECT_EQ(play.Text("AnswerResult", "NextButton"), "END ROUND");
  EXPECT_TRUE(play.Shown("AnswerResult", "NoLivesPanel"));
  EXPECT_FALSE(play.Shown("AnswerResult", "SeparatorPanel"));
  // Losing the last life does not take the retry away: the player can still choose it instead of
  // END ROUND.
  EXPECT_TRUE(play.Shown("AnswerResult", "RetryButton"));
  EXPECT_TRUE(play.Shown("AnswerResult", "RevealAnswerButton"));
  play.Next();
  play.WaitForLevelResult();

  EXPECT_EQ(play.Text("LevelResult", "ScoreText"), "SCORE: 2 / 10");
  EXPECT_EQ(play.Text("LevelResult", "TitleText"), "ROUND OVER") << "a round that fell short is no triumph";
  // Text returns the line without its colour tags, so the colour of the score has to be looked for
  // in the raw markup.
  EXPECT_NE(play.Markup("LevelResult", "ScoreText").find("<color=#fff>2</color>"), std::string::npos);
  EXPECT_TRUE(play.Interactable("LevelResult", "NextButton"));
  for (const char* star : {"OneStarPanel", "TwoStarsPanel", "ThreeStarsPanel"})
    EXPECT_EQ(play.State("LevelResult", star), "set-locked") << star;
  // Two right and three wrong answers make five questions; the other five of the ten were never
  // drawn.
  EXPECT_EQ(play.Round()->GetRoundQuestionsAsked().size(), 5u);
  // The marks of the questions never asked stay grey.
  auto* bar = play.app().FindObjectOfType<TopBarController>();
  // Marks count from zero: index 4 is the fifth question, which took the last life, and index 5 is
  // the first one never reached.
  EXPECT_EQ(bar->ProgressImages[4]->color, TopBarController::kAnsweredWrongly);
  EXPECT_EQ(bar->ProgressImages[5]->color, TopBarController::kNotAnswered);

  const auto* end = play.analytics->Last("level_end");
  EXPECT_EQ(end->String("level_status"), "FAILED");
  EXPECT_EQ(end->Int("score"), 2);
  auto saved = play.Saved();
  // A failed round still stores its score as the level's points; only the unlock depends on
  // reaching 8.
  EXPECT_EQ(saved->categoryPoints->at("guessing.level1"), 2);
  EXPECT_FALSE(Contains(*saved->categoriesUnlocked, "guessing.level2"));

  play.Tap("LevelResult", "NextButton");
  EXPECT_EQ(play.Text("LevelSummary", "NextLevelText"), "Score 8/10 points to unlock Level Two");
  EXPECT_EQ(play.Text("LevelSummary", "NextButton"), "PLAY AGAIN");
  EXPECT_TRUE(play.Shown("LevelSummary", "MenuButton"));
  // With no unlock the property stays empty, so the menu has no new level to announce.
  EXPECT_TRUE(IsNone(play.data().getProperty("game_result")));
}

// Follows the lives through several retries. A retry undoes the loss of a life, but the question
// stays the same one and is counted once.
TEST(FixedRound, EachRetryGivesTheLifeBackSoTheRoundNeedsOneMoreWrongAnswer) {
  FixedRoundPlay play;
  play.Start("guessing.level1");
  auto* bar = play.app().FindObjectOfType<TopBarController>();

  play.Answer(false);
  EXPECT_EQ(play.Round()->GetCurrentRoundLives(), 2);
  // The icons count from zero, so going from three lives to two shrinks the icon at index 2, and
  // the retry enlarges that same icon.
  EXPECT_EQ(bar->LivesImages[2]->object().GetComponent<engine::Animator>()->CurrentState(), "shrink");
  EXPECT_EQ(bar->ProgressImages[0]->color, TopBarController::kAnsweredWrongly);
  // The address is kept so the check after the retry can prove it is the very same question object
  // and not just an equal one.
  const Question* first = &play.Current();
  play.Retry();
  EXPECT_EQ(play.Round()->GetCurrentRoundLives(), 3);
  EXPECT_EQ(bar->LivesImages[2]->object().GetComponent<engine::Animator>()->CurrentState(), "enlarge");
  EXPECT_EQ(&play.Current(), first);  // the same question again
  EXPECT_EQ(play.Round()->GetRoundQuestionsAsked().size(), 1u);

  // A right retry scores and turns the mark green.
  play.Answer(true);
  EXPECT_EQ(play.Text("AnswerResult", "ResultText"), "CORRECT!");
  EXPECT_FALSE(play.Shown("AnswerResult", "RetryButton"));
  EXPECT_FALSE(play.Shown("AnswerResult", "RevealAnswerButton"));
  EXPECT_EQ(bar->ProgressImages[0]->color, TopBarController::kAnsweredCorrectly);
  // The wrong first try costs no point: the question scores 1 as if it had been answered right at
  // once.
  EXPECT_EQ(play.Round()->GetCurrentRoundPoints(), 1);
  play.Next();

  // A retry can be taken again and again: two wrong answers retried on the
  // second question leave three lives' worth of wrong answers still to come.
  play.Answer(false);
  play.Retry();
  play.Answer(false);
  EXPECT_EQ(play.Text("AnswerResult", "ResultText"), "WRONG!");
  play.Retry();
  EXPECT_EQ(play.Round()->GetCurrentRoundLives(), 3);
  // Lives on the second question run 3, 2, 3, 2, 3, 2. This wrong answer is not retried, so the
  // third question starts with two lives, the fourth with one, and the fourth ends the round.
  play.Answer(false);
  play.Next();
  play.Answer(false);
  EXPECT_EQ(play.Text("AnswerResult", "ResultText"), "WRONG!");
  EXPECT_EQ(play.Text("AnswerResult", "NextButton"), "NEXT QUESTION");
  play.Next();
  play.Answer(false);
  EXPECT_EQ(play.Text("AnswerResult", "ResultText"), "OUT OF LIVES!");
  play.Next();
  play.WaitForLevelResult();
  // Six wrong answers and one right one were given, yet only four questions were drawn. Retried
  // answers replace the earlier ones, so the list of answers also holds four.
  EXPECT_EQ(play.Round()->GetRoundQuestionsAsked().size(), 4u);
  EXPECT_EQ(play.Round()->GetPlayerAnswers().size(), 4u);
  // Three retries were taken and the event still says 1, so this value marks that a retry was used
  // and does not count them.
  EXPECT_EQ(play.analytics->Last("level_end")->Int("try_again"), 1);
  EXPECT_EQ(play.analytics->Last("level_end")->Int("score"), 1);
}

// Checks both sides of the 8-point limit, on a level that has a successor and on the last level of
// the chain.
TEST(FixedRound, TheNextLevelByScoreAndChain) {
  struct Case {
    const char* level;
    std::vector<bool> answers;
    const char* summaryLine;
    bool nextUnlocked;
  };
  // Seven points only come with the third wrong answer on the tenth question.
  const std::vector<bool> seven = {true, true, true, false, true, true, false, true, true, false};
  // Two wrong answers leave one life, so this round also reaches the tenth question. The two lists
  // differ in score, 8 against 7, and not in the number of questions asked.
  const std::vector<bool> eight = {true, false, true, true, true, true, false, true, true, true};
  const Case cases[] = {
      {"guessing.level1", eight, "Level Two unlocked!", true},
      {"guessing.level1", seven, "Score 8/10 points to unlock Level Two", false},
      {"guessing.level4", eight, "This was the last level!", false},
      {"guessing.level4", seven, "This was the last level!", false},
  };
  // Each case builds its own game from progress that leaves level two locked; otherwise the unlock
  // in the first row would spoil the second row's expectation.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + c.summaryLine);
    // Level four is opened in advance so that it can be played without passing the levels before
    // it.
    FixedRoundPlay play(Progress({"guessing.level1", "guessing.level4"}));
    play.Start(c.level);
    play.Play(c.answers);
    play.WaitForLevelResult();
    play.Tap("LevelResult", "NextButton");
    EXPECT_EQ(play.Text("LevelSummary", "NextLevelText"), c.summaryLine);
    EXPECT_EQ(play.data().IsCategoryUnlocked("guessing.level2"), c.nextUnlocked);
    // Level four was open from the start and must remain so whatever the score.
    EXPECT_EQ(play.data().IsCategoryUnlocked("guessing.level4"), true);
  }
}

// Passing a level whose successor is already open must change nothing: no result for the menu, no
// new-level panel on offer, and no second entry in the save.
TEST(FixedRound, APassWithTheNextLevelAlreadyOpenUnlocksNothing) {
  FixedRoundPlay play(Progress({"guessing.level1", "guessing.level2"}));
  play.Start("guessing.level1");
  play.Play(Repeat(true, 10));
  play.WaitForLevelResult();
  play.Tap("LevelResult", "NextButton");
  EXPECT_EQ(play.Text("LevelSummary", "NextLevelText"), "Level Two is already unlocked.");
  EXPECT_EQ(play.Text("LevelSummary", "NextButton"), "PLAY AGAIN");
  EXPECT_TRUE(IsNone(play.data().getProperty("game_result")));
  const auto unlocked = *play.Saved()->categoriesUnlocked;
  // Counts the entries instead of just looking for one, so that a duplicate added by the pass
  // would be noticed.
  EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), "guessing.level2"), 1);
}

// Starts with a best of 9 and two rewards, one already collected, and then plays a round worth 6.
// Neither the points nor the rewards may go down or be handed out again.
TEST(FixedRound, AWorseRoundKeepsTheBestScore) {
  FixedRoundPlay play(Progress({"guessing.level1"}, {{"guessing.level1", 9}}, {{"guessing.level1", {"1s-collected", "2s"}}}));
  play.Start("guessing.level1");
  // Six right answers followed by three wrong ones end the round on the ninth question with a
  // score of 6.
  play.Play({true, true, true, true, true, true, false, false, false});
  play.WaitFor("LevelResult", 0);
  // At 0.34 s the button is still locked, and 0.06 s more brings the total to 0.40 s, when it must
  // work. The two waits pin the delay down from both sides.
  play.scenario.Wait(0.34f);
  EXPECT_FALSE(play.Interactable("LevelResult", "NextButton"));
  play.scenario.Wait(0.06f);  // nothing to unlock: usable 0.4 s after set-up
  EXPECT_TRUE(play.Interactable("LevelResult", "NextButton"));

  EXPECT_EQ(play.Text("LevelResult", "ScoreText"), "SCORE: 6 / 10");
  EXPECT_EQ(play.Text("LevelResult", "BestScoreText"), "YOUR BEST SCORE: 9 / 10");
  // The stars follow the stored rewards and not this round's score: "1s-collected" shows as
  // claimed with a dead button, "2s" as unlocked and ready to claim, and the absent "3s" as
  // locked.
  EXPECT_EQ(play.State("LevelResult", "OneStarPanel"), "set-claimed");
  EXPECT_EQ(play.Text("LevelResult", "OneStarClaimButton"), "CLAIMED");
  EXPECT_FALSE(play.Interactable("LevelResult", "OneStarClaimButton"));
  EXPECT_EQ(play.State("LevelResult", "TwoStarsPanel"), "set-unlocked");
  EXPECT_TRUE(play.Interactable("LevelResult", "TwoStarsClaimButton"));
  EXPECT_EQ(play.State("LevelResult", "ThreeStarsPanel"), "set-locked");
  EXPECT_EQ(play.Saved()->categoryPoints->at("guessing.level1"), 9);
  EXPECT_EQ(play.Saved()->categoryRewards->at("guessing.level1"), (std::vector<std::string>{"1s-collected", "2s"}));
}

// Level two is already open, so the summary offers PLAY AGAIN. The second round must start with
// nothing left of the first, while the best score of 10 carries on in the save.
TEST(FixedRound, PlayAgainStartsAFreshRoundAndTheBestSurvivesIt) {
  FixedRoundPlay play(Progress({"guessing.level1", "guessing.level2"}));
  play.Start("guessing.level1");
  play.Play(Repeat(true, 10));
  play.WaitForLevelResult();
  play.Tap("LevelResult", "NextButton");
  EXPECT_EQ(play.Text("LevelSummary", "NextButton"), "PLAY AGAIN");
  play.Tap("LevelSummary", "NextButton");
  play.scenario.Frame();
  EXPECT_FALSE(play.Shown("LevelSummary"));
  EXPECT_FALSE(play.Shown("NewUnlockedPanel"));
  EXPECT_EQ(play.Round()->GetCurrentRoundLives(), 3);
  EXPECT_EQ(play.Round()->GetCurrentRoundPoints(), 0);
  // One question, not zero: the new round has already drawn its first by the time the frame ends.
  EXPECT_EQ(play.Round()->GetRoundQuestionsAsked().size(), 1u);
  EXPECT_EQ(play.Events("level_start").size(), 2u);
  auto* bar = play.app().FindObjectOfType<TopBarController>();
  // The first mark was green at the end of the previous round, so grey here proves that the bar
  // was reset.
  EXPECT_EQ(bar->ProgressImages[0]->color, TopBarController::kNotAnswered);

  // Three wrong answers in a row give the shortest round possible, three questions and no points,
  // against a stored best of 10.
  play.Play({false, false, false});
  play.WaitForLevelResult();
  EXPECT_EQ(play.Text("LevelResult", "ScoreText"), "SCORE: 0 / 10");
  EXPECT_EQ(play.Text("LevelResult", "BestScoreText"), "YOUR BEST SCORE: 10 / 10");
  EXPECT_EQ(play.Saved()->categoryPoints->at("guessing.level1"), 10);
  play.Tap("LevelResult", "NextButton");
  // The summary holds the new round's rows only.
  EXPECT_EQ(play.Round()->GetRoundQuestionsAsked().size(), 3u);
  auto* summary = play.app().FindObjectOfType<FixedRoundLevelSummaryController>();
  // Rows left over from the first round would make thirteen.
  EXPECT_EQ(summary->GetRows().size(), 3u);
}

// Leaving for the menu logs the level's event as a quit, from any point.
TEST(FixedRound, LeavingFromEveryPanelLogsTheQuit) {
  enum class From { Question, AnswerResult, LevelResult, Summary, NewLevel };
  struct Case {
    From from;
    const char* name;
  };
  for (const Case c : {Case{From::Question, "question"}, Case{From::AnswerResult, "answer result"},
                       Case{From::LevelResult, "level result"}, Case{From::Summary, "summary"},
                       Case{From::NewLevel, "new-level panel"}}) {
    SCOPED_TRACE(c.name);
    FixedRoundPlay play;
    play.Start("guessing.level1");
    // What the quit event must report: the question the player had reached, counted from one, and
    // the points so far. Each case below sets its own pair.
    int asked = 1, score = 0;
    switch (c.from) {
      case From::Question:
        // Two answered questions put the third on the screen, so quitting there reports question 3
        // with 2 points.
        play.Play({true, true});
        asked = 3, score = 2;
        play.scenario.Escape();
        break;
      case From::AnswerResult:
        play.Play({true});
        // The second question has been answered but not left, so it is still the one reported, and
        // the wrong answer adds nothing to the score of 1.
        play.Answer(false);
        asked = 2, score = 1;
        play.scenario.Escape();
        break;
      case From::LevelResult:
      case From::Summary:
      case From::NewLevel:
        // The three panels after the round share one perfect round and differ in how far the
        // player goes on before leaving.
        play.Play(Repeat(true, 10));
        play.WaitForLevelResult();
        asked = 10, score = 10;
        if (c.from == From::LevelResult) {
          // This case leaves by the menu button and the others by the back key, so both ways out
          // are covered.
          play.Tap("LevelResult", "MenuButton");
        } else if (c.from == From::Summary) {
          play.Tap("LevelResult", "NextButton");
          play.scenario.Escape();
        } else {
          play.Tap("LevelResult", "NextButton");
          // The new-level panel lies behind the summary's NEXT button, which leads there because
          // the perfect round has just unlocked level two.
          play.Tap("LevelSummary", "NextButton");
          play.scenario.Escape();
        }
        break;
    }
    play.scenario.Frame();
    EXPECT_EQ(play.app().sceneName(), "MenuScene");
    EXPECT_EQ(ToText(play.data().getProperty("game_state")), "menu");
    const auto* quit = play.analytics->Last("level_end");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->String("level_status"), "QUIT");
    EXPECT_EQ(quit->Int("quit_question"), asked);
    EXPECT_EQ(quit->Int("score"), score);
    EXPECT_EQ(quit->String("level"), "guessing.level1");
    EXPECT_EQ(quit->Int("credits"), play.data().credits);
    // After the end of the round the level's event goes out a second time.
    EXPECT_EQ(play.Events("level_end").size(), asked == 10 ? 2u : 1u);
  }
}

TEST(FixedRound, UsedHintsAreCountedOnTheLevelsEvent) {
  FixedRoundPlay play;
  play.Start("guessing.level1");
  // Right answers cost no lives, so the round can go on until a question with a hint button turns
  // up. The loop relies on the level having such a question.
  while (play.Current().answerType != "text_abcd") {
    play.Answer(true);
    play.Next();
  }
  play.scenario.Wait(0.7f);
  play.Tap("TextABCD", "HintButton");
  play.scenario.Wait(0.3f);
  // The second tap is on the same question, so the event must count each hint and not each
  // question that used one.
  play.Tap("TextABCD", "HintButton");
  play.Answer(true);
  // Leaving in the middle of the round is what sends the level_end event read below.
  play.scenario.Escape();
  play.scenario.Frame();
  EXPECT_EQ(play.analytics->Last("level_end")->Int("hints_used"), 2);
}

TEST(FixedRound, StartingARoundWritesTheGameplayPropertiesOfALevelChoice) {
  FixedRoundPlay play;
  // Plants a result left over from an earlier round. The successful start further down must clear
  // it.
  play.data().setProperty("game_result", std::string("LEVEL_UNLOCKED"));
  EXPECT_FALSE(StartFixedRound(play.app(), "guessing"));        // a category, not a level
  EXPECT_FALSE(StartFixedRound(play.app(), "guessing.level9"));  // no such level
  // Gives a scene change time to happen, so that a refused start which had still asked for one
  // would be noticed.
  play.scenario.Frame();
  EXPECT_EQ(play.app().sceneName(), "MenuScene");
  EXPECT_EQ(ToText(play.data().getProperty("game_state")), "menu");

  play.Start("guessing.level2");
  EXPECT_EQ(ToText(play.data().getProperty("game_state")), "game");
  // The fallback is a different mode on purpose: if the property were missing or of another type,
  // the check would fail instead of passing by accident.
  EXPECT_EQ(GetOr<GameMode>(play.data().getProperty("game_mode"), GameMode::MIXED_ROUND), GameMode::FIXED_ROUND);
  EXPECT_EQ(GetOr<const Category*>(play.data().getProperty("game_category"), nullptr),
            play.data().GetCategory("guessing.level2"));
  EXPECT_TRUE(IsNone(play.data().getProperty("game_result")));
  EXPECT_TRUE(play.data().triviaLoaded());
  EXPECT_EQ(play.Round()->GetCurrentCategory()->id, "guessing.level2");
}

}  // namespace
}  // namespace marrowlark::testing
