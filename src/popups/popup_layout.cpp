// The popup window of a scene and its fourteen content templates.
#include "engine/builder.h"
#include "src/popups/content_button_binding.h"
#include "src/popups/game_rate_popup.h"
#include "src/popups/general_items_received.h"
#include "src/popups/general_leave_feedback.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_layouts.h"
#include "src/popups/popup_style.h"
#include "src/popups/rate_popup_controller.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {

using engine::Align;
using engine::Color;
using engine::ui::Node;
using namespace style;

// The window built below is 600 wide and leaves 32, the value of kWindowPadding, on each side of
// this width: 536 + 2 x 32 = 600. Change the three together.
constexpr float kContentWidth = 536;
constexpr Color kTextOnWindow = Color::Hex(0xFFFFFF);
constexpr Color kBodyOnWindow = Color::Hex(0xFFFFFF, 0.92f);
constexpr Color kEmblemRing = Color::Hex(0xFFFFFF, 0.2f);
constexpr Color kQuiet = Color::Hex(0x8A94A6);
constexpr Color kPositive = Color::Hex(0x00897B);

// ---- Pieces of the templates ------------------------------------------------

// A template's root: the content's own size, centred in the window.
Node ContentRoot(Node templates, const std::string& name, float height, float width = kContentWidth) {
  // The size given here is all the room a content has. Its pieces are placed from the top or
  // bottom edge of this root, so a piece that grows needs a larger height as well.
  return templates.Child(name).AnchorAt(0.5f, 0.5f).Size(width, height);
}

// The round picture at the top of a content: a soft ring with art inside.
// Art in colour (coin, diamond, lock, lark) keeps its colours; white icons
// are tinted.
Node Emblem(Node parent, const std::string& art, Color ring = kEmblemRing, Color tint = Color::White(),
            float size = 126, float artScale = 0.7f) {
  Node e = parent.Child("Emblem").Anchors({0.5f, 1}, {0.5f, 1}).Pivot(0.5f, 1).Size(size, size).Sprite("circle", ring)
               .NoRaycast();
  // The inset is the same on all four sides. With size 126 and artScale 0.7 it is 126 x 0.3 / 2 =
  // 18.9, which leaves art 88.2 wide.
  float inset = size * (1 - artScale) / 2;
  e.Child("Art").Stretch(inset, inset, inset, inset).Sprite(art, tint).NoRaycast();
  return e;
}

// The box is one and a half font sizes high, so size 40 takes 60 and a title placed at 146 ends at
// 206. Wrapping is off because the pieces below are placed for a single line.
Node Title(Node parent, const std::string& text, float fromTop, Color color = kTextOnWindow, float size = 40) {
  Node t = parent.Child("Title").Top(size * 1.5f, fromTop).Label(text, size, color, kHeadingFont).NoRaycast();
  t.text()->minFontSize = 28;
  t.text()->wrap = false;
  return t;
}

// The caller picks the height to suit the text. Together with fromTop it has to end above whatever
// the content puts at its bottom.
Node Body(Node parent, const std::string& text, float fromTop, float height, Color color = kBodyOnWindow,
          float size = kBodySize) {
  Node b = parent.Child("Body").Top(height, fromTop).Label(text, size, color, kTextFont).NoRaycast();
  b.text()->lineSpacing = 1.1f;
  return b;
}

// A button of a content, bound on each copy to its controller T.
template <class T>
Node ContentButton(Node parent, const std::string& name, const std::string& label, void (T::*handler)(), Color color,
                   float width = kContentWidth, float fontSize = kButtonSize) {
  // The click handler is null because the controller on the template is not the one on the copy
  // being shown. The binding two lines down supplies the click, so the content has to carry a T.
  Node b = ActionButton(parent, name, label, nullptr, color, fontSize);
  b.Size(width, kTouchHeight);
  BindContentButton<T>(b, handler);
  return b;
}

// A plain button of a content whose controller lives elsewhere (the typed
// questions' hint menu and skip confirmation).
Node PlainButton(Node parent, const std::string& name, const std::string& label, Color color, float width) {
  // The button has no click action until a controller added by the scene supplies one. That
  // controller relies on the name, so keep the name and the lookup in step.
  Node b = ActionButton(parent, name, label, nullptr, color);
  b.Size(width, kTouchHeight);
  return b;
}

