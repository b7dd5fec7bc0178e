/*
 * Looks up a level id, refuses anything but a childless level directly under a fixed-points
 * category, and hands the choice to the game scene through the data manager's properties.
 */
#include "src/game/fixed_round_launcher.h"

#include "src/content/game_data_manager.h"
#include "src/content/game_mode.h"

namespace marrowlark {

bool StartFixedRound(engine::App& app, const std::string& levelId) {
  GameDataManager* data = GameDataManager::Instance;
  if (!data) {
    app.Log("play-level: the content store has not started");
    return false;
  }
  const Category* level = data->GetCategory(levelId);
  const Category* parent = level ? data->GetParentCategory(level) : nullptr;
  if (!level || !parent || !parent->fixedPointsCategory || level->HasChildren()) {
    app.Log("play-level: \"" + levelId + "\" is no level of a fixed-round category");
    return false;
  }
  // The category choice loads these when a fixed-round category is opened.
  data->LoadTriviaQuestions();
  // Written before LoadScene, so the values are in place however soon the scene reads them.
  data->setProperty("game_state", std::string("game"));
  data->setProperty("game_mode", GameMode::FIXED_ROUND);
  data->setProperty("game_category", level);
  data->setProperty("game_result", kNone);
  app.LoadScene("GameScene");
  return true;
}

}  // namespace marrowlark
