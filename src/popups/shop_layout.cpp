// The shop: a full-screen panel with three pages (the offers, the invitation
// to support the game, the thank-you page).
#include "engine/builder.h"
#include "src/popups/popup_layouts.h"
#include "src/popups/popup_style.h"
#include "src/popups/shop_controller.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {

using engine::Align;
using engine::Color;
using engine::ui::Node;
using namespace style;

// Accents of the two offers, then the colours of the watch button and of the button that declines.
constexpr Color kOfferCredits = Color::Hex(0xF3BF01);
constexpr Color kOfferDiamonds = Color::Hex(0x17ABFF);
constexpr Color kWatch = Color::Hex(0x00897B);
constexpr Color kQuiet = Color::Hex(0x8A94A6);

// A balance chip of the shop's header: the currency's art and its amount.
engine::Text* BalanceChip(Node parent, const std::string& name, const std::string& art, float x) {
  // The pivot is on the chip's left edge, so x is where the chip begins. With a width of 190 the
  // chip at 210 ends at 400, which leaves 16 before the next one at 416.
  Node chip = parent.Child(name).AnchorAt(0, 0.5f).Pivot(0, 0.5f).At(x, 0).Size(190, 64).Sprite("pill", kDarkCard)
                  .NoRaycast();
  chip.Child("Icon").AnchorAt(0, 0.5f).At(34, 0).Size(52, 52).Sprite(art).NoRaycast();
  // The "0" stands only until RefreshBalances writes the real amount into the returned text.
  return chip.Child("Amount").Stretch(68, 0, 20, 0).Label("0", 34, kTextOnDark, kHeadingFont, Align::Center).NoRaycast()
      .text();
}

// An advert offer: a card with the reward's art, its amount and a watch
// button.
Node Offer(Node parent, const std::string& name, const std::string& art, const std::string& amount,
           const std::string& caption, Color accent, float fromTop, const std::string& buttonName,
           std::function<void()> onClick) {
  // The card is laid out in two columns: the art on the left, then amount, caption and button,
  // which share the left edge at 226.
  Node card = Card(parent, name);
  card.Top(270, fromTop, 0);
  Node badge = card.Child("Art").AnchorAt(0, 0.5f).At(110, 0).Size(126, 126).Sprite("circle", accent.WithAlpha(0.2f))
                   .NoRaycast();
  badge.Child("Glow").AnchorAt(0.5f, 0.5f).Size(230, 230).Sprite("glow", accent.WithAlpha(0.35f)).NoRaycast();
  // At 150 the picture is larger than its 126 circle and stands out by 12 on each side. Its right
  // edge is at 110 + 75 = 185, clear of the text column at 226.
  badge.Child("Picture").AnchorAt(0.5f, 0.5f).Size(150, 150).Sprite(art).NoRaycast();
  // With the anchors stretched across the card, the width is the card's width minus 250. Starting
  // at 226, the text ends 24 before the right edge.
  card.Child("Amount").Anchors({0, 1}, {1, 1}).Pivot(0, 1).At(226, -36).Size(-250, 64)
      .Label(amount, 50, kTextOnLight, kHeadingFont, Align::Left).NoRaycast();
  card.Child("Caption").Anchors({0, 1}, {1, 1}).Pivot(0, 1).At(226, -100).Size(-250, 40)
      .Label(caption, 24, kTextOnLightSecondary, kTextFont, Align::Left).NoRaycast();
  Node watch = ActionButton(card, buttonName, "WATCH", std::move(onClick), kWatch, 32);
  watch.Anchors({0, 0}, {0, 0}).Pivot(0, 0).At(226, 34).Size(250, kTouchHeight);
  // Relies on ActionButton naming its label "Text".
  Node label = Node(watch.get()->Find("Text"));
  // The icon below is centred at 46 and 44 wide, so it ends at 68, and the label starts at 70
  // beside it.
  label.Stretch(70, 4, 16, 4);
  watch.Child("Icon").AnchorAt(0, 0.5f).At(46, 0).Size(44, 44).Sprite("icon_video").NoRaycast();
  return card;
}

}  // namespace