// A notice on the window's colour: an emblem, a title and a text under it.
Node Notice(Node templates, const std::string& name, float height, const std::string& art, const std::string& title,
            const std::string& body, float artScale = 0.7f) {
  // Measured from the top, the emblem fills 0 to 126, the title 146 to 206 and the body 212 to
  // 362. A height of 370 therefore leaves 8 under the body, and 470 leaves 108 for a further
  // piece.
  Node notice = ContentRoot(templates, name, height);
  Emblem(notice, art, kEmblemRing, Color::White(), 126, artScale);
  Title(notice, title, 146);
  Body(notice, body, 212, 150);
  return notice;
}

// "250" with a coin, in a pill: the price of an early unlock.
Node PriceTag(Node parent, int price, float fromBottom) {
  Node tag = parent.Child("PriceTag").Anchors({0.5f, 0}, {0.5f, 0}).Pivot(0.5f, 0).At(0, fromBottom).Size(220, 76)
                 .Sprite("pill", Color::Hex(0x000000, 0.22f)).NoRaycast();
  // The coin is centred at 52 and is 56 wide, so it covers 24 to 80. The amount starts at 92 and
  // has 220 - 92 - 24 = 104 for its digits.
  tag.Child("Coin").AnchorAt(0, 0.5f).At(52, 0).Size(56, 56).Sprite("coin").NoRaycast();
  Node amount = tag.Child("Price").Stretch(92, 0, 24, 0)
                    .Label(std::to_string(price), 40, kHighlight, kHeadingFont, Align::Left).NoRaycast();
  (void)amount;
  return tag;
}

// ---- The fourteen contents --------------------------------------------------

void BuildNotEnough(PopupInterfaceController* p, Node templates) {
  // Each field receives the object that the returned Node wraps, which is the template itself.
  // These two need no controller, as their text is fixed. The 25 credits are part of the string
  // and do not follow any setting.
  p->Prefab_NotEnoughCoins = Notice(templates, "NotEnoughCoins", 370, "coin", "NOT ENOUGH CREDITS",
                                    "Every short video in the shop pays 25 credits. Top up and carry on playing!");
  p->Prefab_NotEnoughDiamonds = Notice(templates, "NotEnoughDiamonds", 370, "diamond", "NOT ENOUGH DIAMONDS",
                                       "Watch a short video in the shop and a sparkling diamond is yours.");
}

void BuildLocked(PopupInterfaceController* p, Node templates) {
  // The body's sentence breaks off at "for" and the price tag finishes it. The body ends at 362
  // and the 76 high tag starts at 470 - 76 = 394, so 32 separate them. The 250 is a literal that
  // is only drawn here.
  Node fixed = Notice(templates, "FixedLevelLocked", 470, "lock", "LEVEL LOCKED",
                      "Score 8 or more in the level before to open it, or unlock it right now for");
  PriceTag(fixed, 250, 0);
  p->Prefab_FixedLevelLocked = fixed;

  Node mixed = Notice(templates, "MixedLevelLocked", 470, "lock", "STILL LOCKED",
                      "Earn more points with right answers to open it, or unlock it right now for");
  PriceTag(mixed, 250, 0);
  p->Prefab_MixedLevelLocked = mixed;
}

void BuildLearnMore(PopupInterfaceController* p, Node templates) {
  // Shown in a clear window: the content brings its own card, with room at
  // the bottom for the close button the opener lifts into it.
  Node learn = ContentRoot(templates, "LearnMore", 900, 600);
  // Opaque: the window is clear, so nothing behind may show through the text.
  Node card = Card(learn, "Card", Color::White());
  // Without insets the card fills the whole 600 x 900 root, so the distances of the text and the
  // divider count from the content's own edges.
  card.Stretch();
  // The first text of the content receives the opener's text.
  Node text = card.Child("Text").Stretch(40, 200, 40, 120).Label("", 32, kTextOnLight, kTextFont, Align::Center).NoRaycast();
  // GetContentText returns the first text widget it meets, so a label added to this content ahead
  // of this one would receive the opener's text instead.
  text.text()->minFontSize = 20;
  text.text()->lineSpacing = 1.12f;
  // The divider lies 184 to 187 above the bottom edge, 13 below the text, which stops at 200. The
  // width of -80 on a stretched axis takes 40 off each side, matching the side insets of the text.
  card.Child("Divider").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).At(0, 184).Size(-80, 3)
      .Sprite("rounded_12", Color::Hex(0x0A2A5E, 0.08f)).NoRaycast();
  // The badge is centred on the card's top edge, so 60 of its 120 stand above the card and 60
  // reach into it. The text starts at 120 and stays clear of it.
  Node badge = card.Child("Badge").Anchors({0.5f, 1}, {0.5f, 1}).At(0, 0).Size(120, 120)
                   .Sprite("circle", kAction).NoRaycast();
  badge.Child("Icon").Stretch(26, 26, 26, 26).Sprite("icon_info").NoRaycast();
  p->Prefab_LearnMore = learn;
}

