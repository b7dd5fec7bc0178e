#include "src/scenes/scenes.h"

namespace marrowlark {

void RegisterShowcaseScene(engine::App& app);

std::string RegisterScenes(engine::App& app) {
  RegisterShowcaseScene(app);
  return "Showcase";
}

}  // namespace marrowlark
