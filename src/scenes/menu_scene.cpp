// "MenuScene": the main menu and the choice screens.
#include "engine/builder.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {
void BuildMenuScene(engine::App&, engine::Object& root) { style::Background(root); }
}  // namespace

void RegisterMenuScene(engine::App& app) { app.RegisterScene("MenuScene", BuildMenuScene); }

}  // namespace marrowlark
