// The new-level panel: a glowing card that names the level just unlocked
// under an open-lock emblem, shows the 15-credit reward and collects it.
#include "engine/anim/animator.h"
#include "src/game/fixed_round_layout.h"
#include "src/game/fixed_round_new_unlocked_panel_controller.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {

using engine::Align;
using engine::Color;
using engine::ui::Node;
using namespace style;

}  // namespace

// Builds the whole panel under the parent and returns its controller. The text and icon fields are
// wired here; GameController and GameplayFixedRoundController are not, so they stay null until
// they are assigned elsewhere.
FixedRoundNewUnlockedPanelController* BuildFixedRoundNewUnlockedPanel(Node parent) {
  Node root = BuildFixedRoundPanelRoot(parent, "NewUnlockedPanel", 0.8f);
  auto* ctl = root.get()->AddComponent<FixedRoundNewUnlockedPanelController>();
  root.Child("Glow").AnchorAt(0.5f, 0.5f).At(0, 250).Size(760, 760).Sprite("glow", Color::Hex(0xFFE066, 0.45f))
      .NoRaycast();

  Node card = Card(root, "Card", kCard);
  card.AnchorAt(0.5f, 0.5f).At(0, 150).Size(620, 660).Anim();

  FixedRoundEmblem emblem =
      BuildFixedRoundEmblem(card, "Emblem", 190, Color::White(), kOpenBadge, "icon_unlock", Color::White(), -10);
  // The emblem builder is shared and was given the name Emblem, so its icon is renamed here to
  // match the controller field that holds it.
  emblem.icon->object().name = "NextLevelIconImage";
  ctl->NextLevelIconImage = emblem.icon;

  card.Child("Title").Top(56, 118, 32).Label("NEW LEVEL UNLOCKED!", kPanelTitleSize, kAction, kHeadingFont)
      .NoRaycast()
      .text()->minFontSize = 30;
  // Starts empty because the name is known only when the controller's Setup runs.
  Node name = card.Child("NextLevelNameText").Top(84, 186, 32)
                  .Label("", kScreenTitleSize, kTextOnLight, kHeadingFont).NoRaycast();
  name.text()->minFontSize = 34;
  ctl->NextLevelNameText = name.text();
  card.Child("Subtitle").Top(40, 276, 48)
      .Label("is open. Keep the streak going!", kBodySize, kTextOnLightSecondary, kTextFont).NoRaycast();

  // The reward waiting to be collected.
  Node reward = card.Child("Reward").AnchorAt(0.5f, 0).At(0, 200).Size(300, 84)
                    .Sprite("pill", Color::Hex(0x0A2A5E)).NoRaycast();
  reward.Child("Coin").AnchorAt(0, 0.5f).At(58, 0).Size(62, 62).Sprite("coin").NoRaycast();
  // The coin is 62 wide and centred at 58, so it ends at 89; the left inset of 100 keeps the
  // amount clear of it. The text is built from kRewardCredits, the same constant OnClickNext pays,
  // so 15 shows as +15 and the two cannot drift apart.
  reward.Child("Amount").Stretch(100, 0, 24, 0)
      .Label("+" + std::to_string(FixedRoundNewUnlockedPanelController::kRewardCredits), 44, kHighlight, kHeadingFont,
             Align::Left)
      .NoRaycast();

  Node next = ActionButton(card, "NextButton", "COLLECT", [ctl] { ctl->OnClickNext(); }, kCorrect);
  next.AnchorAt(0.5f, 0).Pivot(0.5f, 0).At(0, 48).Size(420, kTouchHeight);

  // The panel starts hidden and has to be activated when a level is unlocked.
  root.Active(false);
  return ctl;
}

}  // namespace marrowlark
