/*
 * Resolves a question's right answer through a lookup that turns an absent key into an exception
 * naming the question's uuid, so bad content can be traced to its question.
 */
#include "src/content/question.h"

namespace marrowlark {

namespace {

const Value& Required(const Properties& properties, std::string_view key, const Question& q) {
  auto it = properties.find(key);
  if (it == properties.end())
    throw MissingKeyError("question \"" + q.uuid + "\" has no \"" + std::string(key) + "\"");
  return it->second;
}

}  // namespace

Value Question::GetCorrectAnswerObject() const {
  const Value& correct = Required(answer.properties, "correctAnswer", *this);
  if (answerType != answer_type::kTextAbcd) return correct;
  const auto& options = Get<std::vector<std::string>>(Required(answer.properties, "answers", *this));
  const int32_t index = Get<int32_t>(correct);
  // Indexes count from 0: with four options 0 to 3 pass while -1 and 4 throw, and an empty list
  // rejects every index.
  if (index < 0 || static_cast<size_t>(index) >= options.size())
    throw std::out_of_range("question \"" + uuid + "\": correctAnswer " + std::to_string(index) + " is not one of its " +
                            std::to_string(options.size()) + " options");
  return options[static_cast<size_t>(index)];
}

}  // namespace marrowlark
