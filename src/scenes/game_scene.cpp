// "GameScene": the services, the game screen (background, top bar, the nine
// presenter panels and the driver), the round panels, then the mascot, the
// shop and the popup window drawn over everything.
#include "engine/builder.h"
#include "src/game/fixed_round_layout.h"
#include "src/game/game_controller_layout.h"
#include "src/services/service_objects.h"

namespace marrowlark {

namespace {

void BuildGameScene(engine::App&, engine::Object& root) {
  BuildServiceObjects(root);
  GameScreen screen = BuildGameScreen(root);

  // ---- Round controllers and their panels ---------------------------------
  // Drawn over the presenters and under the mascot, shop and popup. Each
  // round's builder creates its controller, sets it in the driver's field
  // (screen.gameController->gameplayFixedRoundController, ...) and gives it
  // screen.untouchableOverlay as its UntouchableOverlay; screen.roundPanels
  // is the parent for its panels.
  BuildFixedRoundPanels(screen);

  // The mixed and single rounds have no controller in this build: their
  // fields stay null and the driver logs and stays when asked to start them.

  BuildGameOverlays(root, screen);
}

}  // namespace

void RegisterGameScene(engine::App& app) { app.RegisterScene("GameScene", BuildGameScene); }

}  // namespace marrowlark
