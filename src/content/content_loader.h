#pragma once

// Reading the content files into the category tree and the unified
// questions.
//
// Every file is one JSON object whose keys are the record's field names. A
// key that is missing (or null) leaves its field empty; keys no field names
// are ignored. Numbers must be whole 32-bit numbers. A file that is not JSON,
// or a value of the wrong kind, is a ContentError naming the file and entry.
//
// The same readers serve the content check: given a ContentProblems sink they
// collect every problem of form (also missing and unknown keys) instead of
// stopping at the first.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "src/content/category.h"
#include "src/content/question.h"

namespace marrowlark {

// A content file that cannot be read as its record.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ContentProblem {
  std::string file;     // "textAbcdQuestions.json"
  std::string entry;    // "questions[3] \"fx-abcd-l1-04\"", "guessing > guessing.level2"; empty: the whole file
  std::string message;  // what is wrong
  std::string ToString() const;  // "file: entry: message"
};

class ContentProblems {
 public:
  void Add(std::string file, std::string entry, std::string message);
  const std::vector<ContentProblem>& all() const { return problems_; }
  bool empty() const { return problems_.empty(); }
  std::size_t size() const { return problems_.size(); }

 private:
  std::vector<ContentProblem> problems_;
};

// The answer records of the question files.
enum class AnswerRecord {
  TextABCDAnswer,       // answers, correctAnswer (index), moreInfo
  ImageABCDAnswer,      // answers (picture names), correctAnswer (index), moreInfo
  TrueFalseAnswer,      // correctAnswer (bool), moreInfo
  GuessAnswer,          // correctAnswer (text), moreInfo
  PickEarliestAnswer,   // event1, event2, correctAnswer (0: event1 is the earlier)
  ArrangeEventsAnswer,  // event1 .. event4 in their right order
};
const char* AnswerRecordName(AnswerRecord record);

enum class QuestionGroup {
  Trivia,    // loaded when a fixed-round category is first chosen
  Guessing,  // loaded at start-up
};

// One question file: its resource name, its record kinds and which of the
// optional question keys it carries.
struct QuestionFile {
  std::string_view resource;        // "textAbcdQuestions" (file "textAbcdQuestions.json")
  std::string_view listRecord;      // "TextABCDQuestionList"
  std::string_view questionRecord;  // "TextABCDQuestion"
  AnswerRecord answerRecord;
  bool hasId;        // "id"
  bool hasQuestion;  // "question"
  bool hasImage;     // "image"
  std::string_view type;        // the "type" its records carry
  std::string_view answerType;  // the "answerType" its records carry
  QuestionGroup group;
};

// The nine question files: the trivia group in its loading order, then the
// guessing group in its loading order.
inline constexpr std::array<QuestionFile, 9> kQuestionFiles = {{
    {"textAbcdQuestions", "TextABCDQuestionList", "TextABCDQuestion", AnswerRecord::TextABCDAnswer,
     true, true, false, "text", "text_abcd", QuestionGroup::Trivia},
    {"textTrueFalseQuestions", "TextTrueFalseQuestionList", "TextTrueFalseQuestion", AnswerRecord::TrueFalseAnswer,
     true, true, false, "text", "tf", QuestionGroup::Trivia},
    {"textGuessQuestions", "TextGuessQuestionList", "TextGuessQuestion", AnswerRecord::GuessAnswer,
     true, true, false, "text", "guess", QuestionGroup::Trivia},
    {"textImageAbcdQuestions", "TextImageABCDQuestionList", "TextImageABCDQuestion", AnswerRecord::ImageABCDAnswer,
     true, true, false, "text", "image_abcd", QuestionGroup::Guessing},
    {"pickEarliestQuestions", "PickEarliestQuestionList", "PickEarliestQuestion", AnswerRecord::PickEarliestAnswer,
     false, false, false, "text", "pick_earliest", QuestionGroup::Guessing},
    {"arrangeEventsQuestions", "ArrangeEventsQuestionList", "ArrangeEventsQuestion", AnswerRecord::ArrangeEventsAnswer,
     false, false, false, "text", "arrange_events", QuestionGroup::Guessing},
    {"imageGuessQuestions", "ImageGuessQuestionList", "ImageGuessQuestion", AnswerRecord::GuessAnswer,
     true, true, true, "image", "guess", QuestionGroup::Guessing},
    {"imageTextAbcdQuestions", "ImageTextABCDQuestionList", "ImageTextABCDQuestion", AnswerRecord::TextABCDAnswer,
     true, true, true, "image", "text_abcd", QuestionGroup::Guessing},
    {"imageTrueFalseQuestions", "ImageTrueFalseQuestionList", "ImageTrueFalseQuestion", AnswerRecord::TrueFalseAnswer,
     true, true, true, "image", "tf", QuestionGroup::Guessing},
}};

inline constexpr std::string_view kCategoriesResource = "categories";

// The file of a resource name; throws std::out_of_range for an unknown one.
const QuestionFile& QuestionFileNamed(std::string_view resource);

// "categories.json" as its GameData record. `fileName` names the file in
// messages. With `problems`, faults are collected and the readable rest is
// returned; without, the first fault throws ContentError.
GameData ParseGameData(std::string_view json, std::string_view fileName = "categories.json",
                       ContentProblems* problems = nullptr);

// A question file as unified questions, in file order (same fault handling).
// `recordIndices`, when given, receives each question's index in the file's
// list (records that are not objects are skipped when checking).
std::vector<Question> ParseQuestionFile(const QuestionFile& file, std::string_view json,
                                        ContentProblems* problems = nullptr,
                                        std::vector<size_t>* recordIndices = nullptr);

// The entry naming a question in messages: "questions[3] \"fx-abcd-l1-04\"".
std::string QuestionEntry(size_t index, std::string_view uuid);

}  // namespace marrowlark
