// Reading the content files: the category tree and the nine question kinds
// turned into the unified question.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/content/content_loader.h"

namespace marrowlark {
namespace {

// Feeds JSON texts straight to ParseGameData and ParseQuestionFile, without a content folder, and
// compares the categories and questions that come out. For question files, QuestionFileNamed
// supplies the description that decides which keys are read and what type each value has. Faults
// are handled in two ways. Without a problem list, the first fault is thrown as a ContentError
// that names the file and entry; with one, parsing carries on, notes each fault and also reports
// missing and unknown keys.
TEST(ContentLoaderTest, CategoryTreeWithEveryFieldAndEmptyDefaults) {
  const GameData data = ParseGameData(R"({
    "categories": [
      {"no": 3, "id": "mixed", "name": "Mixed", "name2": "Two", "difficulty": "Hard",
       "type": "mixed_round_container", "categoryPointsNeeded": 30, "mixedPointsForAnswer": 5,
       "fixedPointsCategory": true, "categoryImage": "a", "categoryImage2": "b", "categoryColor": "#112233",
       "somethingElse": [1, 2],
       "categories": [
         {"id": "mixed.l1", "categories": [{"id": "mixed.l1.m1", "type": "mixed_round_mode"}]},
         {"id": "mixed.l2", "categories": []},
         {"id": "mixed.l3", "categories": null}
       ]}
    ]})");
  // Getting this far also shows that the unknown key "somethingElse" raised no error. The size is
  // asserted, not just expected, because the next line indexes the list.
  ASSERT_EQ(data.categories.size(), 1u);
  const Category& c = data.categories[0];
  EXPECT_EQ(c.no, 3);
  EXPECT_EQ(c.id, "mixed");
  EXPECT_EQ(c.name, "Mixed");
  EXPECT_EQ(c.name2, "Two");
  EXPECT_EQ(c.difficulty, "Hard");
  EXPECT_EQ(c.type, "mixed_round_container");
  EXPECT_EQ(c.categoryPointsNeeded, 30);
  EXPECT_EQ(c.mixedPointsForAnswer, 5);
  EXPECT_TRUE(c.fixedPointsCategory);
  EXPECT_EQ(c.categoryImage, "a");
  EXPECT_EQ(c.categoryImage2, "b");
  EXPECT_EQ(c.categoryColor, "#112233");
  ASSERT_EQ(c.categories.size(), 3u);
  ASSERT_EQ(c.categories[0].categories.size(), 1u);
  EXPECT_EQ(c.categories[0].categories[0].id, "mixed.l1.m1");
  // No key, an empty list and null all make a leaf.
  EXPECT_FALSE(c.categories[0].categories[0].HasChildren());
  EXPECT_FALSE(c.categories[1].HasChildren());
  EXPECT_FALSE(c.categories[2].HasChildren());
  // Missing keys leave empty values.
  const Category& leaf = c.categories[1];
  EXPECT_EQ(leaf.no, 0);
  EXPECT_EQ(leaf.name, "");
  EXPECT_EQ(leaf.type, "");
  EXPECT_FALSE(leaf.IsMixed());
  EXPECT_EQ(leaf.categoryPointsNeeded, 0);
  EXPECT_FALSE(leaf.fixedPointsCategory);
}

TEST(ContentLoaderTest, FaultsNameTheFileAndEntry) {
  struct Case {
    const char* json;
    // A piece of the error text that has to appear; the rest of the message is left open.
    const char* mentions;
  };
  // Values are not converted: the text "3" is no number, 2.5 is not rounded and 1 does not count
  // as true. 3000000000 is a whole number but lies above 2147483647, the largest 32-bit signed
  // value. A nested entry is named by its path, "a > a.b", while the entry 7, which has no id, is
  // named by its index.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {"[]", "not an object"},
      {R"({"categories": [{"id": "a", "no": "3"}]})", "a: \"no\" is a text, not a whole number"},
      {R"({"categories": [{"id": "a", "categoryPointsNeeded": 2.5}]})", "not a whole number"},
      {R"({"categories": [{"id": "a", "no": 3000000000}]})", "outside the 32-bit range"},
      {R"({"categories": [{"id": "a", "categories": [{"id": "a.b", "fixedPointsCategory": 1}]}]})",
       "a > a.b: \"fixedPointsCategory\" is a whole number, not true or false"},
      {R"({"categories": [7]})", "categories[0]: is a whole number, not a category"},
  };
  for (const Case& c : cases) {
    // The try block sits inside the loop, so a case that fails to throw is recorded and the
    // remaining ones still run.
    try {
      (void)ParseGameData(c.json, "categories.json");
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const ContentError& e) {
      const std::string what = e.what();
      // The name passed as the second argument has to come back in the message, even when the text
      // is not valid JSON at all.
      EXPECT_NE(what.find("categories.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
    }
  }
}

// One record of each file, with every key its kind has.
struct KindCase {
  // The file's name without ".json", as QuestionFileNamed expects it.
  const char* resource;
  const char* record;
  // The keys in the order the parsed question must hold them, not merely the set of keys.
  std::vector<std::string> questionKeys;
  std::vector<std::string> answerKeys;
  std::vector<size_t> answerKinds;  // variant index of each answer value
  // The expected id: 4 where the record gives one, 0 for the two kinds whose records have none.
  int32_t id;
};

// Positions of the types in the property variant, as index() returns them. Reordering the
// variant's alternatives means changing these numbers too.
constexpr size_t kString = 3, kInt = 2, kBool = 1, kStrings = 4;

TEST(ContentLoaderTest, EveryKindFillsItsDictionariesInOrder) {
  // "correctAnswer" changes type with the kind: an option number for the ABCD and pick-earliest
  // files, a bool for true/false and a text for typed answers. The arrange-events record has no
  // such key, only its four events.
  const KindCase cases[] = {
      {"textAbcdQuestions",
       R"({"type":"text","category":"c","id":4,"answerType":"text_abcd","uuid":"u","question":"Q?",
           "answer":{"answers":["a","b","c","d"],"correctAnswer":1,"moreInfo":"m"}})",
       {"question"}, {"answers", "correctAnswer", "moreInfo"}, {kStrings, kInt, kString}, 4},
      {"textTrueFalseQuestions",
       R"({"type":"text","category":"c","id":4,"answerType":"tf","uuid":"u","question":"Q?",
           "answer":{"correctAnswer":true,"moreInfo":"m"}})",
       {"question"}, {"correctAnswer", "moreInfo"}, {kBool, kString}, 4},
      {"textGuessQuestions",
       R"({"type":"text","category":"c","id":4,"answerType":"guess","uuid":"u","question":"Q?",
           "answer":{"correctAnswer":"ABBA","moreInfo":"m"}})",
       {"question"}, {"correctAnswer", "moreInfo"}, {kString, kString}, 4},
      {"textImageAbcdQuestions",
       R"({"type":"text","category":"c","id":4,"answerType":"image_abcd","uuid":"u","question":"Q?",
           "answer":{"answers":["p1","p2","p3","p4"],"correctAnswer":0,"moreInfo":"m"}})",
       {"question"}, {"answers", "correctAnswer", "moreInfo"}, {kStrings, kInt, kString}, 4},
      {"pickEarliestQuestions",
       R"({"type":"text","category":"c","answerType":"pick_earliest","uuid":"u",
           "answer":{"event1":"e1","event2":"e2","correctAnswer":1}})",
       {}, {"event1", "event2", "correctAnswer"}, {kString, kString, kInt}, 0},
      {"arrangeEventsQuestions",
       R"({"type":"text","category":"c","answerType":"arrange_events","uuid":"u",
           "answer":{"event1":"1","event2":"2","event3":"3","event4":"4"}})",
       {}, {"event1", "event2", "event3", "event4"}, {kString, kString, kString, kString}, 0},
      {"imageGuessQuestions",
       R"({"type":"image","category":"c","id":4,"answerType":"guess","uuid":"u","question":"Q?","image":"pic",
           "answer":{"correctAnswer":"CHER","moreInfo":"m"}})",
       {"question", "image"}, {"correctAnswer", "moreInfo"}, {kString, kString}, 4},
      {"imageTextAbcdQuestions",
       R"({"type":"image","category":"c","id":4,"answerType":"text_abcd","uuid":"u","question":"Q?","image":"pic",
           "answer":{"answers":["a","b","c","d"],"correctAnswer":3,"moreInfo":"m"}})",
       {"question", "image"}, {"answers", "correctAnswer", "moreInfo"}, {kStrings, kInt, kString}, 4},
      {"imageTrueFalseQuestions",
       R"({"type":"image","category":"c","id":4,"answerType":"tf","uuid":"u","question":"Q?","image":"pic",
           "answer":{"correctAnswer":false,"moreInfo":"m"}})",
       {"question", "image"}, {"correctAnswer", "moreInfo"}, {kBool, kString}, 4},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.resource);
    const QuestionFile& file = QuestionFileNamed(c.resource);
    // The table holds bare records, so each is wrapped into a one-question file here.
    const std::vector<Question> qs = ParseQuestionFile(file, std::string(R"({"questions":[)") + c.record + "]}");
    ASSERT_EQ(qs.size(), 1u);
    const Question& q = qs[0];
    // Type and answer type are compared with the file's own description, which ties the strings in
    // the record to the kind that QuestionFileNamed returned.
    EXPECT_EQ(q.type, file.type);
    EXPECT_EQ(q.answerType, file.answerType);
    EXPECT_EQ(q.category, "c");
    EXPECT_EQ(q.uuid, "u");
    EXPECT_EQ(q.id, c.id);
    std::vector<std::string> keys;
    for (const auto& [k, v] : q.properties) keys.push_back(k);
    EXPECT_EQ(keys, c.questionKeys);
    // The list is used again for the answer's keys, so the question's keys have to be cleared out
    // first.
    keys.clear();
    std::vector<size_t> kinds;
    for (const auto& [k, v] : q.answer.properties) {
      keys.push_back(k);
      // Records which type each value was stored as, so a number kept as a text would fail even
      // under the right key.
      kinds.push_back(v.index());
    }
    EXPECT_EQ(keys, c.answerKeys);
    EXPECT_EQ(kinds, c.answerKinds);
  }
}

