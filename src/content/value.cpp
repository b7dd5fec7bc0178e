/*
 * Turns any held value into display text by visiting the variant with one overload per kind.
 * Categories and questions are only declared in the header, so the code that reads their fields
 * lives here.
 */
#include "src/content/value.h"

#include "src/content/category.h"
#include "src/content/question.h"

namespace marrowlark {

const char* GameModeName(GameMode mode) {
  switch (mode) {
    case GameMode::MIXED_ROUND:
      return "MIXED_ROUND";
    case GameMode::FIXED_ROUND:
      return "FIXED_ROUND";
    case GameMode::SINGLE_ROUND:
      return "SINGLE_ROUND";
  }
  // Reached only by a number cast to GameMode that matches no enumerator.
  return "";
}

namespace {

// A new pointer kind needs its own overload: a pointer converts to bool and would otherwise print
// as "True" or "False".
struct TextOf {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(bool b) const { return b ? "True" : "False"; }
  std::string operator()(int32_t i) const { return std::to_string(i); }
  std::string operator()(const std::string& s) const { return s; }
  std::string operator()(const std::vector<std::string>& list) const {
    std::string out;
    for (const auto& s : list) {
      if (!out.empty()) out += ", ";
      out += s;
    }
    return out;
  }
  std::string operator()(const Category* c) const { return c ? c->name : std::string(); }
  std::string operator()(const std::vector<const Category*>& list) const {
    std::string out;
    for (const Category* c : list) {
      if (!out.empty()) out += ", ";
      out += (*this)(c);
    }
    return out;
  }
  std::string operator()(const Question* q) const {
    // Goes back through ToText with the stored property, so a question without that key gives
    // empty text.
    return q ? ToText(Lookup(q->properties, "question")) : std::string();
  }
  std::string operator()(GameMode m) const { return GameModeName(m); }
};

}  // namespace

std::string ToText(const Value& v) { return std::visit(TextOf{}, v); }

}  // namespace marrowlark