// Builds the pages under one root and stores in the controller the parts it switches, dims or
// writes to. The buttons call the controller through its raw pointer, so it must live as long as
// they do.
ShopController* BuildShop(Node parent) {
  Node root = parent.Child("Shop").Stretch().Anim();
  auto* shop = root.get()->AddComponent<ShopController>();

  // The backdrop swallows every tap below the shop.
  Node backdrop = Overlay(root, "OverlayImage", Color(0, 0, 0, 0.75f));
  // Without a handler a tap beside the page does nothing, unlike the settings panel's overlay,
  // which closes its panel.
  backdrop.Clickable(nullptr);
  // A tap must not change the backdrop's look, since the controller sets its colour for each page.
  backdrop.button()->transition = engine::Button::Transition::None;
  shop->OverlayImage = backdrop.image();

  // ---- Main page: the offers -------------------------------------------------
  Node main = root.Child("MainContent").Stretch(24, 130, 24, 56);
  shop->MainContent = main;
  Node panel = main.Child("Panel").Stretch().Sprite("rounded_24", kBackgroundTop);
  panel.Child("Outline").Stretch().Sprite("outline_24", Color::Hex(0xFFFFFF, 0.12f)).NoRaycast();
  Node header = panel.Child("Header").Top(100, 0);
  Icon(header, "ShopIcon", "icon_shop", 52, kHighlight).AnchorAt(0, 0.5f).At(56, 0);
  header.Child("Title").Stretch(96, 0, 120, 0).Label("SHOP", kScreenTitleSize, kTextOnDark, kHeadingFont, Align::Left)
      .NoRaycast();

  // The body sits just below the header; opening the shop puts it back there.
  Node content = panel.Child("ContentArea").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, -100).Size(-48, 1020);
  shop->contentArea = content;
  // The blocks below follow by their distance from the top: balances 0 to 84, pitch 120 to 210,
  // offers 230 to 810 and note 860 to 960, within the area's height of 1020.
  Node balances = content.Child("Balances").Top(84, 0);
  balances.Child("Caption").Stretch(8, 0, 420, 0).Label("YOU HAVE", 24, kTextOnDarkSecondary, kHeadingFont, Align::Left)
      .NoRaycast();
  shop->CreditsText = BalanceChip(balances, "Credits", "coin", 210);
  shop->DiamondsText = BalanceChip(balances, "Diamonds", "diamond", 416);

  content.Child("Pitch").Top(90, 120).Label("Watch a short video and pick your reward!", 30, kTextOnDark, kTextBoldFont)
      .NoRaycast();
  // Both offers share one group, so the controller dims them together by a single alpha. Group has
  // to come before the lookup of the CanvasGroup on the next line.
  Node ads = content.Child("AdsGroup").Top(580, 230).Group(1);
  shop->AdsGroup = ads.get()->GetComponent<engine::CanvasGroup>();
  // The amounts on the cards are plain text, so they have to be changed along with kAdCredits and
  // kAdDiamonds.
  Offer(ads, "CreditsOffer", "coin", "25 CREDITS", "Unlock levels and retries", kOfferCredits, 0,
        "ShowCreditsAdButton", [shop] { shop->ShowCreditsAd(); });
  // The first card ends at 270, so a start at 306 leaves a gap of 36. This card ends at 576,
  // inside the group's 580.
  Offer(ads, "DiamondsOffer", "diamond", "1 DIAMOND", "A rare gem for true fans", kOfferDiamonds, 306,
        "ShowDiamondsAdButton", [shop] { shop->ShowDiamondsAd(); });
  Node note = content.Child("Note").Top(100, 860);
  Icon(note, "Heart", "icon_heart_support", 40, Color::Hex(0xFF5A6A)).AnchorAt(0, 0.5f).At(40, 0);
  note.Child("Text").Stretch(80, 0, 0, 0)
      .Label("Every video you watch helps us write new quizzes.", 24, kTextOnDarkSecondary, kTextFont, Align::Left)
      .NoRaycast();

  // ---- After-shop page: one more advert to support the game ------------------
  Node after = root.Child("AfterShop").Stretch(40, 200, 40, 200).Active(false);
  shop->AfterShop = after;
  Node afterCard = Card(after, "Card");
  afterCard.Stretch();
  Node heart = afterCard.Child("Emblem").Anchors({0.5f, 1}, {0.5f, 1}).Pivot(0.5f, 0.5f).At(0, -150).Size(126, 126)
                   .Sprite("circle", Color::Hex(0xFF5A6A, 0.15f)).NoRaycast();
  heart.Child("Heart").Stretch(22, 22, 22, 22).Sprite("icon_heart_support", Color::Hex(0xFF5A6A)).NoRaycast();
  afterCard.Child("Title").Top(70, 270).Label("ENJOYING THE QUIZ?", kPanelTitleSize, kTextOnLight, kHeadingFont)
      .NoRaycast();
  // The 25 in this sentence and on the button's bonus pill below must follow kAdCredits too.
  afterCard.Child("Body").Top(150, 350, 40)
      .Label("Support Marrowlark by watching one more short video. As a thank-you, 25 credits are yours!", kBodySize,
             kTextOnLightSecondary, kTextFont)
      .NoRaycast();
  Node support = ActionButton(afterCard, "AfterShopAdCreditsButton", "SUPPORT US", [shop] { shop->ShowSupportCreditsAd(); },
                              kPopup);
  // The group gives this button an alpha of its own, which ShowAfterShop sets by whether an advert
  // is loaded.
  support.Anchors({0.5f, 0}, {0.5f, 0}).Pivot(0.5f, 0).At(0, 150).Size(460, 104).Group(1);
  Node supportLabel = Node(support.get()->Find("Text"));
  // Leaves room at the left for the video icon, which ends at 56 + 26 = 82, and at the right for
  // the bonus pill.
  supportLabel.Stretch(90, 4, 110, 4);
  support.Child("Icon").AnchorAt(0, 0.5f).At(56, 0).Size(52, 52).Sprite("icon_video").NoRaycast();
  Node bonus = support.Child("Bonus").AnchorAt(1, 0.5f).At(-62, 0).Size(100, 56).Sprite("pill", Color::Hex(0x000000, 0.2f))
                   .NoRaycast();
  bonus.Child("Coin").AnchorAt(0, 0.5f).At(24, 0).Size(36, 36).Sprite("coin").NoRaycast();
  bonus.Child("Amount").Stretch(44, 0, 8, 0).Label("25", 28, kHighlight, kHeadingFont).NoRaycast();
  shop->AfterShopAdCreditsButton = support.get()->GetComponent<engine::CanvasGroup>();
  // The offers page is hidden by now, so OnClickClose really closes the shop instead of inviting
  // again.
  Node noThanks = ActionButton(afterCard, "NoThanksButton", "NO, THANKS", [shop] { shop->OnClickClose(); }, kQuiet);
  noThanks.Anchors({0.5f, 0}, {0.5f, 0}).Pivot(0.5f, 0).At(0, 40).Size(460, kTouchHeight);

  // ---- Thank-you page --------------------------------------------------------
  Node thanks = root.Child("ThankYouPage").Stretch(40, 220, 40, 120).Active(false);
  shop->ThankYouPage = thanks;
  Node thanksCard = Card(thanks, "Card");
  thanksCard.Stretch();
  thanksCard.Child("Glow").Anchors({0.5f, 1}, {0.5f, 1}).At(0, -210).Size(420, 420)
      .Sprite("glow", Color::Hex(0xFFE066, 0.6f)).NoRaycast();
  // Shares its centre with the glow and is added after it, so the bird is drawn on top.
  thanksCard.Child("Lark").Anchors({0.5f, 1}, {0.5f, 1}).At(0, -210).Size(300, 300).Sprite("lark_cheer").NoRaycast();
  thanksCard.Child("Title").Top(70, 390).Label("THANK YOU!", kScreenTitleSize, kTextOnLight, kHeadingFont).NoRaycast();
  thanksCard.Child("Body").Top(120, 470, 40)
      .Label("You are a Marrowlark supporter now. Enjoy the quiz!", kBodySize, kTextOnLightSecondary, kTextFont)
      .NoRaycast();
  // Closes without a further invitation, because the offers page is hidden while this page shows.
  ActionButton(thanksCard, "ContinueButton", "CONTINUE", [shop] { shop->OnClickClose(); }, kAction)
      .Anchors({0.5f, 0}, {0.5f, 0}).Pivot(0.5f, 0).At(0, 40).Size(460, kTouchHeight);

  // ---- Close control, over every page -----------------------------------------
  Node close = CloseControl(root, 72, [shop] { shop->OnClickClose(); });
  close.AnchorAt(1, 1).At(-70, -106);
  shop->CloseButton = close;

  // The finished shop starts closed: IsShown reads this flag, and Show turns it on.
  root.Active(false);
  return shop;
}

}  // namespace marrowlark