void BuildGuessHint(PopupInterfaceController* p, Node templates) {
  // The height is used up exactly: the title ends at 196, the rows cover 196 to 300 and 316 to
  // 420. Another row needs another 120.
  Node hint = ContentRoot(templates, "UseGuessHint", 420);
  Emblem(hint, "icon_hint", kEmblemRing, Color::White(), 112, 0.6f);
  Title(hint, "NEED A HINT?", 136);
  // The parts are named after the fields of the hint menu's controller.
  auto row = [&](const std::string& name, const std::string& field, const std::string& icon, const std::string& label,
                 float fromTop) {
    Node b = hint.Child(name).Top(104, fromTop).Sprite("rounded_18", Color::Hex(0xFFFFFF));
    b.Clickable(nullptr);
    Node ic = b.Child("Icon").AnchorAt(0, 0.5f).At(60, 0).Size(76, 76).Sprite("circle", Color::Hex(0x17ABFF)).NoRaycast();
    ic.Child("Art").Stretch(14, 14, 14, 14).Sprite(icon).NoRaycast();
    // The label ends 160 from the right edge. The price icon, 44 wide and centred at 118, begins
    // at 140, so 20 stay free between them.
    Node text = b.Child("Label").Stretch(112, 0, 160, 0).Label(label, 26, kTextOnLight, kTextBoldFont, Align::Left)
                    .NoRaycast();
    text.text()->wrap = false;
    text.text()->minFontSize = 22;
    // The field argument is a prefix: "FillIn" gives "FillInPriceIcon" and "FillInPriceText". The
    // menu's controller depends on these names, so a new prefix has to be changed there too.
    b.Child(field + "PriceIcon").AnchorAt(1, 0.5f).At(-118, 0).Size(44, 44).Sprite("coin").NoRaycast();
    b.Child(field + "PriceText").Anchors({1, 0}, {1, 1}).Pivot(1, 0.5f).At(-24, 0).Size(90, 0)
        .Label("Free", 30, kCorrect, kHeadingFont, Align::Right).NoRaycast();
  };
  row("HintRemoveUselessButton", "RemoveUseless", "icon_letters_remove", "Remove extra letters", 196);
  row("HintFillInButton", "FillIn", "icon_letter_fill", "Fill in letters", 316);
  p->Prefab_UseGuessHint = hint;
}

void BuildSkipSure(PopupInterfaceController* p, Node templates) {
  Node skip = ContentRoot(templates, "SkipQuestionSure", 450);
  Emblem(skip, "icon_skip", kEmblemRing, Color::White(), 120, 0.6f);
  Title(skip, "SKIP THIS QUESTION?", 146);
  Body(skip, "The letters placed so far are checked as your answer, so it usually counts as wrong.", 210, 120);
  Node row = skip.Child("Buttons").Bottom(kTouchHeight, 0);
  // Two buttons of 256 in a row of 536 leave a gap of 24. Each is pinned by its outer edge, anchor
  // and pivot both at x 0 or both at x 1, so wider buttons eat into the gap and not past the row's
  // ends.
  Node cancel = PlainButton(row, "CancelButton", "CANCEL", kAction, 256);
  cancel.AnchorAt(0, 0.5f).Pivot(0, 0.5f);
  Node yes = PlainButton(row, "YesButton", "SKIP", kWrong, 256);
  yes.AnchorAt(1, 0.5f).Pivot(1, 0.5f);
  p->Prefab_SkipQuestionSure = skip;
}

