// The answer result panel after each fixed-round answer: the verdict, the
// count, the next step, the free retry, learn more and the revealed answer.
#include "fixed_round_play.h"
#include "src/popups/popup_interface_controller.h"

namespace marrowlark::testing {
namespace {

// Plays the level "guessing.level1" through FixedRoundPlay and reads the panel that follows an
// answer. The tests move on with Answer, Next and Retry, then check texts and visibility by object
// name. Bubble reads the main character's speech, which must repeat the panel's verdict.
std::string Bubble(FixedRoundPlay& play) { return play.Text("MainCharacter", "DialogueBubble"); }

TEST(FixedRoundAnswerResult, TheVerdictTheCountAndTheNextStep) {
  FixedRoundPlay play;
  play.Start("guessing.level1");
  play.Answer(false);
  EXPECT_EQ(play.Text("AnswerResult", "ResultText"), "WRONG!");
  EXPECT_EQ(play.Text("AnswerResult", "QuestionIndexText"), "1 / 10");
  EXPECT_EQ(Bubble(play), "WRONG!");
  EXPECT_TRUE(play.Shown("AnswerResult", "RetryButton"));
  EXPECT_TRUE(play.Shown("AnswerResult", "RevealAnswerButton"));
  // With no price on show, the retry, the reveal and the learn more are all offered for free.
  for (const char* price : {"RetryAdPrice", "RetryCoinsPrice", "RevealAnswerPrice", "LearnMorePrice"})
    EXPECT_FALSE(play.Shown("AnswerResult", price)) << price;
  play.Next();

  // Questions 2 to 8, all answered right, so that the next answer is the ninth.
  play.Play(std::vector<bool>(7, true));
  // The ninth answer wrong with one life left: go on, or retry.
  play.Answer(false);
  EXPECT_EQ(play.Round()->GetCurrentRoundLives(), 1);
  EXPECT_EQ(play.Text("AnswerResult", "ResultText"), "WRONG!");
  EXPECT_EQ(play.Text("AnswerResult", "QuestionIndexText"), "9 / 10");
  EXPECT_EQ(play.Text("AnswerResult", "NextButton"), "NEXT QUESTION");
  EXPECT_TRUE(play.Shown("AnswerResult", "SeparatorPanel"));
  // This panel belongs to a round without lives; with one life left the round can still go on.
  EXPECT_FALSE(play.Shown("AnswerResult", "NoLivesPanel"));
  EXPECT_TRUE(play.Shown("AnswerResult", "RetryButton"));

  // A right retry hides the retry and reveal buttons shown before.
  play.scenario.Sounds();
  play.Retry();
  // The sounds were drained just before the retry, so the first one in the list is the click of
  // its button.
  EXPECT_EQ(play.scenario.Sounds().front(), "menu-click");
  play.Answer(true);
  EXPECT_EQ(play.Text("AnswerResult", "ResultText"), "CORRECT!");
  // The count stays at 9: a retry answers the same question again and does not use up another.
  EXPECT_EQ(play.Text("AnswerResult", "QuestionIndexText"), "9 / 10");
  EXPECT_EQ(Bubble(play), "CORRECT!");
  EXPECT_FALSE(play.Shown("AnswerResult", "RetryButton"));
  EXPECT_FALSE(play.Shown("AnswerResult", "RevealAnswerButton"));
  EXPECT_TRUE(play.Shown("AnswerResult", "LearnMoreButton"));
  play.Next();
  play.Answer(true);
  EXPECT_EQ(play.Text("AnswerResult", "NextButton"), "FINISH ROUND");
  play.Next();
  play.WaitForLevelResult();
  // Question 1 stayed wrong, 2 to 8 were right, 9 counts as right through its retry and 10 was
  // right: 7 + 1 + 1 = 9.
  EXPECT_EQ(play.Text("LevelResult", "ScoreText"), "SCORE: 9 / 10");
}

TEST(FixedRoundAnswerResult, TheAnswerResultWaitsHalfASecondAfterTheVerdict) {
  FixedRoundPlay play;
  play.Start("guessing.level1");
  // Answer a true/false question: its verdict comes at the tap.
  while (play.Current().answerType != "tf") {
    play.Answer(true);
    play.Next();
  }
  play.scenario.Wait(0.3f);
  // Tapped directly and not through Answer, so that the waits below are counted from the tap
  // itself.
  play.scenario.TapText(Get<bool>(play.Current().GetCorrectAnswerObject()) ? "TRUE" : "FALSE");
  // The two waits bracket the delay: nothing is shown after 0.45 s, and the panel is up after 0.55
  // s, still in its fade-in.
  play.scenario.Wait(0.45f);
  EXPECT_FALSE(play.Shown("AnswerResult"));
  play.scenario.Wait(0.1f);
  EXPECT_TRUE(play.Shown("AnswerResult"));
  EXPECT_EQ(play.State("GameplayFixedRoundController", "AnswerResult"), "fade-in");
}

TEST(FixedRoundAnswerResult, LearnMoreAndTheRevealedAnswerAreFreeAndCounted) {
  FixedRoundPlay play;
  play.Start("guessing.level1");
  // Relies on the level holding at least one "tf" question; without one the loop would play past
  // the end of the round.
  while (play.Current().answerType != "tf") {
    play.Answer(true);
    play.Next();
  }
  const Question& q = play.Current();
  const bool truth = Get<bool>(q.GetCorrectAnswerObject());
  // Answered wrong on purpose, since a right answer hides the reveal button.
  play.Answer(false);
  // Read after the answer, so that the comparison below covers only the two extras.
  const int credits = play.data().credits;

  play.scenario.Sounds();
  play.Tap("AnswerResult", "RevealAnswerButton");
  play.scenario.Wait(0.4f);
  // The popup lists the right answer first. For a true statement that is "True" in the first
  // colour and "False" in the second.
  const std::string right = truth ? "True" : "False", wrong = truth ? "False" : "True";
  engine::Object* content = PopupInterfaceController::Find()->GetPopupWindowContent();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->GetComponentInChildren<engine::Text>(true)->text, ToText(Lookup(q.properties, "question")) +
                                                      "\n\n<color='#29ad00'>" + right + "</color>\n\n<color='#ef5554'>" +
                                                      wrong + "</color>");
  EXPECT_EQ(play.scenario.Sounds(), (std::vector<std::string>{"menu-click", "question-show"}));
  // With a popup open, Escape closes the popup and leaves the level running.
  play.scenario.Escape();
  play.scenario.Wait(0.4f);

  play.Tap("AnswerResult", "LearnMoreButton");
  play.scenario.Wait(0.4f);
  EXPECT_TRUE(play.Shown("AnswerResult"));
  play.scenario.Escape();
  play.scenario.Wait(0.4f);
  EXPECT_EQ(play.data().credits, credits);
  EXPECT_EQ(play.app().sceneName(), "GameScene");

  // Both show up in the level's event.
  play.scenario.Escape();
  play.scenario.Frame();
  const auto* quit = play.analytics->Last("level_end");
  ASSERT_NE(quit, nullptr);
  // Each extra was opened once and has its own counter; neither counts as a hint.
  EXPECT_EQ(quit->Int("learn_more"), 1);
  EXPECT_EQ(quit->Int("reveal_answer"), 1);
  EXPECT_EQ(quit->Int("hints_used"), 0);
}

}  // namespace
}  // namespace marrowlark::testing
