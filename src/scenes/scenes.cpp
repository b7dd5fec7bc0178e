/*
 * Gives the app the builders of the three scenes and names the menu as the scene to start with.
 */
#include "src/scenes/scenes.h"

namespace marrowlark {

void RegisterShowcaseScene(engine::App& app);
void RegisterMenuScene(engine::App& app);
void RegisterGameScene(engine::App& app);

std::string RegisterScenes(engine::App& app) {
  RegisterMenuScene(app);
  RegisterGameScene(app);
  RegisterShowcaseScene(app);  // a developer's playground: --scene Showcase
  return "MenuScene";
}

}  // namespace marrowlark
