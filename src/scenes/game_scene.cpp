// "GameScene": the game screen driver, the top bar, the presenter panels and
// the round panels.
#include "engine/builder.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {
void BuildGameScene(engine::App&, engine::Object& root) { style::Background(root); }
}  // namespace

void RegisterGameScene(engine::App& app) { app.RegisterScene("GameScene", BuildGameScene); }

}  // namespace marrowlark