TEST(ContentLoaderTest, MissingKeysLeaveEmptyValuesAndUnknownKeysAreIgnored) {
  // Only the uuid is a known key here. Without a problem list, neither the absent keys nor the
  // unknown nested one is an error.
  const std::vector<Question> qs = ParseQuestionFile(QuestionFileNamed("textAbcdQuestions"),
                                                     R"({"questions":[{"uuid":"x","extra":{"deep":[1]}}]})");
  ASSERT_EQ(qs.size(), 1u);
  const Question& q = qs[0];
  EXPECT_EQ(q.type, "");
  EXPECT_EQ(q.id, 0);
  EXPECT_EQ(Get<std::string>(Lookup(q.properties, "question")), "");
  EXPECT_TRUE(Get<std::vector<std::string>>(Lookup(q.answer.properties, "answers")).empty());
  // An absent correctAnswer reads as 0, which is also the number of the first option, so the
  // parsed question alone cannot show that the key was missing.
  EXPECT_EQ(Get<int32_t>(Lookup(q.answer.properties, "correctAnswer")), 0);
  EXPECT_EQ(Get<std::string>(Lookup(q.answer.properties, "moreInfo")), "");
  // A file without its list holds no questions.
  EXPECT_TRUE(ParseQuestionFile(QuestionFileNamed("textGuessQuestions"), "{}").empty());
}

