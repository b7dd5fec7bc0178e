#pragma once

// The JSON form of a save record, as `marrowlark save dump` prints it and
// `marrowlark save write` reads it: one object with the ten members of
// `UserData` by name, null for an absent member, dictionaries in their order.

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "src/content/user_data.h"

namespace marrowlark {

// A JSON text or value that is not a save record; the message names the member.
struct UserDataJsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

nlohmann::ordered_json UserDataToJson(const UserData& data);

// Members left out of the object are absent; unknown members are an error.
UserData UserDataFromJson(const nlohmann::ordered_json& json);

// One line with non-ASCII characters escaped (the form of the test fixtures),
// or indented when `pretty`.
std::string FormatUserDataJson(const UserData& data, bool pretty = false);

UserData ParseUserDataJson(std::string_view text);

}  // namespace marrowlark
