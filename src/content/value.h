#pragma once

// The values held by the string-keyed property dictionaries: the question and
// answer data, a player's answer, and the gameplay properties that pass
// between the menu and the game screen. A dictionary without a key and one
// that holds none under it both read as none.

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "src/content/game_mode.h"
#include "src/content/ordered_map.h"

namespace marrowlark {

struct Category;
struct Question;

using Value = std::variant<std::monostate,                // none
                           bool,                          //
                           int32_t,                       //
                           std::string,                   //
                           std::vector<std::string>,      //
                           const Category*,               //
                           std::vector<const Category*>,  //
                           const Question*,               //
                           GameMode>;

// An insertion-ordered dictionary of values.
using Properties = OrderedMap<Value>;

// The none value.
inline const Value kNone{};

inline bool IsNone(const Value& v) { return std::holds_alternative<std::monostate>(v); }

template <class T>
bool Is(const Value& v) {
  return std::holds_alternative<T>(v);
}

// The value as a T; throws std::bad_variant_access when it holds another kind.
template <class T>
const T& Get(const Value& v) {
  return std::get<T>(v);
}

// The value as a T, or null when it holds another kind (or none).
template <class T>
const T* GetIf(const Value& v) {
  return std::get_if<T>(&v);
}

// The value as a T, or `fallback` when it holds another kind (or none).
template <class T>
T GetOr(const Value& v, T fallback) {
  if (const T* p = std::get_if<T>(&v)) return *p;
  return fallback;
}

// The value under `key`, or none when the key is absent.
inline const Value& Lookup(const Properties& properties, std::string_view key) {
  auto it = properties.find(key);
  return it == properties.end() ? kNone : it->second;
}

// The value as the text a player sees: "True"/"False" for a bool, the
// decimal digits of a number, the text itself, list entries joined by ", ",
// a category's name, a question's text, the game mode's name; empty for none.
std::string ToText(const Value& v);

}  // namespace marrowlark
