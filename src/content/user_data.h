#pragma once

// The player's saved record, member for member as it is stored in
// "userData.dat". An absent member (std::nullopt) is one the file does not
// hold; loading leaves the in-memory default in its place.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/content/ordered_map.h"

namespace marrowlark {

struct UserData {
  std::optional<OrderedMap<int32_t>> categoryPoints;
  std::optional<OrderedMap<std::vector<std::string>>> categoryRewards;
  std::optional<std::vector<std::string>> categoriesUnlocked;
  std::optional<std::vector<std::string>> singleQuestionsCompleted;
  std::optional<OrderedMap<std::vector<std::string>>> categoryQuestionsAsked;
  std::optional<int32_t> credits, diamonds, showRatePopupCounter;
  std::optional<bool> supported, firstOpen;
  bool operator==(const UserData&) const = default;
};

}  // namespace marrowlark
