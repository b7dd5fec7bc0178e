// Starts a fixed round on a chosen level, as the level choice does: writes
// the gameplay properties and loads the game screen.
#pragma once

#include <string>

#include "engine/app.h"

namespace marrowlark {

// "game_state" = "game", "game_mode" = FIXED_ROUND, "game_category" = the
// level, "game_result" = none, then "GameScene". Loads the trivia questions
// first. An id that names no level of a fixed-round category logs a warning
// and changes nothing; returns whether the game scene is on its way.
bool StartFixedRound(engine::App& app, const std::string& levelId);

}  // namespace marrowlark