TEST(ContentLoaderTest, PickEarliestHasNoNumberEvenWhenTheFileGivesOne) {
  // Both "id" and "question" are in the record, but this kind does not read them: the 9 is dropped
  // and no question property is made.
  const std::vector<Question> qs = ParseQuestionFile(
      QuestionFileNamed("pickEarliestQuestions"),
      R"({"questions":[{"id":9,"question":"ignored","uuid":"p","answer":{"event1":"a","event2":"b"}}]})");
  ASSERT_EQ(qs.size(), 1u);
  EXPECT_EQ(qs[0].id, 0);
  EXPECT_TRUE(qs[0].properties.empty());
}

TEST(ContentLoaderTest, QuestionFaultsNameTheRecord) {
  try {
    (void)ParseQuestionFile(QuestionFileNamed("textTrueFalseQuestions"),
                            R"({"questions":[{"uuid":"ok"},{"uuid":"bad","answer":{"correctAnswer":"yes"}}]})");
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    // The first record has nothing but a uuid and passes, so the fault is placed at questions[1],
    // counted from 0. The whole message is compared, so changing its wording means changing this
    // test.
    EXPECT_STREQ(e.what(),
                 "textTrueFalseQuestions.json: questions[1] \"bad\" answer: \"correctAnswer\" is a text, not true or "
                 "false");
  }
}