void BuildRateContents(PopupInterfaceController* p, Node templates) {
  // First step: does the player like the game?
  Node ask = ContentRoot(templates, "RatePopup", 470);
  // Each of the three rating steps carries its own Game_RatePopup, because a copy brings along
  // only what its own template holds and the buttons of that copy need a controller on it.
  ask.get()->AddComponent<Game_RatePopup>();
  ask.Child("Lark").Anchors({0.5f, 1}, {0.5f, 1}).Pivot(0.5f, 1).Size(200, 200).Sprite("lark_cheer").NoRaycast();
  Title(ask, "ENJOYING MARROWLARK?", 210, kTextOnLight, 38);
  // The text colours of the rating contents are meant for a light window. Every new content brings
  // back the default window colour, so the opener has to set a light one after SetupContent.
  Body(ask, "Tell us honestly, we can take it!", 272, 60, kTextOnLightSecondary);
  Node row = ask.Child("Buttons").Bottom(kTouchHeight, 0);
  ContentButton<Game_RatePopup>(row, "LikeNoButton", "NOT REALLY", &Game_RatePopup::OnClickLikeNo, kQuiet, 256)
      .AnchorAt(0, 0.5f).Pivot(0, 0.5f);
  ContentButton<Game_RatePopup>(row, "LikeYesButton", "YES!", &Game_RatePopup::OnClickLikeYes, kPositive, 256)
      .AnchorAt(1, 0.5f).Pivot(1, 0.5f);
  p->Prefab_RatePopup = ask;

  // The player likes it: rate now, later or never.
  Node yes = ContentRoot(templates, "RatePopupLikeYes", 560);
  yes.get()->AddComponent<Game_RatePopup>();
  Node stars = yes.Child("Stars").Top(96, 0);
  for (int i = 0; i < 5; ++i) {
    // The stars form an arch, 92 apart and 84 wide. Star 0 gets x = -184 and y = -24, star 1 gets
    // -92 and -10, star 2 stays at 0 and 0, and the other side mirrors this. The outer stars reach
    // down to 24 + 84 = 108, just above the title at 116.
    float x = (i - 2) * 92.0f, y = (i == 2) ? 0 : (i == 1 || i == 3) ? -10.0f : -24.0f;
    stars.Child("Star" + std::to_string(i)).AnchorAt(0.5f, 1).Pivot(0.5f, 1).At(x, y).Size(84, 84)
        .Sprite("star_full").NoRaycast();
  }
  Title(yes, "THAT'S GREAT TO HEAR!", 116, kTextOnLight, 38);
  Body(yes, "Would you rate Marrowlark in the store? It takes a moment and helps us a lot.", 176, 110,
       kTextOnLightSecondary);
  // The offset of 104 lifts this button over the row at the bottom. It has to stay larger than
  // kTouchHeight, or the two would overlap.
  ContentButton<Game_RatePopup>(yes, "RateYesButton", "RATE NOW", &Game_RatePopup::OnClickRateYes, kPositive)
      .Anchors({0.5f, 0}, {0.5f, 0}).Pivot(0.5f, 0).At(0, 104);
  Node later = yes.Child("Buttons").Bottom(kTouchHeight, 0);
  ContentButton<Game_RatePopup>(later, "RateLaterButton", "LATER", &Game_RatePopup::OnClickRateLater, kAction, 256)
      .AnchorAt(0, 0.5f).Pivot(0, 0.5f);
  ContentButton<Game_RatePopup>(later, "RateNeverButton", "NO, THANKS", &Game_RatePopup::OnClickRateNever, kQuiet,
                                256)
      .AnchorAt(1, 0.5f).Pivot(1, 0.5f);
  p->Prefab_RatePopupLikeYes = yes;

  // The player does not like it: an invitation to write to us.
  Node no = ContentRoot(templates, "RatePopupLikeNo", 530);
  no.get()->AddComponent<Game_RatePopup>();
  Emblem(no, "icon_mail", kAction, Color::White(), 126, 0.56f);
  Title(no, "SORRY TO HEAR THAT", 160, kTextOnLight, 38);
  Body(no, "Tell us what we could do better. We read every message.", 216, 96, kTextOnLightSecondary);
  ContentButton<Game_RatePopup>(no, "SendFeedbackButton", "SEND FEEDBACK", &Game_RatePopup::OnClickSendFeedback,
                                kAction)
      .Anchors({0.5f, 0}, {0.5f, 0}).Pivot(0.5f, 0).At(0, 104);
  // This button belongs to the content and calls its controller. The window's own close control is
  // also named "CloseButton", so a search by name has to start at the right object.
  ContentButton<Game_RatePopup>(no, "CloseButton", "NO, THANKS", &Game_RatePopup::OnClickClose, kQuiet)
      .Anchors({0.5f, 0}, {0.5f, 0}).Pivot(0.5f, 0).At(0, 0);
  p->Prefab_RatePopupLikeNo = no;
}

