// The level result: a dark card with a trophy, the score and the level's best
// score, the three star rewards side by side (the middle one raised), each
// with its credits and claim button, and the menu and next buttons.
#include <functional>

#include "engine/anim/animator.h"
#include "src/game/fixed_round_layout.h"
#include "src/game/fixed_round_level_result_controller.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {

using engine::Align;
using engine::Color;
using engine::ui::Node;
using namespace style;

// The look of a star panel in each of its states: the full star over the
// empty one once earned, a tick once claimed, full opacity unless locked.
void ShowStar(engine::Object& panel, bool earned, bool claimed, bool stamp) {
  // Called from the clips of StarClip, so the look changes with the animation state. The paths
  // below must match the child names given in StarPanel.
  if (auto* group = panel.GetComponent<engine::CanvasGroup>()) group->alpha = earned ? 1.0f : 0.5f;
  if (engine::Object* full = panel.Find("Star/StarFull")) {
    full->SetActive(earned);
    if (stamp)
      if (auto* a = full->GetComponent<engine::Animator>()) a->Play("stamp", true);
  }
  if (engine::Object* tick = panel.Find("Star/ClaimedTick")) tick->SetActive(claimed);
}

// The look is applied by a callback at time 0, so even a clip of zero duration sets it. The flags
// are captured by value because the clip outlives this call.
engine::Clip StarClip(float duration, bool earned, bool claimed, bool stamp) {
  engine::Clip c;
  c.duration = duration;
  c.At(0, [earned, claimed, stamp](engine::Object& o) { ShowStar(o, earned, claimed, stamp); });
  // Unlocking swells the panel to 1.12 at 0.15 seconds and settles at 1 by 0.5. The other states
  // set the scale to 1, which also clears a swell that was cut short.
  if (stamp) c.Scale({{0, 1}, {0.15f, 1.12f}, {0.5f, 1}}, true);
  else c.Scale({{0, 1}});
  return c;
}

// The two pointers the controller needs from each star: the panel to animate and the button to
// enable.
struct StarParts {
  engine::Object* panel;
  engine::Button* claim;
};

// The star number picks the row of kStars, so the amount shown and the word claimed come from the
// same table the controller pays from.
StarParts StarPanel(Node row, FixedRoundLevelResultController* ctl, const std::string& name,
                    const std::string& claimName, int star, float x, float y, float starSize) {
  const auto& reward = FixedRoundLevelResultController::kStars[star];
  // The canvas group and the animator sit on the panel itself, where SetStarState and Setup look
  // for them.
  Node panel = row.Child(name).AnchorAt(0.5f, 1).Pivot(0.5f, 1).At(x, y).Size(190, 300).Group(0.5f).Anim();
  // The plate starts 40 below the panel's top, so the star rises above it.
  panel.Child("Plate").Stretch(0, 0, 0, 40).Sprite("rounded_24", Color::Hex(0x0A2A5E)).NoRaycast();

  Node holder = panel.Child("Star").AnchorAt(0.5f, 1).Pivot(0.5f, 1).At(0, 0).Size(starSize, starSize);
  holder.Child("Glow").Stretch(-40, -40, -40, -40).Sprite("glow", Color::Hex(0xFFE066, 0.35f)).NoRaycast();
  holder.Child("StarEmpty").Stretch().Sprite("star_empty").NoRaycast();
  // Lies over the empty star at the same size and stays hidden until ShowStar finds the star
  // earned.
  holder.Child("StarFull").Stretch().Sprite("star_full").NoRaycast().Anim().Active(false);
  Node tick = holder.Child("ClaimedTick").AnchorAt(1, 0).At(-18, 18).Size(52, 52).Sprite("circle", kCorrect).NoRaycast()
                  .Active(false);
  tick.Child("Icon").Stretch(10, 10, 10, 10).Sprite("icon_tick").NoRaycast();
  Node sparks = holder.Child("Sparks").AnchorAt(0.5f, 0.5f).Size(10, 10);
  // Unlock finds this effect through the panel's children and plays it as the star opens.
  auto* effect = sparks.get()->AddComponent<engine::ParticleEffect>();
  effect->sprite = engine::ui::LoadSprite("particle_spark");
  effect->count = 28;
  effect->size = 26;

  // The credits a claim pays.
  Node amount = panel.Child("Reward").AnchorAt(0.5f, 0).At(0, 132).Size(150, 44).NoRaycast();
  amount.Child("Coin").AnchorAt(0, 0.5f).At(30, 0).Size(40, 40).Sprite("coin").NoRaycast();
  amount.Child("Amount").Stretch(58, 0, 0, 0)
      .Label("+" + std::to_string(reward.credits), 34, kHighlight, kHeadingFont, Align::Left).NoRaycast();

  // A string copy that the click handler captures by value, since it runs long after this function
  // has returned.
  std::string word = reward.reward;
  Node claim = ActionButton(panel, claimName, "CLAIM", [ctl, word] { ctl->OnClickClaimReward(word); }, kCorrect, 28);
  claim.AnchorAt(0.5f, 0).Pivot(0.5f, 0).At(0, 16).Size(162, kTouchHeight);
  // Off until SetStarState enables it for an earned, unclaimed star.
  claim.button()->SetInteractable(false);

  // Registered under the same constants the controller plays. The unlock clip lasts 0.5 seconds,
  // less than the 0.8 the routine waits before each star, so one star settles before the next
  // begins.
  auto* anim = panel.animator();
  anim->AddState(FixedRoundLevelResultController::kSetLocked, StarClip(0, false, false, false));
  anim->AddState(FixedRoundLevelResultController::kSetUnlocked, StarClip(0, true, false, false));
  anim->AddState(FixedRoundLevelResultController::kUnlock, StarClip(0.5f, true, false, true));
  anim->AddState(FixedRoundLevelResultController::kSetClaimed, StarClip(0, true, true, false));
  return {panel, claim.button()};
}

}  // namespace

