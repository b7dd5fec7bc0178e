#pragma once

// The unified question: every kind of question file is read into this one
// form, its kind-specific data kept in two property dictionaries.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "src/content/value.h"

namespace marrowlark {

// A dictionary lookup of a key that is not there.
struct MissingKeyError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The answer data of a loaded question, or a player's answer in a fixed round
// ("playerAnswer", "isCorrect").
struct Answer {
  Properties properties;
};

struct Question {
  std::string type;        // "text" or "image"
  std::string category;    // id of the level it belongs to
  int32_t id = 0;          // number within its file; 0 for pick-earliest and arrange-events
  std::string answerType;  // "text_abcd", "image_abcd", "tf", "guess", "pick_earliest", "arrange_events"
  std::string uuid;
  Properties properties;   // "question", "image"
  Answer answer;

  // The right answer: the option text for "text_abcd", otherwise the stored
  // "correctAnswer" as it is (a bool for "tf", the text for "guess", the
  // index for "image_abcd" and "pick_earliest").
  // Throws std::out_of_range when a "text_abcd" index lies outside its
  // options, MissingKeyError when there is no "correctAnswer" (or, for
  // "text_abcd", no "answers"), std::bad_variant_access when a value has
  // another kind than its question kind stores.
  Value GetCorrectAnswerObject() const;
};

// The values of Question::type and Question::answerType.
namespace question_type {
inline constexpr std::string_view kText = "text";
inline constexpr std::string_view kImage = "image";
}  // namespace question_type
namespace answer_type {
inline constexpr std::string_view kTextAbcd = "text_abcd";
inline constexpr std::string_view kImageAbcd = "image_abcd";
inline constexpr std::string_view kTrueFalse = "tf";
inline constexpr std::string_view kGuess = "guess";
inline constexpr std::string_view kPickEarliest = "pick_earliest";
inline constexpr std::string_view kArrangeEvents = "arrange_events";
}  // namespace answer_type

}  // namespace marrowlark
