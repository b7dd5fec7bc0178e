// The fixed round in the game screen: the round controller's object holds
// the four panels, each inactive until the round shows it.
#include "src/game/fixed_round_layout.h"

#include <memory>

#include "src/game/fixed_round_answer_result_controller.h"
#include "src/game/fixed_round_level_result_controller.h"
#include "src/game/fixed_round_level_summary_controller.h"
#include "src/game/fixed_round_new_unlocked_panel_controller.h"
#include "src/game/game_controller.h"
#include "src/game/gameplay_fixed_round_controller.h"
#include "src/services/ui_style.h"

namespace marrowlark {

using engine::ui::Node;

namespace {

// Wires a panel to the screen's driver and the round; returns its object.
template <class PanelController>
engine::Object* LinkPanel(PanelController* panel, GameController* driver, GameplayFixedRoundController* round) {
  // Works for each panel type that has these two public fields; the round itself stores plain
  // objects, hence the returned gameObject.
  panel->GameController = driver;
  panel->GameplayFixedRoundController = round;
  return panel->gameObject();
}

}  // namespace

FixedRoundEmblem BuildFixedRoundEmblem(Node parent, const std::string& name, float size, engine::Color ring,
                                       engine::Color fill, const std::string& icon, engine::Color iconTint, float y) {
  constexpr float kRing = 8;
  Node holder = parent.Child(name).AnchorAt(0.5f, 1).At(0, y).Size(size, size).Sprite("circle", ring).NoRaycast();
  Node disc = holder.Child("Fill").Stretch(kRing, kRing, kRing, kRing).Sprite("circle", fill).NoRaycast();
  // The circle sprite is nine-sliced for pills; an emblem wants it whole.
  for (engine::Image* img : {holder.image(), disc.image()})
    if (img->sprite) {
      // The border is cleared on a copy because the sprite is held by shared pointer; clearing it
      // in place would also change the pills that use the same sprite.
      auto whole = std::make_shared<engine::Sprite>(*img->sprite);
      for (float& b : whole->border) b = 0;
      img->sprite = whole;
    }
  // The icon keeps 52% of the emblem's width: at size 132 the inset is 31.68, which leaves about
  // 68.6, inside a disc of 116.
  float inset = size * 0.24f;
  Node mark = holder.Child("Icon").Stretch(inset, inset, inset, inset).Sprite(icon, iconTint).NoRaycast();
  return {holder, disc.image(), mark.image()};
}

engine::ui::Node BuildFixedRoundPanelRoot(Node parent, const std::string& name, float dim) {
  Node root = parent.Child(name).Stretch().Anim();
  style::Overlay(root, "Backdrop", engine::Color(0.02f, 0.08f, 0.2f, dim));
  return root;
}

// The edge covers the whole card but ignores raycasts, so it takes no taps from the card's
// buttons.
engine::ui::Node BuildFixedRoundDarkCard(Node parent, const std::string& name) {
  Node card = style::Card(parent, name, style::kDarkCard);
  card.Child("Edge").Stretch().Sprite("outline_24", engine::Color::Hex(0xFFFFFF, 0.12f)).NoRaycast();
  return card;
}

GameplayFixedRoundController* BuildFixedRoundPanels(const GameScreen& screen) {
  Node parent = screen.roundPanels;
  // The panels leave the top bar (balances, progress, lives) in view.
  const auto& r = parent->rect;
  // True when the parent reaches the top of its own parent with no size offset or vertical shift.
  // Only then is the top bar's height cut off here; a parent that is already shortened or shifted,
  // say with sizeDelta.y of -100, gets no second inset.
  bool fullScreen = r.anchorMax.y == 1 && r.sizeDelta.y == 0 && r.anchoredPosition.y == 0;
  Node root = parent.Child("GameplayFixedRoundController").Stretch(0, 0, 0, fullScreen ? style::kTopBarHeight : 0);
  auto* round = root.get()->AddComponent<GameplayFixedRoundController>();
  round->gameController = screen.gameController;
  round->TopBar = screen.topBar;
  round->UntouchableOverlay = screen.untouchableOverlay;

  // Each builder returns its controller with the panel inactive; LinkPanel adds the references its
  // buttons need to reach the driver and the round.
  round->AnswerResult = LinkPanel(BuildFixedRoundAnswerResult(root), screen.gameController, round);
  round->LevelResult = LinkPanel(BuildFixedRoundLevelResult(root), screen.gameController, round);
  round->LevelSummary = LinkPanel(BuildFixedRoundLevelSummary(root), screen.gameController, round);
  round->NewUnlockedPanel = LinkPanel(BuildFixedRoundNewUnlockedPanel(root), screen.gameController, round);

  // The link back from the driver to the round. Without a driver the panels are still built, and
  // their GameController stays null.
  if (screen.gameController) screen.gameController->gameplayFixedRoundController = round;
  return round;
}

}  // namespace marrowlark