void BuildLeaveFeedback(PopupInterfaceController* p, Node templates) {
  Node fb = ContentRoot(templates, "LeaveFeedback", 450);
  fb.get()->AddComponent<General_LeaveFeedback>();
  Emblem(fb, "icon_mail", kAction, Color::White(), 126, 0.56f);
  Title(fb, "WE'D LOVE TO HEAR FROM YOU", 160, kTextOnLight, 36);
  Body(fb, "A singer we should add, a question that looks wrong, an idea for the game? Write to us!", 220, 120,
       kTextOnLightSecondary);
  Node send = ContentButton<General_LeaveFeedback>(fb, "SendFeedbackButton", "WRITE TO US",
                                                   &General_LeaveFeedback::OnClickSendFeedback, kPopup, 400);
  send.Anchors({0.5f, 0}, {0.5f, 0}).Pivot(0.5f, 0).At(0, 0);
  // The label is the child that ActionButton names "Text". Its left inset grows to 80 to make room
  // for the icon, which is centred at 56 and 48 wide and so covers 32 to 80.
  Node label = Node(send.get()->Find("Text"));
  label.Stretch(80, 4, 12, 4);
  send.Child("Icon").AnchorAt(0, 0.5f).At(56, 0).Size(48, 48).Sprite("icon_mail").NoRaycast();
  p->Prefab_LeaveFeedback = fb;
}

void BuildItemsReceived(PopupInterfaceController* p, Node templates) {
  Node items = ContentRoot(templates, "ItemsReceived", 380);
  auto* ctl = items.get()->AddComponent<General_ItemsReceived>();
  // The glow is added first because siblings are drawn in order; placed later it would cover the
  // title and the rows.
  items.Child("Glow").AnchorAt(0.5f, 0.45f).Size(460, 460).Sprite("glow", Color::Hex(0xFFFFFF, 0.3f)).NoRaycast();
  Title(items, "YOU RECEIVED", 0, kTextOnWindow, 44);
  // The height starts at 0 and comes from the layout, which fits it to the rows: two rows of 120
  // with a spacing of 16 make 256.
  Node rows = items.Child("Rows").AnchorAt(0.5f, 0.4f).Size(360, 0);
  auto* list = rows.get()->AddComponent<engine::VerticalLayout>();
  list->spacing = 16;
  list->fitHeight = true;
  // The amount is passed as a reference to a pointer, so each call fills the controller's text
  // field directly while the returned panel goes into the matching panel field.
  auto row = [&](const std::string& name, const std::string& art, engine::Text*& amount) {
    Node r = rows.Child(name).Size(360, 120);
    r.Child("Icon").AnchorAt(0, 0.5f).At(70, 0).Size(120, 120).Sprite(art).NoRaycast();
    amount = r.Child("AmountText").Stretch(150, 0, 0, 0).Label("x 0", 64, kTextOnWindow, kHeadingFont, Align::Left)
                 .NoRaycast().text();
    return r;
  };
  ctl->CreditsPanel = row("CreditsPanel", "coin", ctl->CreditsAmountText);
  ctl->DiamondsPanel = row("DiamondsPanel", "diamond", ctl->DiamondsAmountText);
  p->Prefab_ItemsReceived = items;
}

void BuildNotices(PopupInterfaceController* p, Node templates) {
  p->Prefab_AdNotAvailable =
      Notice(templates, "AdNotAvailable", 370, "icon_video", "NO VIDEO RIGHT NOW",
             "There is no video to watch at the moment. Please try again in a little while.", 0.56f);
  p->Prefab_ResetLevelProgressSure =
      Notice(templates, "ResetLevelProgressSure", 370, "icon_reset", "START THIS LEVEL OVER?",
             "Every singer you solved in this level is hidden again. Stars you collected stay yours.", 0.56f);
}

}  // namespace

