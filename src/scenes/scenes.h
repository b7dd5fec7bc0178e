// Registers the game's scenes with an app.
#pragma once

#include <string>

#include "engine/app.h"

namespace marrowlark {

// Registers every scene; returns the name of the scene the game starts with.
std::string RegisterScenes(engine::App& app);

}  // namespace marrowlark
