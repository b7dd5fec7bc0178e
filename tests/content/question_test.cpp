// The values of the property dictionaries and the right answer of a question.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "src/content/category.h"
#include "src/content/question.h"
#include "src/content/value.h"

namespace marrowlark {
namespace {

// Checks the typed values kept in property dictionaries, the way they turn into text, and how a
// question derives its right answer from them. A lookup hands back a value that may be none, and
// typed getters then read it with a fallback, a null pointer or an exception on a mismatch. A
// question builds on this by choosing how to read its stored answer from its answer type. The last
// test covers the rule that marks a category as mixed.
TEST(ValueTest, MissingKeyAndStoredNoneBothReadAsNone) {
  Properties p;
  p.set("cleared", kNone);
  p.set("mode", GameMode::FIXED_ROUND);
  EXPECT_TRUE(IsNone(Lookup(p, "absent")));
  EXPECT_TRUE(IsNone(Lookup(p, "cleared")));
  // Both lookups read as none, so contains() is the way to tell a cleared key from one that was
  // never set.
  EXPECT_TRUE(p.contains("cleared"));
  EXPECT_FALSE(IsNone(Lookup(p, "mode")));
  EXPECT_EQ(GetOr<GameMode>(Lookup(p, "mode"), GameMode::MIXED_ROUND), GameMode::FIXED_ROUND);
  // A stored none also gives way to the fallback, just as a missing key would.
  EXPECT_EQ(GetOr<GameMode>(Lookup(p, "cleared"), GameMode::MIXED_ROUND), GameMode::MIXED_ROUND);
}

TEST(ValueTest, KindsAreKeptApart) {
  Category level;
  level.id = "guessing.level1";
  Value fromText = std::string("7");
  Value fromNumber = int32_t{7};
  Value fromFlag = true;
  // The value holds the address of the category and not a copy, so the category has to outlive it.
  Value fromCategory = static_cast<const Category*>(&level);
  EXPECT_TRUE(Is<std::string>(fromText));
  EXPECT_TRUE(Is<int32_t>(fromNumber));
  EXPECT_TRUE(Is<bool>(fromFlag));
  EXPECT_EQ(GetIf<int32_t>(fromText), nullptr);
  EXPECT_EQ(GetOr<const Category*>(fromCategory, nullptr), &level);
  // Numbers are not converted to flags: asking for the wrong kind throws here, while GetIf gives
  // null for the same mistake.
  EXPECT_THROW((void)Get<bool>(fromNumber), std::bad_variant_access);
  EXPECT_EQ(GameModeName(GameMode::SINGLE_ROUND), std::string("SINGLE_ROUND"));
  // The numeric values of the modes are fixed, so reordering the enumerators or inserting one
  // before them fails here.
  EXPECT_EQ(static_cast<int>(GameMode::MIXED_ROUND), 0);
  EXPECT_EQ(static_cast<int>(GameMode::FIXED_ROUND), 1);
  EXPECT_EQ(static_cast<int>(GameMode::SINGLE_ROUND), 2);
}

// A category reads as its name and a question as its "question" property, so neither shows an id.
// Lists are joined with a comma and a space, and none becomes an empty text.
TEST(ValueTest, ToTextShowsWhatThePlayerReads) {
  Category level;
  level.name = "Level One";
  Question q;
  q.properties.set("question", std::string("Who sang Waterloo?"));
  struct Case {
    Value value;
    std::string text;
  };
  const Case cases[] = {
      {kNone, ""},
      {true, "True"},
      {false, "False"},
      {int32_t{-12}, "-12"},
      {std::string("ABBA"), "ABBA"},
      {std::vector<std::string>{"a", "b"}, "a, b"},
      {static_cast<const Category*>(&level), "Level One"},
      {static_cast<const Question*>(&q), "Who sang Waterloo?"},
      {GameMode::FIXED_ROUND, "FIXED_ROUND"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToText(c.value), c.text) << "kind " << c.value.index();
}

// The answer dictionary is taken by value, so table rows can be passed in without being emptied by
// the move.
Question Make(std::string answerType, Properties answer) {
  Question q;
  q.uuid = "q-1";
  q.answerType = std::move(answerType);
  q.answer.properties = std::move(answer);
  return q;
}

// Indexes count from 0, so 2 picks "Cher". Only text_abcd turns the index into the option's text;
// image_abcd, with the same options and index, still gives the number 2.
TEST(QuestionTest, CorrectAnswerObjectByAnswerType) {
  const std::vector<std::string> options = {"Prince", "Madonna", "Cher", "Sade"};
  struct Case {
    const char* answerType;
    Properties answer;
    Value expected;
  };
  const Case cases[] = {
      // The option text itself for text ABCD.
      {"text_abcd", {{"answers", options}, {"correctAnswer", int32_t{2}}, {"moreInfo", std::string()}},
       std::string("Cher")},
      // The stored value, unchanged, for every other kind.
      {"image_abcd", {{"answers", options}, {"correctAnswer", int32_t{2}}}, int32_t{2}},
      {"tf", {{"correctAnswer", false}, {"moreInfo", std::string("x")}}, false},
      {"guess", {{"correctAnswer", std::string("TOM JONES")}}, std::string("TOM JONES")},
      {"pick_earliest", {{"event1", std::string("a")}, {"event2", std::string("b")}, {"correctAnswer", int32_t{1}}},
       int32_t{1}},
  };
  for (const Case& c : cases) {
    // The question is a temporary that ends with this statement, so the answer is kept as a value
    // of its own.
    const Value got = Make(c.answerType, c.answer).GetCorrectAnswerObject();
    EXPECT_EQ(got, c.expected) << c.answerType;
  }
  // A true/false answer is the bool, never a text.
  EXPECT_TRUE(Is<bool>(Make("tf", {{"correctAnswer", true}}).GetCorrectAnswerObject()));
}

TEST(QuestionTest, CorrectAnswerObjectFailures) {
  const std::vector<std::string> options = {"a", "b", "c", "d"};
  // Four options allow indexes 0 to 3, so -1 and 4 are the nearest values outside on either side.
  for (int32_t index : {-1, 4, 100}) {
    Question q = Make("text_abcd", {{"answers", options}, {"correctAnswer", index}});
    EXPECT_THROW((void)q.GetCorrectAnswerObject(), std::out_of_range) << index;
  }
  // The four events are stored without a "correctAnswer" key, so asking for a single right answer
  // fails on the missing key.
  Question arrange = Make("arrange_events", {{"event1", std::string("1")}, {"event2", std::string("2")},
                                             {"event3", std::string("3")}, {"event4", std::string("4")}});
  EXPECT_THROW((void)arrange.GetCorrectAnswerObject(), MissingKeyError);
  // Not an out-of-range error: the two failures are told apart.
  try {
    (void)arrange.GetCorrectAnswerObject();
  } catch (const std::out_of_range&) {
    // Handlers are tried in order, so this one would also catch MissingKeyError if that type were
    // ever derived from std::out_of_range.
    ADD_FAILURE() << "a missing key is not an index out of range";
  } catch (const MissingKeyError&) {
  }
}

// The prefix test is case-sensitive, and the bare "mixed_round" counts as well. An empty type is
// not mixed.
TEST(CategoryTest, MixedNodesAreThoseWhoseTypeBeginsWithMixedRound) {
  const std::pair<const char*, bool> cases[] = {
      {"mixed_round_container", true}, {"mixed_round_multiMode", true}, {"mixed_round_mode", true},
      {"mixed_round", true},           {"fixed_round_container", false}, {"single_round_image", false},
      {"", false},                     {"Mixed_round_mode", false},
  };
  for (const auto& [type, mixed] : cases) {
    Category c;
    c.type = type;
    EXPECT_EQ(c.IsMixed(), mixed) << type;
  }
}

}  // namespace
}  // namespace marrowlark
