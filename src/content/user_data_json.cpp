/*
 * Converts a save record to and from JSON. Going out, each member is written under its name, with
 * null for an absent one. Coming in, the text is parsed, unknown names are refused, and then each
 * member is converted by a function matching its type. These functions receive the path walked so
 * far, so an error deep inside a dictionary can name its exact place. Nothing is returned from a
 * partly valid record, because the first mismatch throws.
 */
#include "src/content/user_data_json.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace marrowlark {
namespace {

using Json = nlohmann::ordered_json;

// The names accepted on input. A new member must be added here as well as in both conversions
// below: written but not listed, it would make the program's own output unreadable to it.
constexpr const char* kMembers[] = {"categoryPoints",         "categoryRewards",  "categoriesUnlocked",
                                    "singleQuestionsCompleted", "categoryQuestionsAsked", "credits",
                                    "diamonds",               "showRatePopupCounter",   "supported",
                                    "firstOpen"};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw UserDataJsonError("\"" + where + "\": " + what);
}

std::string Found(const Json& j) { return std::string("found ") + j.type_name(); }

Json ListToJson(const std::vector<std::string>& items) {
  Json a = Json::array();
  for (const std::string& s : items) a.push_back(s);
  return a;
}

// Keeps absent and empty apart: an absent list becomes null, while a present list without entries
// becomes [].
template <class T, class F>
Json Optional(const std::optional<T>& v, F&& toJson) {
  return v ? toJson(*v) : Json(nullptr);
}

int32_t Int32FromJson(const Json& j, const std::string& where) {
  // Unsigned must be tested first, as is_number_integer is true for unsigned numbers too. Read as
  // int64_t, 18446744073709551615 would turn into -1 and pass the range test. Here 2147483647 is
  // accepted, and 2147483648 falls through to the last Fail. A number with a fraction part, such
  // as 3.0, is a float and is refused by type.
  if (j.is_number_unsigned()) {
    const auto v = j.get<uint64_t>();
    if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(v);
  } else if (j.is_number_integer()) {
    const auto v = j.get<int64_t>();
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
      return static_cast<int32_t>(v);
    }
  } else {
    Fail(where, "expected a 32-bit integer, " + Found(j));
  }
  Fail(where, "the number " + j.dump() + " does not fit in 32 bits");
}

std::vector<std::string> ListFromJson(const Json& j, const std::string& where) {
  if (!j.is_array()) Fail(where, "expected an array of strings, " + Found(j));
  std::vector<std::string> out;
  out.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    // The index joins the path, so a number as second entry of list "a" is reported at
    // "categoryRewards.a[1]".
    if (!j[i].is_string()) Fail(where + "[" + std::to_string(i) + "]", "expected a string, " + Found(j[i]));
    out.push_back(j[i].get<std::string>());
  }
  return out;
}

template <class V, class F>
OrderedMap<V> DictionaryFromJson(const Json& j, const std::string& where, F&& valueFromJson) {
  if (!j.is_object()) Fail(where, "expected an object, " + Found(j));
  OrderedMap<V> map;
  map.reserve(j.size());
  // Entries are set in the order of the JSON object, which ordered_json preserves, so the
  // dictionary order survives a round trip.
  for (const auto& [key, value] : j.items()) map.set(key, valueFromJson(value, where + "." + key));
  return map;
}

}  // namespace

nlohmann::ordered_json UserDataToJson(const UserData& d) {
  auto dictionary = [](const auto& map, auto valueToJson) {
    Json o = Json::object();
    for (const auto& [key, value] : map) o[key] = valueToJson(value);
    return o;
  };
  auto ints = [&](const OrderedMap<int32_t>& m) { return dictionary(m, [](int32_t v) { return Json(v); }); };
  auto lists = [&](const OrderedMap<std::vector<std::string>>& m) { return dictionary(m, ListToJson); };
  auto value = [](const auto& v) { return Json(v); };

  Json j = Json::object();
  // ordered_json keeps insertion order, so the order of these assignments is the order of the
  // members in the output.
  j["categoryPoints"] = Optional(d.categoryPoints, ints);
  j["categoryRewards"] = Optional(d.categoryRewards, lists);
  j["categoriesUnlocked"] = Optional(d.categoriesUnlocked, ListToJson);
  j["singleQuestionsCompleted"] = Optional(d.singleQuestionsCompleted, ListToJson);
  j["categoryQuestionsAsked"] = Optional(d.categoryQuestionsAsked, lists);
  j["credits"] = Optional(d.credits, value);
  j["diamonds"] = Optional(d.diamonds, value);
  j["showRatePopupCounter"] = Optional(d.showRatePopupCounter, value);
  j["supported"] = Optional(d.supported, value);
  j["firstOpen"] = Optional(d.firstOpen, value);
  return j;
}

UserData UserDataFromJson(const nlohmann::ordered_json& j) {
  if (!j.is_object()) throw UserDataJsonError("a save record is a JSON object, " + Found(j));
  // Names are checked before any value is read. A misspelt "credit" would otherwise pass as an
  // absent "credits" and silently lose the number.
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* m : kMembers) known = known || key == m;
    if (!known) Fail(key, "not a member of the save record");
  }
  // The member's JSON value, or nullptr when it is missing or null.
  auto member = [&](const char* name) -> const Json* {
    auto it = j.find(name);
    // The pointer refers into `j` and is used only while this function runs, so no value is
    // copied.
    return it == j.end() || it->is_null() ? nullptr : &*it;
  };
  auto optional = [&](const char* name, auto fromJson) {
    const Json* v = member(name);
    // Presence depends on the pointer and not on the value, so a stored 0 or false stays present.
    return v ? std::optional(fromJson(*v, std::string(name))) : std::nullopt;
  };
  auto ints = [](const Json& v, const std::string& where) {
    return DictionaryFromJson<int32_t>(v, where, Int32FromJson);
  };
  auto lists = [](const Json& v, const std::string& where) {
    return DictionaryFromJson<std::vector<std::string>>(v, where, ListFromJson);
  };
  auto boolean = [](const Json& v, const std::string& where) {
    // Numbers are not taken as booleans: 0 and 1 are refused.
    if (!v.is_boolean()) Fail(where, "expected true, false or null, " + Found(v));
    return v.get<bool>();
  };

  UserData d;
  d.categoryPoints = optional("categoryPoints", ints);
  d.categoryRewards = optional("categoryRewards", lists);
  d.categoriesUnlocked = optional("categoriesUnlocked", ListFromJson);
  d.singleQuestionsCompleted = optional("singleQuestionsCompleted", ListFromJson);
  d.categoryQuestionsAsked = optional("categoryQuestionsAsked", lists);
  d.credits = optional("credits", Int32FromJson);
  d.diamonds = optional("diamonds", Int32FromJson);
  d.showRatePopupCounter = optional("showRatePopupCounter", Int32FromJson);
  d.supported = optional("supported", boolean);
  d.firstOpen = optional("firstOpen", boolean);
  return d;
}

std::string FormatUserDataJson(const UserData& data, bool pretty) {
  return UserDataToJson(data).dump(pretty ? 2 : -1, ' ', /*ensure_ascii=*/true);
}

UserData ParseUserDataJson(std::string_view text) {
  Json j;
  try {
    j = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // Syntax errors are turned into the same exception type as record errors, so the write command
    // needs only one handler for both.
    throw UserDataJsonError(std::string("not valid JSON: ") + e.what());
  }
  return UserDataFromJson(j);
}

}  // namespace marrowlark