// Builds the tree from back to front: the overlay, then the window with its content container,
// button row and close control. Sibling order is drawing order, so the window lies over the
// overlay and the close control over the content. The controller is created first because the
// callbacks and the builders below all need its pointer.
PopupInterfaceController* BuildPopupWindow(Node parent) {
  Node root = parent.Child("Popup").Stretch();
  auto* p = root.get()->AddComponent<PopupInterfaceController>();

  Node overlay = Overlay(root, "UntouchableOverlay", PopupInterfaceController::kDefaultOverlayColor);
  // Capturing the raw pointer works because the controller sits on the root, the parent of this
  // overlay, and so belongs to the same tree as the button that calls it.
  overlay.Clickable([p] { p->OverlayClose(); });
  // The button's own press effect is off, so the overlay's look is left to the colour that the
  // controller sets.
  overlay.button()->transition = engine::Button::Transition::None;
  p->UntouchableOverlay = overlay;

  Node window = root.Child("PopupWindow").AnchorAt(0.5f, 0.5f).Size(600, 560)
                    .Sprite("rounded_24", PopupInterfaceController::kDefaultWindowColor).Anim();
  p->PopupWindow = window;

  Node container = window.Child("PopupWindowContentContainer").AnchorAt(0.5f, 0.5f).Size(kContentWidth, 400);
  p->PopupWindowContentContainer = container;
  Node text = container.Child("TextPopupWindowContent").AnchorAt(0.5f, 0.5f).Size(kContentWidth, 300)
                  .Label("", 34, kTextOnWindow, kTextBoldFont).NoRaycast();
  text.text()->minFontSize = 22;
  text.text()->lineSpacing = 1.1f;
  text.Active(false);
  p->TextPopupWindowContent = text.text();

  // The row is 110 high and starts 32 above the window's bottom edge. Both this panel and the
  // button inside it begin inactive, so both have to be activated before the button can be seen.
  Node buttons = window.Child("ButtonsPanel")
                     .Bottom(PopupInterfaceController::kButtonsRowHeight, PopupInterfaceController::kWindowPadding)
                     .Active(false);
  p->ButtonsPanel = buttons;
  Node action = buttons.Child("ActionButton1").AnchorAt(0.5f, 0.5f).Size(200, 70)
                    .Sprite("rounded_18", PopupInterfaceController::kActionButtonColor);
  // The action is empty until an opener supplies its callback through SetupActionButton1.
  action.Clickable(nullptr);
  action.Child("Text").Stretch(8, 2, 8, 2).Label("OK", 30, kTextOnDark, kHeadingFont).NoRaycast().text()->minFontSize =
      20;
  // The button is drawn 70 high; its touch area reaches 88.
  action.Child("TouchArea").Stretch(0, -9, 0, -9).Color(Color::Clear());
  action.Active(false);
  p->ActionButton1 = action.button();

  // The close control: a white disc with a cross on the window's corner,
  // inside a larger touch area.
  Node close = CloseControl(window, 64, [p] { p->Close(); });
  // The centre lies 14 inside the corner. The disc has a radius of 32, so it stands out 18 past
  // both edges, and the 96 wide touch area stands out 34.
  close.AnchorAt(1, 1).At(-14, -14);
  p->CloseButton = close;

  // The templates wait, inactive, beside the window.
  Node templates = root.Child("Templates").Stretch().Active(false);
  // Each builder fills its own Prefab fields on the controller. A template left out here leaves
  // its field null.
  BuildNotEnough(p, templates);
  BuildLocked(p, templates);
  BuildLearnMore(p, templates);
  BuildGuessHint(p, templates);
  BuildSkipSure(p, templates);
  BuildRateContents(p, templates);
  BuildLeaveFeedback(p, templates);
  BuildItemsReceived(p, templates);
  BuildNotices(p, templates);
  return p;
}

RatePopupController* BuildRatePopup(PopupInterfaceController* popup) {
  if (!popup) return nullptr;
  // One popup object holds at most one prompt made here: a repeated call returns the existing
  // component instead of adding a second.
  if (auto* existing = popup->object().GetComponent<RatePopupController>()) return existing;
  return popup->object().AddComponent<RatePopupController>();
}

}  // namespace marrowlark
