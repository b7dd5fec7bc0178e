// The game screen: background, top bar, the nine presenter panels, the
// overlay the rounds raise to block taps, and the driver; then, over the
// round panels, the mascot, the shop and the popup window.
#include "src/game/game_controller_layout.h"

#include "src/game/game_controller.h"
#include "src/game/top_bar_layout.h"
#include "src/popups/main_character_controller.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_layouts.h"
#include "src/popups/shop_controller.h"
#include "src/presenters/arrange_events_controller.h"
#include "src/presenters/image_abcd_controller.h"
#include "src/presenters/image_guess_controller.h"
#include "src/presenters/image_true_false_controller.h"
#include "src/presenters/pick_earliest_controller.h"
#include "src/presenters/presenter_layouts.h"
#include "src/presenters/text_abcd_controller.h"
#include "src/presenters/text_guess_controller.h"
#include "src/presenters/text_image_abcd_controller.h"
#include "src/presenters/text_true_false_controller.h"
#include "src/services/ui_style.h"

namespace marrowlark {

using engine::ui::Node;

GameScreen BuildGameScreen(Node root) {
  GameScreen screen;
  Node background = style::Background(root);
  screen.topBar = BuildTopBar(root);

  engine::Object* textABCD = BuildTextABCD(root)->gameObject();
  engine::Object* textTrueFalse = BuildTextTrueFalse(root)->gameObject();
  engine::Object* textGuess = BuildTextGuess(root)->gameObject();
  engine::Object* textImageABCD = BuildTextImageABCD(root)->gameObject();
  engine::Object* imageGuess = BuildImageGuess(root)->gameObject();
  engine::Object* imageABCD = BuildImageABCD(root)->gameObject();
  engine::Object* imageTrueFalse = BuildImageTrueFalse(root)->gameObject();
  engine::Object* pickEarliest = BuildPickEarliest(root)->gameObject();
  engine::Object* arrangeEvents = BuildArrangeEvents(root)->gameObject();

  // Clear but tap-swallowing; the round controllers raise it.
  Node overlay = style::Overlay(root, "UntouchableOverlay", engine::Color::Clear());
  overlay->SetActive(false);
  screen.untouchableOverlay = overlay;

  Node rounds = root.Child("RoundPanels").Stretch();
  screen.roundPanels = rounds;

  // The level's name, kept for the rounds' panels (the driver does not use it).
  Node nameContainer = root.Child("CategoryNameContainer").AnchorAt(0.5f, 1).At(0, -style::kTopBarHeight - 30)
                           .Size(400, 48).Sprite("pill", style::kDarkCard).NoRaycast();
  Node nameText = nameContainer.Child("CategoryNameText").Stretch(16, 0, 16, 0)
                      .Label("", style::kBadgeSize, style::kTextOnDark, style::kHeadingFont).NoRaycast();
  nameContainer->SetActive(false);

  Node driver = root.Child("GameController").Size(0, 0);
  auto* gc = driver->AddComponent<GameController>();
  gc->TopBar = screen.topBar;
  gc->TextABCD = textABCD;
  gc->TextTrueFalse = textTrueFalse;
  gc->TextGuess = textGuess;
  gc->TextImageABCD = textImageABCD;
  gc->ImageGuess = imageGuess;
  gc->ImageABCD = imageABCD;
  gc->ImageTrueFalse = imageTrueFalse;
  gc->PickEarliest = pickEarliest;
  gc->ArrangeEvents = arrangeEvents;
  gc->backgroundController = background;
  gc->CategoryNameContainer = nameContainer;
  gc->CategoryNameText = nameText.text();
  screen.gameController = gc;
  return screen;
}

GameOverlays BuildGameOverlays(Node root, const GameScreen& screen) {
  GameOverlays parts;
  // The lark keeps to the bottom-left corner the panels leave free.
  parts.mascot = BuildMascot(root);
  parts.mascot->object().rect.localScale = {0.78f, 0.78f};
  parts.shop = BuildShop(root);
  parts.popup = BuildPopupWindow(root);
  AttachGuessPopupContents(parts.popup);
  if (screen.gameController) screen.gameController->Shop = parts.shop->gameObject();
  return parts;
}

}  // namespace marrowlark