TEST(ContentLoaderTest, CheckingCollectsEveryProblemIncludingMissingAndUnknownKeys) {
  ContentProblems problems;
  // Receives, for each question returned, its position in the file's list.
  std::vector<size_t> indices;
  const std::vector<Question> qs = ParseQuestionFile(
      QuestionFileNamed("textGuessQuestions"),
      R"({"questions":[
          {"type":"text","category":"c","id":1,"answerType":"guess","uuid":"a","question":"Q",
           "answer":{"correctAnswer":"X","moreInfo":"m"}},
          "not a record",
          {"type":"text","category":"c","id":"2","answerType":"guess","uuid":"b","questoin":"Q",
           "answer":{"correctAnswer":"Y"}}
        ]})",
      &problems, &indices);
  // Of three records, the bare text is skipped, while "b" is kept in spite of its faulty id. The
  // positions therefore read 0 and 2, and the second question returned can still be reported as
  // questions[2].
  ASSERT_EQ(qs.size(), 2u);
  EXPECT_EQ(indices, (std::vector<size_t>{0, 2}));
  std::vector<std::string> lines;
  for (const ContentProblem& p : problems.all()) lines.push_back(p.ToString());
  // The order matters as well. For one record, the faults of its known keys come first, then those
  // of its answer, and its unknown keys last. The misspelt "questoin" therefore gives two lines:
  // "question" is missing, and "questoin" is unknown.
  const std::vector<std::string> expected = {
      "textGuessQuestions.json: questions[1]: is a text, not a TextGuessQuestion",
      "textGuessQuestions.json: questions[2] \"b\": \"id\" is a text, not a whole number",
      "textGuessQuestions.json: questions[2] \"b\": missing \"question\"",
      "textGuessQuestions.json: questions[2] \"b\" answer: missing \"moreInfo\"",
      "textGuessQuestions.json: questions[2] \"b\": unknown key \"questoin\"",
  };
  EXPECT_EQ(lines, expected);
}

TEST(ContentLoaderTest, TheNineFilesInTheirGroupsAndOrder) {
  std::vector<std::string> trivia, guessing;
  // Splits the table while keeping its order, so each list shows the order of files within its
  // group. Anything not in the trivia group lands in the second list.
  for (const QuestionFile& f : kQuestionFiles)
    (f.group == QuestionGroup::Trivia ? trivia : guessing).push_back(std::string(f.resource));
  EXPECT_EQ(trivia, (std::vector<std::string>{"textAbcdQuestions", "textTrueFalseQuestions", "textGuessQuestions"}));
  EXPECT_EQ(guessing, (std::vector<std::string>{"textImageAbcdQuestions", "pickEarliestQuestions",
                                                "arrangeEventsQuestions", "imageGuessQuestions",
                                                "imageTextAbcdQuestions", "imageTrueFalseQuestions"}));
  // "categories" names a content file but not a question file, so looking it up throws.
  EXPECT_THROW((void)QuestionFileNamed("categories"), std::out_of_range);
}

}  // namespace
}  // namespace marrowlark
