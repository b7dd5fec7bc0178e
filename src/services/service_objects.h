// The four long-lived services. Every scene builder calls BuildServiceObjects
// first: the first scene's copies become the single instances and survive
// every scene load; the copies of a scene loaded later destroy themselves.
#pragma once

#include "engine/builder.h"

namespace marrowlark {

// Adds one top-level object each for GameDataManager, AdManager,
// AnalyticsManager and SoundManager (with the game's effect clips).
void BuildServiceObjects(engine::ui::Node root);

}  // namespace marrowlark
