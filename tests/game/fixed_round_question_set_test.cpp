// The questions a fixed round plays: the mix of kinds by level, the walk that
// applies it, and typed questions kept out of the first five places.
#include <algorithm>
#include <deque>
#include <map>

#include "fixed_round_play.h"

namespace marrowlark::testing {
namespace {

// Checks question selection at two levels: whole rounds started from the test content or an edited
// copy of it, and ApplyQuota and QuotaForLevel called directly on small inputs. A quota lists
// ABCD, true/false and typed questions in that order, and the three table entries each add up to
// ten. The round tests compare kinds, counts and places, because the shuffle makes the exact order
// a matter of the seed. The hand-made lists skip the shuffle, so there the full order can be
// written down.
std::map<std::string, int> CountKinds(const std::vector<const Question*>& questions) {
  std::map<std::string, int> kinds;
  for (const Question* q : questions) ++kinds[q->answerType];
  return kinds;
}

// Places count from 0, so this covers 0 to 4. The size check lets shorter lists through.
void ExpectNoTypedInFirstFive(const std::vector<const Question*>& questions) {
  for (size_t i = 0; i < questions.size() && i < 5; ++i)
    EXPECT_NE(questions[i]->answerType, "guess") << "typed question at place " << i;
}

TEST(FixedRoundQuestionSet, TheMixOfKindsFollowsTheLevel) {
  struct Case {
    const char* level;
    int abcd, tf, guess;
  };
  // The test levels hold 8/6/2, 8/5/3, 7/5/4 and 7/5/4 questions.
  for (const Case& c : {Case{"guessing.level1", 6, 4, 0}, Case{"guessing.level2", 6, 3, 1},
                        Case{"guessing.level3", 5, 3, 2}, Case{"guessing.level4", 5, 3, 2}}) {
    SCOPED_TRACE(c.level);
    // All four levels are open, so any of them can be started; the 120 credits expected in the
    // start event come from this record too.
    FixedRoundPlay play(Progress({"guessing.level1", "guessing.level2", "guessing.level3", "guessing.level4"}));
    play.Start(c.level);
    const auto& questions = play.Round()->GetRoundQuestions();
    ASSERT_EQ(questions.size(), 10u);
    auto kinds = CountKinds(questions);
    // Indexing the map gives 0 for a kind that did not occur, which is how level one's missing
    // typed questions compare equal to 0.
    EXPECT_EQ(kinds["text_abcd"], c.abcd);
    EXPECT_EQ(kinds["tf"], c.tf);
    EXPECT_EQ(kinds["guess"], c.guess);
    for (const Question* q : questions) EXPECT_EQ(q->category, c.level);
    ExpectNoTypedInFirstFive(questions);
    EXPECT_TRUE(play.Shown("TopBar", "LivesPanel"));

    const auto* start = play.analytics->Last("level_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->String("level"), c.level);
    EXPECT_EQ(start->Int("credits"), 120);
    EXPECT_EQ(start->Int("diamonds"), 0);
  }
}

TEST(FixedRoundQuestionSet, ALevelWithExactlyItsQuotaPlaysEveryQuestionTypedOnesLast) {
  // Level three trimmed to exactly 5 ABCD, 3 true/false and 2 typed questions.
  ContentCopy content([](const std::string&, nlohmann::json& questions) {
    // The edit runs once per question file, so these counts start again with each file. The check
    // for ten questions below confirms the total for the level.
    std::map<std::string, int> kept;
    const std::map<std::string, int> quota = {{"text_abcd", 5}, {"tf", 3}, {"guess", 2}};
    nlohmann::json out = nlohmann::json::array();
    for (auto& q : questions) {
      // Questions of other levels pass on the first test and are not counted. For level three the
      // old count is compared: with a quota of 2, counts 0 and 1 are kept and 2 is dropped.
      if (q["category"] != "guessing.level3" || kept[q["answerType"]]++ < quota.at(q["answerType"])) {
        out.push_back(q);
      }
    }
    questions = out;
  });
  FixedRoundPlay play(Progress({"guessing.level1", "guessing.level3"}), content.path());
  play.Start("guessing.level3");
  auto all = play.data().GetCategoryQuestions(play.data().GetCategory("guessing.level3"));
  // Confirms that the trimmed content really is ten questions before the round is judged by it.
  ASSERT_EQ(all.size(), 10u);
  // A copy, not a reference: the round's own list changes as questions are played, and the planned
  // order is needed again at the end.
  const auto questions = play.Round()->GetRoundQuestions();
  ASSERT_EQ(questions.size(), 10u);
  ExpectNoTypedInFirstFive(questions);
  // With ten on both sides, finding each of the level's questions means that none was left out.
  for (const Question* q : all) EXPECT_NE(std::find(questions.begin(), questions.end(), q), questions.end());

  // Played through, the typed questions come up last and score like any.
  play.Play(std::vector<bool>(10, true));
  play.WaitForLevelResult();
  EXPECT_EQ(play.Text("LevelResult", "ScoreText"), "SCORE: 10 / 10");
  EXPECT_EQ(play.Round()->GetRoundQuestionsAsked(), questions);
  const auto& answers = play.Round()->GetPlayerAnswers();
  ASSERT_EQ(answers.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    if (questions[i]->answerType == "guess") {
      // The helper does not type blanks or line breaks, yet the recorded answer must match the
      // full text with them.
      EXPECT_EQ(ToText(Lookup(answers[i].properties, "playerAnswer")), ToText(questions[i]->GetCorrectAnswerObject()));
    }
  }
}

TEST(FixedRoundQuestionSet, ALevelShortOfAKindPlaysFewerQuestionsOutOfTen) {
  // Level three without its typed questions: 5 + 3 questions.
  ContentCopy content([](const std::string& file, nlohmann::json& questions) {
    if (file != "textGuessQuestions") return;
    nlohmann::json out = nlohmann::json::array();
    for (auto& q : questions)
      if (q["category"] != "guessing.level3") out.push_back(q);
    questions = out;
  });
  FixedRoundPlay play(Progress({"guessing.level1", "guessing.level3"}), content.path());
  play.Start("guessing.level3");
  // Missing typed questions are not made up from the other kinds, though the level has seven ABCD
  // questions and the quota takes five.
  EXPECT_EQ(play.Round()->GetRoundQuestions().size(), 8u);
  // The eighth question is answered separately, so that its result panel can be read before going
  // on. The total shown stays at 10.
  play.Play(std::vector<bool>(7, true));
  play.Answer(true);
  EXPECT_EQ(play.Text("AnswerResult", "QuestionIndexText"), "8 / 10");
  play.Next();
  play.WaitForLevelResult();
  EXPECT_EQ(play.Text("LevelResult", "ScoreText"), "SCORE: 8 / 10");
  EXPECT_EQ(play.analytics->Last("level_end")->String("level_status"), "COMPLETED");
  // Eight right out of eight reaches the 8 points that pass, so a short level can still open the
  // next one.
  EXPECT_TRUE(play.data().IsCategoryUnlocked("guessing.level4"));
}

TEST(FixedRoundQuestionSet, TheSameSeedShufflesTheSameWay) {
  std::vector<std::string> orders[2];
  for (auto& order : orders) {
    // Both games use the fixed seed from MakeSetup, and the first is gone before the second
    // starts.
    FixedRoundPlay play;
    play.Start("guessing.level1");
    // Ids are compared rather than pointers, which belong to one game's loaded content.
    for (const Question* q : play.Round()->GetRoundQuestions()) order.push_back(q->uuid);
  }
  EXPECT_EQ(orders[0], orders[1]);
}

// The walk itself, on hand-made collections.
class QuotaWalk : public ::testing::Test {
 protected:
  // Fills in just the kind and the id, the two things that the cases below tell questions apart
  // by.
  const Question* Make(const std::string& kind, const std::string& uuid) {
    Question& q = store.emplace_back();
    q.answerType = kind;
    q.uuid = uuid;
    return &q;
  }
  static std::vector<std::string> Uuids(const std::vector<const Question*>& list) {
    std::vector<std::string> out;
    for (const Question* q : list) out.push_back(q->uuid);
    return out;
  }
  // A deque leaves its elements in place when it grows at the end, so the pointers from Make stay
  // valid. A vector could move them.
  std::deque<Question> store;
};

TEST_F(QuotaWalk, KeepsTheLastQuestionsOfEachKindAndMovesTypedOnesBackInReverse) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> collection;
    GameplayFixedRoundController::Quota quota;
    std::vector<std::string> expected;
  };
  // In the first case a3 and a2 use up the two ABCD places, so a1 is dropped, and the typed quota
  // of 0 drops g1. In the second the walk meets g2 before g1 and sends each to the end, giving g2,
  // g1. In the fifth g1 leaves index 4, g2 slides into it and is sent on as well, which keeps g1
  // ahead of g2.
  const Case cases[] = {
      // Over quota: the walk from the back keeps the later questions.
      {{{"text_abcd", "a1"}, {"text_abcd", "a2"}, {"text_abcd", "a3"}, {"tf", "t1"}, {"guess", "g1"}},
       {2, 3, 0},
       {"a2", "a3", "t1"}},
      // Typed questions in the first five places go to the end, the later
      // one first.
      {{{"guess", "g1"}, {"text_abcd", "a1"}, {"guess", "g2"}, {"tf", "t1"}, {"text_abcd", "a2"}, {"tf", "t2"}},
       {5, 3, 2},
       {"a1", "t1", "a2", "t2", "g2", "g1"}},
      // A typed question from the sixth place on stays.
      {{{"text_abcd", "a1"}, {"text_abcd", "a2"}, {"tf", "t1"}, {"tf", "t2"}, {"text_abcd", "a3"}, {"guess", "g1"}},
       {5, 3, 2},
       {"a1", "a2", "t1", "t2", "a3", "g1"}},
      // Other kinds use no quota.
      {{{"pick_earliest", "p1"}, {"text_abcd", "a1"}, {"text_abcd", "a2"}}, {1, 0, 0}, {"p1", "a2"}},
      // A typed question that moves up into a cleared place moves on too.
      {{{"text_abcd", "a1"}, {"tf", "t1"}, {"text_abcd", "a2"}, {"tf", "t2"}, {"guess", "g1"}, {"guess", "g2"},
        {"text_abcd", "a3"}},
       {5, 3, 2},
       {"a1", "t1", "a2", "t2", "a3", "g1", "g2"}},
      // Too few others to fill the first five: the typed ones still end up last.
      {{{"guess", "g1"}, {"guess", "g2"}, {"tf", "t1"}}, {5, 3, 2}, {"t1", "g2", "g1"}},
      {{{"guess", "g1"}, {"guess", "g2"}}, {5, 3, 2}, {"g2", "g1"}},
      {{}, {5, 3, 2}, {}},
  };
  for (const Case& c : cases) {
    std::vector<const Question*> list;
    for (const auto& [kind, uuid] : c.collection) list.push_back(Make(kind, uuid));
    // Changes the list in place: dropped questions disappear from it and the others are reordered.
    GameplayFixedRoundController::ApplyQuota(list, c.quota);
    EXPECT_EQ(Uuids(list), c.expected);
  }
}

TEST(FixedRoundQuotaTable, ByTheEndOfTheLevelId) {
  using Q = GameplayFixedRoundController::Quota;
  EXPECT_EQ(GameplayFixedRoundController::QuotaForLevel("guessing.level1"), (Q{6, 4, 0}));
  EXPECT_EQ(GameplayFixedRoundController::QuotaForLevel("guessing.level2"), (Q{6, 3, 1}));
  EXPECT_EQ(GameplayFixedRoundController::QuotaForLevel("guessing.level3"), (Q{5, 3, 2}));
  // Ends in 1 but not in level1, so a match on the last digit alone would wrongly give level one's
  // mix.
  EXPECT_EQ(GameplayFixedRoundController::QuotaForLevel("guessing.level11"), (Q{5, 3, 2}));
  // The part before the level does not matter.
  EXPECT_EQ(GameplayFixedRoundController::QuotaForLevel("pop.stars.level1"), (Q{6, 4, 0}));
  // Contains level1, but not at the end, so it gets the mix of the later levels.
  EXPECT_EQ(GameplayFixedRoundController::QuotaForLevel("guessing.level10"), (Q{5, 3, 2}));
}

}  // namespace
}  // namespace marrowlark::testing
