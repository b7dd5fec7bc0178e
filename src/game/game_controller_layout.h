// Builders of the game screen: the screen itself (background, top bar, the
// nine presenter panels, the input-blocking overlay and the driver) and the
// parts drawn over the round panels (mascot, shop, popup window). The scene
// puts the round panels between the two.
#pragma once

#include "engine/builder.h"

namespace marrowlark {

class GameController;
class TopBarController;
class ShopController;
class PopupInterfaceController;
class MainCharacterController;

struct GameScreen {
  GameController* gameController = nullptr;
  TopBarController* topBar = nullptr;
  // Covers the game screen, inactive; the rounds raise it to block taps
  // (set it as each round controller's UntouchableOverlay).
  engine::Object* untouchableOverlay = nullptr;
  // The parent of the round panels (fills the screen below the top bar).
  engine::Object* roundPanels = nullptr;
};

// Background, top bar, presenters, overlay and the driver object
// "GameController" under `root`.
GameScreen BuildGameScreen(engine::ui::Node root);

struct GameOverlays {
  MainCharacterController* mascot = nullptr;
  ShopController* shop = nullptr;
  PopupInterfaceController* popup = nullptr;
};

// Mascot, shop and popup window (with the typed-answer popup contents),
// wired to the screen's driver, top bar and presenters.
GameOverlays BuildGameOverlays(engine::ui::Node root, const GameScreen& screen);

}  // namespace marrowlark
