// Builders of the fixed round in the game screen: the round controller and
// its four panels (answer result, level result, summary, new-level panel).
#pragma once

#include "engine/builder.h"
#include "engine/widgets.h"
#include "src/game/game_controller_layout.h"

namespace marrowlark {

class GameplayFixedRoundController;
class FixedRoundAnswerResultController;
class FixedRoundLevelResultController;
class FixedRoundLevelSummaryController;
class FixedRoundNewUnlockedPanelController;

// Builds the round controller "GameplayFixedRoundController" and its panels
// under the screen's round-panel parent (drawn over the presenters and the
// input-blocking overlay), wires them to the screen's driver, top bar and
// overlay, and binds the controller as the driver's
// gameplayFixedRoundController.
GameplayFixedRoundController* BuildFixedRoundPanels(const GameScreen& screen);

// Keeps a card as tall as its content column plus a margin, so a card whose
// buttons come and go never shows an empty band (the column is arranged
// first, its parent after it).
class FixedRoundCardFit : public engine::Behaviour<FixedRoundCardFit, engine::LayoutGroup> {
 public:
  engine::Object* content = nullptr;
  float extra = 0;
  void Arrange() override {
    if (content && content->activeSelf()) object().rect.sizeDelta.y = content->rect.sizeDelta.y + extra;
  }
  void RemapReferences(const engine::CloneMap& m) override { m(content); }
};

// A round emblem: a ring of `ring` colour around a disc of `fill` colour
// with a tinted icon in the middle, centred on (x, y) of the parent's top
// edge.
struct FixedRoundEmblem {
  engine::Object* root = nullptr;
  engine::Image* fill = nullptr;
  engine::Image* icon = nullptr;
};
FixedRoundEmblem BuildFixedRoundEmblem(engine::ui::Node parent, const std::string& name, float size, engine::Color ring,
                                       engine::Color fill, const std::string& icon, engine::Color iconTint,
                                       float y = 0);

// A panel named `name` filling `parent`, with an animator and a dimmed
// backdrop ("Backdrop", opacity `dim`) that takes every tap meant for what
// lies below it.
engine::ui::Node BuildFixedRoundPanelRoot(engine::ui::Node parent, const std::string& name, float dim);

// A dark card with a faint light edge (child "Edge"), for the level result
// and the level summary; the caller places it.
engine::ui::Node BuildFixedRoundDarkCard(engine::ui::Node parent, const std::string& name);

// The panels, each inactive, filling `parent` (fixed_round_*_layout.cpp).
FixedRoundAnswerResultController* BuildFixedRoundAnswerResult(engine::ui::Node parent);
FixedRoundLevelResultController* BuildFixedRoundLevelResult(engine::ui::Node parent);
FixedRoundLevelSummaryController* BuildFixedRoundLevelSummary(engine::ui::Node parent);
FixedRoundNewUnlockedPanelController* BuildFixedRoundNewUnlockedPanel(engine::ui::Node parent);

}  // namespace marrowlark
