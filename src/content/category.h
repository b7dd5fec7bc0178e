#pragma once

// The content tree of "categories.json": top-level categories, their levels
// and, below a multi-mode mixed level, its modes. Records are read once and
// never changed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace marrowlark {

struct Category {
  int32_t no = 0;
  std::string id;
  std::string name;
  std::string name2;
  std::string difficulty;
  std::vector<Category> categories;
  std::string type;
  int32_t categoryPointsNeeded = 0;
  int32_t mixedPointsForAnswer = 0;
  bool fixedPointsCategory = false;
  std::string categoryImage;
  std::string categoryImage2;
  std::string categoryColor;

  // Every node whose type begins with "mixed_round": unlocked by its parent's
  // points, and answers in it earn mixedPointsForAnswer.
  bool IsMixed() const { return std::string_view(type).starts_with("mixed_round"); }
  bool HasChildren() const { return !categories.empty(); }
};

// The top record of "categories.json".
struct GameData {
  std::vector<Category> categories;
};

// The values of Category::type the game branches on.
namespace category_type {
inline constexpr std::string_view kFixedRoundContainer = "fixed_round_container";
inline constexpr std::string_view kMixedRoundContainer = "mixed_round_container";
inline constexpr std::string_view kMixedRoundMultiMode = "mixed_round_multiMode";
inline constexpr std::string_view kMixedRoundMode = "mixed_round_mode";
inline constexpr std::string_view kSingleRoundImageContainer = "single_round_image_container";
inline constexpr std::string_view kSingleRoundImage = "single_round_image";
}  // namespace category_type

}  // namespace marrowlark
