/*
 * Turns JSON text into the category tree and the question lists, with one set of readers for two
 * modes. A sink built from the caller's problem list decides the mode: without a list the first
 * fault is thrown, with one it is recorded and reading goes on with an empty value. Both entry
 * points parse the text into one JSON object, wrap its objects in a field reader that checks kinds
 * and ranges, and copy the values out, so the results do not depend on the parsed document.
 */
#include "src/content/content_loader.h"

#include <initializer_list>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace marrowlark {

// An empty entry is left out together with its separator, giving "a.json: missing" rather than
// "a.json: : missing".
std::string ContentProblem::ToString() const {
  std::string s = file;
  if (!entry.empty()) s += ": " + entry;
  s += ": " + message;
  return s;
}

void ContentProblems::Add(std::string file, std::string entry, std::string message) {
  problems_.push_back({std::move(file), std::move(entry), std::move(message)});
}

const char* AnswerRecordName(AnswerRecord record) {
  switch (record) {
    case AnswerRecord::TextABCDAnswer:
      return "TextABCDAnswer";
    case AnswerRecord::ImageABCDAnswer:
      return "ImageABCDAnswer";
    case AnswerRecord::TrueFalseAnswer:
      return "TrueFalseAnswer";
    case AnswerRecord::GuessAnswer:
      return "GuessAnswer";
    case AnswerRecord::PickEarliestAnswer:
      return "PickEarliestAnswer";
    case AnswerRecord::ArrangeEventsAnswer:
      return "ArrangeEventsAnswer";
  }
  return "";
}

// Returns the element of kQuestionFiles itself, so the reference stays valid and its address can
// serve as a key. The name must match exactly, without ".json".
const QuestionFile& QuestionFileNamed(std::string_view resource) {
  for (const QuestionFile& f : kQuestionFiles)
    if (f.resource == resource) return f;
  throw std::out_of_range("no question file \"" + std::string(resource) + "\"");
}

namespace {

using json = nlohmann::json;

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Where faults go: thrown at once when loading, collected when checking.
struct Sink {
  // A view, so the name passed in must outlive the sink; ParseQuestionFile keeps its fileName in a
  // local string for that.
  std::string_view file;
  ContentProblems* problems;

  bool checking() const { return problems != nullptr; }
  // Returns to the caller when checking but throws when loading, so each caller needs a fallback
  // value or a way to skip what it was reading.
  void Fault(const std::string& entry, const std::string& message) const {
    if (problems) {
      problems->Add(std::string(file), entry, message);
      return;
    }
    std::string what(file);
    if (!entry.empty()) what += ": " + entry;
    throw ContentError(what + ": " + message);
  }
};

enum class Need { Optional, Required };

const char* KindOf(const json& j) {
  switch (j.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "a list";
    case json::value_t::string:
      return "a text";
    case json::value_t::boolean:
      return "true/false";
    case json::value_t::number_float:
      return "a fractional number";
    // The parser stores negative and non-negative whole numbers as two types. 3.0 is a float to it
    // and is therefore called fractional.
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "a whole number";
    default:
      return "an unreadable value";
  }
}

// Reads the fields of one JSON object; a missing or null key gives the empty
// value of its field.
class Reader {
 public:
  Reader(const json& object, const Sink& sink, std::string entry)
      : object_(object), sink_(sink), entry_(std::move(entry)) {}

  const std::string& entry() const { return entry_; }
  // Later faults carry the new entry; the callers switch to it once the id or uuid is known.
  void SetEntry(std::string entry) { entry_ = std::move(entry); }

  std::string String(std::string_view key, Need need = Need::Optional) {
    const json* v = Find(key, need);
    if (!v) return {};
    // The comma operator reports first and then yields the empty value, which is what the caller
    // gets when the sink collects and Wrong returns.
    if (!v->is_string()) return Wrong(key, *v, "a text"), std::string();
    return v->get<std::string>();
  }

  int32_t Int(std::string_view key, Need need = Need::Optional) {
    const json* v = Find(key, need);
    if (!v) return 0;
    // is_number_integer is true for unsigned values too, so unsigned is tested first. 2147483648
    // is unsigned and above 2147483647, so it drops out of this branch to the range fault below;
    // 2.0 is a float and ends in the last branch.
    if (v->is_number_unsigned()) {
      const auto u = v->get<uint64_t>();
      if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(u);
    } else if (v->is_number_integer()) {
      const auto i = v->get<int64_t>();
      if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(i);
    } else {
      Wrong(key, *v, "a whole number");
      return 0;
    }
    sink_.Fault(entry_, Quote(key) + " is " + v->dump() + ", outside the 32-bit range");
    return 0;
  }

  bool Bool(std::string_view key, Need need = Need::Optional) {
    const json* v = Find(key, need);
    if (!v) return false;
    if (!v->is_boolean()) return Wrong(key, *v, "true or false"), false;
    return v->get<bool>();
  }

