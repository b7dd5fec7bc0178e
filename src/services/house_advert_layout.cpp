// The house advert's card: a dimmed screen, a white card with the advert art,
// the publisher's pitch, a countdown bar, and a round close control in the
// top corner. Its button leads to the publisher's games in the store.
#include "engine/builder.h"
#include "src/services/house_advert.h"
#include "src/services/house_advert_service.h"
#include "src/services/ui_style.h"

namespace marrowlark {

using engine::Color;
using engine::ui::Node;

engine::Object* BuildHouseAdvert(engine::Object& parent, int countdownSeconds) {
  Node root = Node(parent).Child(HouseAdvertService::kAdvertObjectName).Stretch();
  // Swallows every tap meant for the screen behind.
  style::Overlay(root, "Dim", Color(0.02f, 0.07f, 0.18f, 0.86f));
  auto* advert = root->AddComponent<HouseAdvert>();
  advert->updateOrder = -200;  // before the popup window and the screens: the back key is the advert's
  advert->countdownSeconds = countdownSeconds;

  // The soft shadow is a sibling drawn before the card, so it only shows
  // around the card's edges.
  root.Child("CardShadow").AnchorAt(0.5f, 0.5f).At(0, -18).Size(672, 1072)
      .Sprite("shadow_24", Color(0, 0, 0, 0.35f)).NoRaycast();
  Node card = root.Child("Card").AnchorAt(0.5f, 0.5f).At(0, -10).Size(640, 1040).Sprite("rounded_24", Color::White());

  Node art = card.Child("Art").AnchorAt(0.5f, 1).Pivot(0.5f, 1).At(0, -32).Size(470, 470);
  art.Sprite("advert_art").NoRaycast();
  art->GetComponent<engine::Image>()->preserveAspect = true;
  style::Badge(art, "AdBadge", "AD", Color(0, 0, 0, 0.45f)).AnchorAt(0, 1).Pivot(0, 1).At(18, -18).Size(64, 34);

  Node publisher = card.Child("Publisher").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, -516).Size(-64, 34);
  publisher.Label("MARROWLARK GAMES", style::kBadgeSize, Color::Hex(0xC2428F), style::kHeadingFont).NoRaycast();

  Node title = card.Child("Title").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, -552).Size(-64, 80);
  title.Label("More quizzes to play!", style::kPanelTitleSize, style::kTextOnLight, style::kHeadingFont).NoRaycast();

  Node copy = card.Child("Copy").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, -636).Size(-80, 110);
  copy.Label("Capitals, films and football from the makers of Marrowlark.\n"
             "Free to play, with new questions every week.",
             24, style::kTextOnLightSecondary, style::kTextFont)
      .NoRaycast();
  copy.text()->lineSpacing = 1.15f;

  Node more = style::ActionButton(card, "MoreGamesButton", "SEE OUR QUIZZES", [advert] { advert->OnClickMoreGames(); });
  more.AnchorAt(0.5f, 1).Pivot(0.5f, 1).At(0, -768).Size(420, style::kTouchHeight);

  Node bar = card.Child("Progress").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).At(0, 112).Size(-96, 20);
  bar.Sprite("pill", Color::Hex(0xE3E9F5)).NoRaycast();
  Node fill = bar.Child("Fill").Anchors({0, 0}, {0, 1}).Pivot(0, 0.5f).Size(0, 0);
  fill.Sprite("pill", style::kAction).NoRaycast();
  advert->ProgressFill = fill;

  Node countdown = card.Child("Countdown").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).At(0, 36).Size(-64, 60);
  countdown.Label("", style::kBodySize, style::kTextOnLight, style::kTextBoldFont).NoRaycast();
  advert->CountdownText = countdown.text();

  Node close = style::IconButton(root, "CloseButton", "icon_close", [advert] { advert->OnClickClose(); },
                                 Color(0, 0, 0, 0.55f), 88);
  close.AnchorAt(1, 1).Pivot(1, 1).At(-style::kMargin, -style::kMargin);
  advert->CloseButton = close;

  return root;
}

}  // namespace marrowlark
