// The level summary: one row per question with the player's answer in its
// colour, revealing right answers, the learn-more texts and the summary event.
#include "fixed_round_play.h"

namespace marrowlark::testing {
namespace {

// Takes finished rounds on to the summary and compares its rows with the round controller's own
// lists of questions asked and answers given. Rows looks up the row controllers through the
// summary controller without a null check, so call it once the level result's next button has been
// tapped. TapInRow brings a row into view before tapping it, and CloseTextPopup must follow a
// learn-more tap before the next row can be used. What was tapped in the rows shows up later as
// counts in one analytics event, which the next button logs and the menu button does not.
std::vector<LevelSummaryQuestionController*> Rows(FixedRoundPlay& play) {
  std::vector<LevelSummaryQuestionController*> rows;
  for (engine::Object* row : play.app().FindObjectOfType<FixedRoundLevelSummaryController>()->GetRows())
    rows.push_back(row->GetComponent<LevelSummaryQuestionController>());
  return rows;
}

// Scrolls the summary so that the row is in view, then taps one of its buttons.
void TapInRow(FixedRoundPlay& play, LevelSummaryQuestionController* row, engine::Object* button) {
  auto* view = play.Named("LevelSummary", "Questions")->GetComponent<engine::ScrollView>();
  // Starts from a known position, so that the distance below does not depend on what an earlier
  // call scrolled to.
  view->ScrollToTop();
  // Brings the rectangles up to date after the jump; the lines below measure from them.
  play.app().RunLayout();
  const float top = view->object().WorldRect().Max().y;
  // Y grows upwards, so Max().y is a top edge. With the view's top at 500 and the row's at 200, it
  // scrolls by 300 and the two edges meet.
  view->ScrollBy(top - row->object().WorldRect().Max().y);
  play.Tap(button);
}

// The back key closes the popup and leaves the summary in place.
void CloseTextPopup(FixedRoundPlay& play) {
  play.scenario.Wait(0.4f);
  EXPECT_EQ(play.Text("Popup", "ActionButton1"), "CLOSE");
  // The wait before lets the popup open and the one after lets it close. The last check shows that
  // the key was used up by the popup and did not also leave the summary.
  play.scenario.Escape();
  play.scenario.Wait(0.4f);
  EXPECT_TRUE(play.Shown("LevelSummary"));
}

TEST(FixedRoundLevelSummary, RowsShowEachAnswerInItsColourAndRevealOnlyWrongOnes) {
  FixedRoundPlay play(Progress({"guessing.level1", "guessing.level2"}));
  play.Start("guessing.level1");
  // Wrong at indexes 1 and 4, which gives the score of 8 and the two rows with a reveal button.
  const std::vector<bool> answers = {true, false, true, true, false, true, true, true, true, true};
  play.Play(answers);
  play.WaitForLevelResult();
  play.Tap("LevelResult", "NextButton");

  EXPECT_EQ(play.Text("LevelSummary", "LevelScoreText"), "LEVEL SCORE: 8 / 10");
  EXPECT_EQ(play.Markup("LevelSummary", "LevelScoreText"), "LEVEL SCORE: <color=#29ad00>8</color> / 10");
  auto rows = Rows(play);
  // Both lists run in the order of play, so one index finds a question, its answer and its row.
  const auto& asked = play.Round()->GetRoundQuestionsAsked();
  const auto& given = play.Round()->GetPlayerAnswers();
  // Stops the test on a wrong count, since the loop uses the row index on the other lists.
  ASSERT_EQ(rows.size(), 10u);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const Question* q = asked[i];
    EXPECT_EQ(rows[i]->GetQuestion(), q);
    EXPECT_EQ(rows[i]->object().parent()->name, "LevelSummaryQuestionParent");
    EXPECT_EQ(rows[i]->object().GetSiblingIndex(), i);
    const std::string answer = ToText(Lookup(given[i].properties, "playerAnswer"));
    // True/false answers are recorded as True or False, not in the capitals of the buttons that
    // were tapped.
    if (q->answerType == "tf") {
      EXPECT_TRUE(answer == "True" || answer == "False") << answer;
    }
    // The rows put the colour in single quotes while the score line has none, and the exact
    // comparison below depends on it.
    const std::string colour = answers[i] ? "<color='#29ad00'>" : "<color='#ef5554'>";
    EXPECT_EQ(rows[i]->QuestionAnswerText->text, ToText(Lookup(q->properties, "question")) + ": " + colour + answer + "</color>");
    // activeSelf reads the object's own switch, so the check holds for rows scrolled out of view
    // too.
    EXPECT_EQ(rows[i]->RevealAnswerButton->activeSelf(), !answers[i]);
    EXPECT_FALSE(rows[i]->CorrectAnswerText->gameObject()->activeSelf());
    EXPECT_FALSE(rows[i]->LearnMorePrice->activeSelf());
    EXPECT_FALSE(rows[i]->RevealAnswerPrice->activeSelf());
  }

