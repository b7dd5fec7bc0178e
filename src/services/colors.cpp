/*
 * Maps a difficulty word to a hex string and parses that into a colour, falling back to white.
 */
#include "src/services/colors.h"

namespace marrowlark {

engine::Color Colors::HexToColor(std::string_view colorHex) {
  return engine::Color::Parse(colorHex).value_or(engine::Color::White());
}

// The match is exact and case-sensitive: "easy" gives "#fff", which GetColorForDifficulty turns
// into white.
std::string Colors::GetColorHexForDifficulty(std::string_view difficulty) {
  if (difficulty == "Very easy") return "#019137";
  if (difficulty == "Easy") return "#019137";
  if (difficulty == "Medium") return "#f3bf01";
  if (difficulty == "Hard") return "#e70030";
  if (difficulty == "Very hard") return "#520901";
  return "#fff";
}

engine::Color Colors::GetColorForDifficulty(std::string_view difficulty) {
  return HexToColor(GetColorHexForDifficulty(difficulty));
}

}  // namespace marrowlark
