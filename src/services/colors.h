// Colour helpers: HTML colour strings and the colour of a difficulty word.
#pragma once

#include <string>
#include <string_view>

#include "engine/core.h"

namespace marrowlark {

class Colors {
 public:
  // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or an HTML colour name; a string
  // that does not parse gives white.
  static engine::Color HexToColor(std::string_view colorHex);
  // "Very easy" and "Easy" green, "Medium" yellow, "Hard" red, "Very hard"
  // dark red, anything else "#fff". (The level buttons use a table of their
  // own, in which "Easy" is yellow.)
  static std::string GetColorHexForDifficulty(std::string_view difficulty);
  static engine::Color GetColorForDifficulty(std::string_view difficulty);
};

}  // namespace marrowlark