  // Revealing the second row's answer leaves the fifth alone.
  play.scenario.Sounds();
  TapInRow(play, rows[1], rows[1]->RevealAnswerButton);
  EXPECT_TRUE(rows[1]->CorrectAnswerText->gameObject()->activeInHierarchy());
  EXPECT_EQ(rows[1]->CorrectAnswerText->text,
            "Correct answer: <color='#29ad00'>" + ToText(asked[1]->GetCorrectAnswerObject()) + "</color>");
  // The button goes away once used, so a row's answer can be revealed by it only once.
  EXPECT_FALSE(rows[1]->RevealAnswerButton->activeSelf());
  EXPECT_FALSE(rows[4]->CorrectAnswerText->gameObject()->activeSelf());
  EXPECT_TRUE(rows[4]->RevealAnswerButton->activeSelf());
  // The whole list is compared: one click, and nothing from the scrolling or the reveal.
  EXPECT_EQ(play.scenario.Sounds(), (std::vector<std::string>{"menu-click"}));
}

TEST(FixedRoundLevelSummary, TheSummaryEventCountsLearnMoreAndRevealsUntilNext) {
  // Level two is open already, so passing level one unlocks nothing and the summary's next button
  // replays the level instead of showing the new-level panel.
  FixedRoundPlay play(Progress({"guessing.level1", "guessing.level2"}));
  play.Start("guessing.level1");
  // The one wrong answer gives row 0 its reveal button and makes the score 9.
  play.Play({false, true, true, true, true, true, true, true, true, true});
  play.WaitForLevelResult();
  play.Tap("LevelResult", "NextButton");
  auto rows = Rows(play);

  TapInRow(play, rows[3], rows[3]->LearnMoreButton);
  play.scenario.Wait(0.4f);
  EXPECT_EQ(play.Text("Popup", "PopupWindow"),
            ToText(Lookup(rows[3]->GetQuestion()->answer.properties, "moreInfo")));
  CloseTextPopup(play);
  TapInRow(play, rows[9], rows[9]->LearnMoreButton);
  CloseTextPopup(play);
  TapInRow(play, rows[0], rows[0]->RevealAnswerButton);
  // Taps in the rows are only counted so far; the event is due when the summary is left by the
  // next button.
  EXPECT_EQ(play.Events("level_summary").size(), 0u);

  play.Tap("LevelSummary", "NextButton");  // play again
  const auto* summary = play.analytics->Last("level_summary");
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->String("level"), "guessing.level1");
  EXPECT_EQ(summary->Int("score"), 9);
  // Rows 3 and 9 opened their texts, and row 0 revealed its answer.
  EXPECT_EQ(summary->Int("learn_more"), 2);
  EXPECT_EQ(summary->Int("reveal_answer"), 1);
  EXPECT_EQ(summary->Int("credits"), play.data().credits);
  EXPECT_EQ(summary->Int("diamonds"), 0);
  // Fixes the order of the keys as well as their names, so an added or moved key fails here.
  EXPECT_EQ(summary->Keys(), (std::vector<std::string>{"level", "score", "learn_more", "reveal_answer", "credits",
                                                       "diamonds"}));
}

TEST(FixedRoundLevelSummary, LeavingByTheMenuButtonLogsNoSummary) {
  FixedRoundPlay play;
  play.Start("guessing.level1");
  // Three wrong answers end the round early, so the summary has three rows instead of ten.
  play.Play({false, false, false});
  play.WaitForLevelResult();
  play.Tap("LevelResult", "NextButton");
  EXPECT_EQ(Rows(play).size(), 3u);
  play.Tap("LevelSummary", "MenuButton");
  // The scene change shows after a further frame.
  play.scenario.Frame();
  EXPECT_EQ(play.app().sceneName(), "MenuScene");
  EXPECT_EQ(play.Events("level_summary").size(), 0u);
  // The round was over, yet leaving from its summary by the menu button still ends the level as
  // QUIT.
  EXPECT_EQ(play.analytics->Last("level_end")->String("level_status"), "QUIT");
}

TEST(FixedRoundLevelSummary, AnswersWithLineBreaksShowOnOneLine) {
  // Level two's typed answers (and their questions) broken over two lines.
  ContentCopy content([](const std::string& file, nlohmann::json& questions) {
    // The file name comes without its extension. The other question files are copied with their
    // questions unchanged.
    if (file != "textGuessQuestions") return;
    for (auto& q : questions) {
      if (q["category"] != "guessing.level2") continue;
      q["question"] = "Who sings this?\nType the name.";
      q["answer"]["correctAnswer"] = "TOM\nJONES";
    }
  });
  // The content copy is declared before the game, so its folder is destroyed after the game that
  // was given its path.
  FixedRoundPlay play(Progress({"guessing.level1", "guessing.level2"}), content.path());
  play.Start("guessing.level2");
  // Level two's mix has a single typed question, so this is set once. The shuffle decides where,
  // which is why the loop looks at the questions one by one instead of calling Play.
  size_t typedAt = 0;
  for (size_t i = 0; i < 10; ++i) {
    // Read before answering, because Current() is the front of the round's list and Next() moves
    // on.
    const bool typed = play.Current().answerType == "guess";
    if (typed) typedAt = i;
    play.Answer(!typed);  // the typed question is skipped
    play.Next();
    play.scenario.Frame();
  }
  play.WaitForLevelResult();
  play.Tap("LevelResult", "NextButton");
  auto rows = Rows(play);
  ASSERT_EQ(rows.size(), 10u);
  LevelSummaryQuestionController* row = rows[typedAt];
  // A skipped typed answer holds a blank for the line break of the answer.
  EXPECT_EQ(row->QuestionAnswerText->text.rfind("Who sings this? Type the name.: <color='#ef5554'>", 0), 0u);
  EXPECT_EQ(row->QuestionAnswerText->text.find('\n'), std::string::npos);
  TapInRow(play, row, row->RevealAnswerButton);
  EXPECT_EQ(row->CorrectAnswerText->text, "Correct answer: <color='#29ad00'>TOM JONES</color>");
}

}  // namespace
}  // namespace marrowlark::testing
