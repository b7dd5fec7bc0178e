#pragma once

// The three ways of playing a level. The menu hands the chosen one to the game
// screen through the gameplay property "game_mode".

namespace marrowlark {

enum class GameMode { MIXED_ROUND = 0, FIXED_ROUND = 1, SINGLE_ROUND = 2 };

// "MIXED_ROUND", "FIXED_ROUND", "SINGLE_ROUND".
const char* GameModeName(GameMode mode);

}  // namespace marrowlark