  std::vector<std::string> Strings(std::string_view key, Need need = Need::Optional) {
    std::vector<std::string> out;
    const json* v = Find(key, need);
    if (!v) return out;
    if (!v->is_array()) return Wrong(key, *v, "a list of texts"), out;
    out.reserve(v->size());
    for (size_t i = 0; i < v->size(); ++i) {
      const json& e = (*v)[i];
      if (!e.is_string()) {
        sink_.Fault(entry_, Quote(key) + "[" + std::to_string(i) + "] is " + KindOf(e) + ", not a text");
        // An empty text holds the place, so later items keep their index: ["a", 7, "c", "d"] stays
        // four long and a correctAnswer of 2 still means "c".
        out.emplace_back();
      } else {
        out.push_back(e.get<std::string>());
      }
    }
    return out;
  }

  // The value under `key` when it is an object (or a list): null otherwise.
  const json* Object(std::string_view key, Need need = Need::Optional) {
    const json* v = Find(key, need);
    if (v && !v->is_object()) return Wrong(key, *v, "an object"), nullptr;
    return v;
  }
  const json* Array(std::string_view key, Need need = Need::Optional) {
    const json* v = Find(key, need);
    if (v && !v->is_array()) return Wrong(key, *v, "a list"), nullptr;
    return v;
  }

  // When checking: every key the record does not have is reported.
  void Unknown(std::initializer_list<std::string_view> known) const {
    // The list must name each key the caller reads, or a correct file would be reported. A key
    // whose value is null is looked at here as well.
    if (!sink_.checking()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
      bool found = false;
      for (std::string_view k : known) found = found || k == it.key();
      if (!found) sink_.Fault(entry_, "unknown key " + Quote(it.key()));
    }
  }

 private:
  const json* Find(std::string_view key, Need need) {
    auto it = object_.find(key);
    // null is treated as absent. A missing required key is a fault when checking, while loading
    // goes on with the field's empty value. The pointer returned leads into the parsed document
    // and lasts as long as that does.
    if (it == object_.end() || it->is_null()) {
      if (need == Need::Required && sink_.checking()) sink_.Fault(entry_, "missing " + Quote(key));
      return nullptr;
    }
    return &*it;
  }
  void Wrong(std::string_view key, const json& v, const char* expected) const {
    sink_.Fault(entry_, Quote(key) + " is " + KindOf(v) + ", not " + expected);
  }

  const json& object_;
  const Sink& sink_;
  std::string entry_;
};

// The file as one JSON object, or null (after a fault).
std::optional<json> ParseObject(std::string_view text, const Sink& sink) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    // When loading, Fault throws ContentError from inside this handler, so callers do not have to
    // know the JSON library's exception. Empty text ends up here too.
    sink.Fault("", std::string("not valid JSON (") + e.what() + ")");
    return std::nullopt;
  }
  if (!j.is_object()) {
    sink.Fault("", std::string("is ") + KindOf(j) + ", not an object");
    return std::nullopt;
  }
  return j;
}

void ReadCategories(const json& list, const Sink& sink, const std::string& parentEntry,
                    std::vector<Category>& out) {
  // A node's entry: its parent's, " > ", then its own id or index.
  const std::string prefix = parentEntry.empty() ? std::string() : parentEntry + " > ";
  out.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const json& node = list[i];
    // Used until the id is known, and kept if there is none, so that a fault in the id itself
    // still names a place.
    const std::string indexEntry = prefix + "categories[" + std::to_string(i) + "]";
    if (!node.is_object()) {
      sink.Fault(indexEntry, std::string("is ") + KindOf(node) + ", not a category");
      continue;
    }
    Reader r(node, sink, indexEntry);
    Category c;
    c.id = r.String("id", Need::Required);
    if (!c.id.empty()) r.SetEntry(prefix + c.id);
    c.no = r.Int("no");
    c.name = r.String("name");
    c.name2 = r.String("name2");
    c.difficulty = r.String("difficulty");
    // The recursion follows the nesting, with this node's entry as the prefix for its children.
    // They are read into the local c, and the move at the end carries the finished subtree along.
    if (const json* children = r.Array("categories")) ReadCategories(*children, sink, r.entry(), c.categories);
    c.type = r.String("type");
    c.categoryPointsNeeded = r.Int("categoryPointsNeeded");
    c.mixedPointsForAnswer = r.Int("mixedPointsForAnswer");
    c.fixedPointsCategory = r.Bool("fixedPointsCategory");
    c.categoryImage = r.String("categoryImage");
    c.categoryImage2 = r.String("categoryImage2");
    c.categoryColor = r.String("categoryColor");
    r.Unknown({"no", "id", "name", "name2", "difficulty", "categories", "type", "categoryPointsNeeded",
               "mixedPointsForAnswer", "fixedPointsCategory", "categoryImage", "categoryImage2", "categoryColor"});
    out.push_back(std::move(c));
  }
}

