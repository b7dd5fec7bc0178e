// The game screen's top bar: balances, lives and the shop button on the top
// row, the round's ten progress marks below them.
#include "src/game/top_bar_layout.h"

#include "src/game/top_bar_controller.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {

using engine::Align;
using engine::Color;
using engine::ui::Node;
using namespace style;

engine::Text* Balance(Node parent, const std::string& name, const std::string& art, float x, float width) {
  Node chip = parent.Child(name).AnchorAt(0, 0.5f).Pivot(0, 0.5f).At(x, 0).Size(width, 52)
                  .Sprite("pill", Color::Hex(0x000000, 0.25f)).NoRaycast();
  chip.Child("Icon").AnchorAt(0, 0.5f).At(26, 0).Size(48, 48).Sprite(art).NoRaycast();
  Node amount = chip.Child(name + "Text").Stretch(54, 0, 14, 0).Label("0", 30, kTextOnDark, kHeadingFont).NoRaycast();
  amount.text()->minFontSize = 20;
  amount.text()->wrap = false;
  return amount.text();
}

}  // namespace

TopBarController* BuildTopBar(Node parent, ShopController* shop) {
  Node root = parent.Child("TopBar").Top(kTopBarHeight, 0);
  auto* bar = root.get()->AddComponent<TopBarController>();
  bar->ShopController = shop;
  Node strip = Card(root, "Strip", kDarkCard);
  strip.Stretch(12, 6, 12, 10).NoRaycast();

  // Top row: both balances on the left, the lives on the right.
  Node row = strip.Child("Row").Top(58, 8, 0);
  row.get()->rect.sizeDelta.x = -(96 + 24);
  row.get()->rect.anchoredPosition.x = -(96 + 24) / 2.0f;
  bar->CreditsText = Balance(row, "Credits", "coin", 16, 172);
  bar->DiamondsText = Balance(row, "Diamonds", "diamond", 200, 132);

  Node lives = row.Child("LivesPanel").AnchorAt(1, 0.5f).Pivot(1, 0.5f).At(-8, 0).Size(3 * 46 + 2 * 4, 46);
  bar->LivesPanel = lives;
  for (int i = 0; i < 3; ++i) {
    float x = 23 + i * 50.0f;
    // An empty heart stays behind each life, so a lost life shows as empty.
    lives.Child("Empty" + std::to_string(i)).AnchorAt(0, 0.5f).At(x, 0).Size(42, 42)
        .Sprite("icon_heart_empty", Color::Hex(0xFFFFFF, 0.35f)).NoRaycast();
    Node heart = lives.Child("Life" + std::to_string(i)).AnchorAt(0, 0.5f).At(x, 0).Size(42, 42).Sprite("heart")
                     .NoRaycast().Anim();
    bar->LivesImages[size_t(i)] = heart.image();
  }

  // Bottom row: one mark per question of the round.
  Node progress = strip.Child("ProgressBar").Bottom(22, 14, 0);
  progress.get()->rect.sizeDelta.x = -(96 + 24);
  progress.get()->rect.anchoredPosition.x = -(96 + 24) / 2.0f;
  bar->ProgressBar = progress;
  constexpr float kMarkWidth = 44, kMarkGap = 7;
  for (int i = 0; i < 10; ++i) {
    Node mark = progress.Child("Progress" + std::to_string(i)).AnchorAt(0, 0.5f).Pivot(0, 0.5f)
                    .At(16 + i * (kMarkWidth + kMarkGap), 0).Size(kMarkWidth, 18)
                    .Sprite("pill", TopBarController::kNotAnswered).NoRaycast();
    bar->ProgressImages[size_t(i)] = mark.image();
  }

  // The shop button fills the bar's right end.
  Node shopButton = IconButton(strip, "ShopButton", "icon_shop", [bar] { bar->OpenShop(); }, kPopup, 92);
  shopButton.AnchorAt(1, 0.5f).At(-58, 0);
  return bar;
}

}  // namespace marrowlark