FixedRoundLevelResultController* BuildFixedRoundLevelResult(Node parent) {
  Node root = BuildFixedRoundPanelRoot(parent, "LevelResult", 0.78f);
  // Added before the children, because the button handlers capture this pointer.
  auto* ctl = root.get()->AddComponent<FixedRoundLevelResultController>();

  Node card = BuildFixedRoundDarkCard(root, "Card");
  card.AnchorAt(0.5f, 1).Pivot(0.5f, 1).At(0, -84).Size(656, 800);

  // Centred on the card's top edge, so half of its 140 stands above the card. The ring has the
  // card's own colour and merges with it.
  BuildFixedRoundEmblem(card, "Trophy", 140, kDarkCard, kHighlight, "icon_trophy", kDarkCard);

  // The texts given here and below are placeholders that Setup replaces.
  ctl->TitleText =
      card.Child("TitleText").Top(56, 84, 32).Label("ROUND COMPLETE", kPanelTitleSize, kHighlight, kHeadingFont)
          .NoRaycast().text();
  Node score = card.Child("ScoreText").Top(60, 150, 32).Label("SCORE: 0 / 10", 48, kTextOnDark, kHeadingFont)
                   .NoRaycast();
  score.text()->wrap = false;
  ctl->ScoreText = score.text();
  Node best = card.Child("BestScore").AnchorAt(0.5f, 1).Pivot(0.5f, 1).At(0, -222).Size(470, 50)
                  .Sprite("pill", Color::Hex(0x000000, 0.25f)).NoRaycast();
  best.Child("Icon").AnchorAt(0, 0.5f).At(36, 0).Size(34, 34).Sprite("icon_star", kHighlight).NoRaycast();
  Node bestText = best.Child("BestScoreText").Stretch(60, 0, 20, 0)
                      .Label("YOUR BEST SCORE: 0 / 10", 26, kTextOnDarkSecondary, kHeadingFont).NoRaycast();
  bestText.text()->wrap = false;
  bestText.text()->minFontSize = 20;
  ctl->BestScoreText = bestText.text();

  // The stars, the middle one raised and larger.
  Node row = card.Child("Stars").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, -300).Size(0, 330);
  // The side panels hang 22 lower and are 300 tall, so they end at 322 within the row's 330. At
  // 190 wide and 206 apart, the panels keep a gap of 16.
  StarParts one = StarPanel(row, ctl, "OneStarPanel", "OneStarClaimButton", 0, -206, -22, 130);
  StarParts two = StarPanel(row, ctl, "TwoStarsPanel", "TwoStarsClaimButton", 1, 0, 0, 150);
  StarParts three = StarPanel(row, ctl, "ThreeStarsPanel", "ThreeStarsClaimButton", 2, 206, -22, 130);
  ctl->OneStarPanel = one.panel;
  ctl->OneStarClaimButton = one.claim;
  ctl->TwoStarsPanel = two.panel;
  ctl->TwoStarsClaimButton = two.claim;
  ctl->ThreeStarsPanel = three.panel;
  ctl->ThreeStarsClaimButton = three.claim;

  // Leaving, or going on to the summary once the stars are shown.
  Node menu = ActionButton(card, "MenuButton", "MENU", [ctl] { ctl->OnClickMenu(); }, Color::Hex(0x0A2A5E));
  menu.AnchorAt(0, 0).Pivot(0, 0).At(36, 36).Size(220, kTouchHeight);
  Node next = ActionButton(card, "NextButton", "NEXT", [ctl] { ctl->OnClickNext(); }, kAction);
  // The card is 656 wide: margins of 36 and widths of 220 and 344 leave 20 between the two
  // buttons.
  next.AnchorAt(1, 0).Pivot(1, 0).At(-36, 36).Size(344, kTouchHeight);
  next.Child("Icon").AnchorAt(1, 0.5f).At(-44, 0).Size(40, 40).Sprite("icon_next").NoRaycast();
  // Bound so that the controller can hold it back while the stars unlock.
  ctl->NextButton = next.button();

  root.Active(false);
  return ctl;
}

}  // namespace marrowlark