// Fills the answer dictionary of one record kind, keys in the record's order.
void ReadAnswer(AnswerRecord record, const json* answer, const Sink& sink, const std::string& entry,
                Properties& out) {
  // Static because Reader keeps a reference to it. Both arms of the conditional below are lvalues,
  // so a given answer is not copied either.
  static const json kEmpty = json::object();
  Reader r(answer ? *answer : kEmpty, sink, entry + " answer");
  // A record without an "answer" is reported once, not key by key.
  const Need need = answer ? Need::Required : Need::Optional;
  // The keys are set even when their values are absent, so questions of one kind have the same
  // keys. correctAnswer is a number, a bool or a text depending on the record, and code that reads
  // it has to ask for that type.
  switch (record) {
    case AnswerRecord::TextABCDAnswer:
    case AnswerRecord::ImageABCDAnswer:
      out.set("answers", r.Strings("answers", need));
      out.set("correctAnswer", r.Int("correctAnswer", need));
      out.set("moreInfo", r.String("moreInfo", need));
      r.Unknown({"answers", "correctAnswer", "moreInfo"});
      break;
    case AnswerRecord::TrueFalseAnswer:
      out.set("correctAnswer", r.Bool("correctAnswer", need));
      out.set("moreInfo", r.String("moreInfo", need));
      r.Unknown({"correctAnswer", "moreInfo"});
      break;
    case AnswerRecord::GuessAnswer:
      out.set("correctAnswer", r.String("correctAnswer", need));
      out.set("moreInfo", r.String("moreInfo", need));
      r.Unknown({"correctAnswer", "moreInfo"});
      break;
    case AnswerRecord::PickEarliestAnswer:
      out.set("event1", r.String("event1", need));
      out.set("event2", r.String("event2", need));
      out.set("correctAnswer", r.Int("correctAnswer", need));
      r.Unknown({"event1", "event2", "correctAnswer"});
      break;
    case AnswerRecord::ArrangeEventsAnswer:
      out.set("event1", r.String("event1", need));
      out.set("event2", r.String("event2", need));
      out.set("event3", r.String("event3", need));
      out.set("event4", r.String("event4", need));
      r.Unknown({"event1", "event2", "event3", "event4"});
      break;
  }
}

}  // namespace

GameData ParseGameData(std::string_view text, std::string_view fileName, ContentProblems* problems) {
  const Sink sink{fileName, problems};
  GameData data;
  std::optional<json> root = ParseObject(text, sink);
  if (!root) return data;
  Reader r(*root, sink, "");
  if (const json* list = r.Array("categories", Need::Required)) ReadCategories(*list, sink, "", data.categories);
  r.Unknown({"categories"});
  return data;
}

// The content check uses it too, so faults of form and later findings name a question in the same
// way.
std::string QuestionEntry(size_t index, std::string_view uuid) {
  std::string entry = "questions[" + std::to_string(index) + "]";
  if (!uuid.empty()) entry += " " + Quote(uuid);
  return entry;
}

std::vector<Question> ParseQuestionFile(const QuestionFile& file, std::string_view text, ContentProblems* problems,
                                        std::vector<size_t>* recordIndices) {
  const std::string fileName = std::string(file.resource) + ".json";
  const Sink sink{fileName, problems};
  std::vector<Question> out;
  std::optional<json> root = ParseObject(text, sink);
  if (!root) return out;
  Reader top(*root, sink, "");
  const json* list = top.Array("questions", Need::Required);
  // Comes before the test of list, so stray keys are reported even if "questions" is missing.
  top.Unknown({"questions"});
  if (!list) return out;
  out.reserve(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    const json& record = (*list)[i];
    std::string entry = QuestionEntry(i, "");
    if (!record.is_object()) {
      sink.Fault(entry, std::string("is ") + KindOf(record) + ", not a " + std::string(file.questionRecord));
      continue;
    }
    Reader r(record, sink, entry);
    Question q;
    q.uuid = r.String("uuid", Need::Required);
    // The variable is updated along with the reader because ReadAnswer builds its own entry from
    // it, such as questions[3] "u-1" answer.
    if (!q.uuid.empty()) r.SetEntry(entry = QuestionEntry(i, q.uuid));
    q.type = r.String("type", Need::Required);
    q.category = r.String("category", Need::Required);
    if (file.hasId) q.id = r.Int("id", Need::Required);
    q.answerType = r.String("answerType", Need::Required);
    if (file.hasQuestion) q.properties.set("question", r.String("question", Need::Required));
    if (file.hasImage) q.properties.set("image", r.String("image", Need::Required));
    const json* answer = r.Object("answer", Need::Required);
    ReadAnswer(file.answerRecord, answer, sink, entry, q.answer.properties);
    // Three key sets cover the table, where each file with an id also has a question text. A row
    // with another mix, such as a picture without an id, would need a list of its own here.
    if (file.hasId && file.hasImage) {
      r.Unknown({"type", "category", "id", "answerType", "uuid", "question", "image", "answer"});
    } else if (file.hasId) {
      r.Unknown({"type", "category", "id", "answerType", "uuid", "question", "answer"});
    } else {
      r.Unknown({"type", "category", "answerType", "uuid", "answer"});
    }
    out.push_back(std::move(q));
    // Pushed in step with out, so with an empty vector passed in both end up equally long and
    // index i belongs to question i.
    if (recordIndices) recordIndices->push_back(i);
  }
  return out;
}

}  // namespace marrowlark
