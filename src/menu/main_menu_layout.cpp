// The title screen: the game's name over a stage glow, the lark greeting the
// player, a big "PLAY" button, the rate and more-quizzes row and the shop.
#include "engine/builder.h"
#include "src/menu/background_controller.h"
#include "src/menu/balance_display.h"
#include "src/menu/main_menu_animations_controller.h"
#include "src/menu/main_menu_controller.h"
#include "src/menu/menu_layouts.h"
#include "src/popups/main_character_controller.h"
#include "src/popups/popup_layouts.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {

// A sideways slide of the background's statue layer (half the distance of
// the gradient, for depth).
engine::Clip StatueSlide(float from, float to) {
  // The duration equals the time of the last key, so the slide ends exactly at `to`.
  engine::Clip c;
  c.duration = 0.3f;
  c.OffsetX({{0, from}, {0.3f, to}});
  return c;
}

using engine::Align;
using engine::Color;
using engine::ui::Node;
using namespace style;

// The left notes of the backdrop repeat this yellow as their own literal, so a change here does
// not reach them.
constexpr Color kPlayColor = Color::Hex(0xEFE76D);
constexpr Color kSecondaryButton = Color::Hex(0x13356F);
constexpr Color kShopColor = Color::Hex(0xEE4A61);

// A wide button with an icon at its left and a label.
Node IconLabelButton(Node parent, const std::string& name, const std::string& icon, const std::string& label,
                     std::function<void()> onClick, Color color, Color textColor, float fontSize) {
  // The label is looked up by the name "Text", which ActionButton must give it. Its left inset
  // makes room for the icon: centred at 50 and 44 wide, the icon ends at 72, and the text starts
  // at 76.
  Node b = ActionButton(parent, name, label, std::move(onClick), color, fontSize);
  Node text(b.get()->Find("Text"));
  text.Stretch(76, 4, 16, 4);
  text.text()->color = textColor;
  b.Child("Icon").AnchorAt(0, 0.5f).At(50, 0).Size(44, 44).Sprite(icon, textColor).NoRaycast();
  return b;
}

}  // namespace

ScrollArea BuildScrollArea(Node root, const std::string& name, float headingHeight) {
  // Unlike the content, the clear viewport keeps its raycasts, so a drag that starts between two
  // items still reaches the scroll view.
  Node viewport = root.Child(name).Stretch(0, 0, 0, headingHeight).Color(Color(0, 0, 0, 0));
  auto* scroll = viewport.get()->AddComponent<engine::ScrollView>();
  // Anchored along the whole top edge, a width of 0 means as wide as the viewport. The height
  // starts at 0 and, with the pivot at the top, whatever height the caller adds grows downwards.
  Node content = viewport.Child("Content").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, 0).Size(0, 0).NoRaycast();
  scroll->content = content;
  return {scroll, content};
}

BackgroundController* BuildMenuBackground(Node parent) {
  Node root = parent.Child("Background").Stretch().NoRaycast();
  auto* controller = root.get()->AddComponent<BackgroundController>();
  Node gradient = root.Child("BackgroundImage").Stretch().Sprite("background").NoRaycast().Anim();
  // A large, faint lark silhouette at the lower right: the stage's "statue".
  Node statue = root.Child("BackgroundStatueImage").AnchorAt(1, 0).Pivot(1, 0).At(120, -60).Size(640, 640)
                    .Sprite("lark_idle", Color(1, 1, 1, 0.06f)).NoRaycast().Anim();
  engine::Animator* statueAnim = statue.animator();
  // The two slides mirror each other: the left one ends at -360, where the right one begins, so
  // playing them in turn shows no jump.
  statueAnim->AddState("move-left-statue", StatueSlide(0, -360));
  statueAnim->AddState("move-right-statue", StatueSlide(-360, 0));
  controller->BackgroundImage = gradient;
  controller->BackgroundStatueImage = statue;
  return controller;
}

// Of the controller's references, only the menu root, the backdrop, the animations controller and
// the shop button's container are set here. The choice screens, the shop and the rate popup
// controller stay null until the caller wires them.
MainMenuController* BuildMainMenu(Node parent) {
  // The title backdrop: a stage glow behind the lark and drifting notes.
  Node backdrop = parent.Child("MainMenuBackgroundImage").Stretch().NoRaycast();
  // The glow is centred 610 below the top and 30 to the left. The lark further down has the same
  // sideways offset and spans 450 to 790 below the top, centre 620, so the two have to move
  // together.
  backdrop.Child("Glow").AnchorAt(0.5f, 1).At(-30, -610).Size(860, 860).Sprite("glow", Color::Hex(0x5FA8FF, 0.55f))
      .NoRaycast();
  backdrop.Child("NotesLeft").AnchorAt(0, 1).Pivot(0, 1).At(24, -330).Size(150, 110)
      .Sprite("logo_notes", Color::Hex(0xEFE76D, 0.35f)).NoRaycast();
  backdrop.Child("NotesRight").AnchorAt(1, 0.5f).Pivot(1, 0.5f).At(-20, 40).Size(180, 130)
      .Sprite("logo_notes", Color::Hex(0xFFFFFF, 0.18f)).NoRaycast();

  // A sibling of the backdrop, not its parent: hiding this object leaves the backdrop showing,
  // which is why the controller holds both.
  Node root = parent.Child("MainMenu").Stretch().NoRaycast();
  auto* controller = root.get()->AddComponent<MainMenuController>();
  auto* animations = root.get()->AddComponent<MainMenuAnimationsController>();
  controller->MainMenu = root;
  controller->MainMenuBackgroundImage = backdrop;
  controller->animationsController = animations;

  // Balances at the top left; the settings button goes top right (scene).
  Node balance = root.Child("Balance").AnchorAt(0, 1).Pivot(0, 1).At(kMargin, -28).Size(300, 64).NoRaycast();
  auto* display = balance.get()->AddComponent<BalanceDisplay>();
  Node credits = balance.Child("Credits").AnchorAt(0, 0.5f).Pivot(0, 0.5f).At(0, 0).Size(150, 60)
                     .Sprite("pill", kDarkCard).NoRaycast();
  credits.Child("Icon").AnchorAt(0, 0.5f).At(30, 0).Size(46, 46).Sprite("coin").NoRaycast();
  // The coin, centred at 30 and 46 wide, ends at 53; the left inset of 56 starts the number just
  // past it.
  display->CreditsText = credits.Child("CreditsText").Stretch(56, 0, 14, 0)
                             .Label("0", 30, kTextOnDark, kHeadingFont, Align::Center).NoRaycast().text();
  // Starts 12 after the credits pill (150 wide) and ends at 162 + 130 = 292, inside the 300 of the
  // row.
  Node diamonds = balance.Child("Diamonds").AnchorAt(0, 0.5f).Pivot(0, 0.5f).At(162, 0).Size(130, 60)
                      .Sprite("pill", kDarkCard).NoRaycast();
  diamonds.Child("Icon").AnchorAt(0, 0.5f).At(30, 0).Size(42, 42).Sprite("diamond").NoRaycast();
  display->DiamondsText = diamonds.Child("DiamondsText").Stretch(56, 0, 14, 0)
                              .Label("0", 30, kTextOnDark, kHeadingFont, Align::Center).NoRaycast().text();

  // The game's name.
  Node title = root.Child("Title").Top(200, 130).NoRaycast();
  // Made before TitleText so that it draws beneath. Both need the same string and font size, or
  // the shadow no longer matches the letters.
  title.Child("TitleShadow").Stretch(0, 36, 0, 0).At(0, 12).Label("Marrowlark", 112, Color(0, 0, 0, 0.25f), kHeadingFont)
      .NoRaycast();
  title.Child("TitleText").Stretch(0, 44, 0, 0).Label("Marrowlark", 112, kTextOnDark, kHeadingFont).NoRaycast();
  // Fills the 44 high strip that TitleText leaves free with its bottom inset.
  title.Child("Tagline").Bottom(44, 0).Label("THE SINGERS TRIVIA", 30, kHighlight, kHeadingFont).NoRaycast();

  // The lark, larger than in the game, centre stage; its speech bubble
  // hangs at the upper right of its head.
  MainCharacterController* mascot = BuildMascot(root);
  // BuildMascot lays the mascot out small in the lower left corner; the calls below replace those
  // positions and sizes. They rely on BuildMascot having set both the picture and the bubble.
  Node stage(&mascot->object());
  stage.AnchorAt(0.5f, 1).Pivot(0.5f, 1).At(0, -350).Size(720, 440);
  Node(mascot->CharacterImage->gameObject()).AnchorAt(0.5f, 0).Pivot(0.5f, 0).At(-30, 0).Size(340, 340);
  // Measured from the stage's bottom centre, the lark reaches from -200 to 140 across and up to
  // 340. The bubble starts at 56 and 286, so it overlaps the head a little, and ends at 350 and
  // 414, still within the 720 by 440 stage.
  Node(mascot->DialogueBubble).AnchorAt(0.5f, 0).Pivot(0, 0).At(56, 286).Size(294, 128);
  // The bubble is smaller here than BuildMascot makes it, so its text starts from 34 instead of
  // 40.
  if (auto* line = mascot->DialogueBubble->GetComponentInChildren<engine::Text>(true)) line->fontSize = 34;

  // PLAY.
  Node play = root.Child("PlayContainer").AnchorAt(0.5f, 0).At(0, 420).Size(460, 124).NoRaycast().Anim();
  Node start = IconLabelButton(play, "StartButton", "icon_play", "PLAY", [controller] { controller->OnClickStart(); },
                               kPlayColor, kTextOnLight, 52);
  start.Stretch();
  // The larger icon covers 42 to 98. The label gets equal insets instead of starting after the
  // icon, which centres its box on the button; a longer word would run into the icon.
  Node(start.get()->Find("Icon")).Size(56, 56).At(70, 0);
  Node(start.get()->Find("Text")).Stretch(40, 4, 40, 4);

  // Rate and more quizzes.
  Node rateMore = root.Child("RateMoreContainer").AnchorAt(0.5f, 0).At(0, 290).Size(656, kTouchHeight + 8).NoRaycast()
                      .Anim();
  Node rate = IconLabelButton(rateMore, "RateButton", "icon_star", "RATE", [controller] { controller->OnClickRate(); },
                              kSecondaryButton, kTextOnDark, 30);
  rate.AnchorAt(0, 0.5f).Pivot(0, 0.5f).At(0, 0).Size(260, kTouchHeight + 8);
  Node more = IconLabelButton(rateMore, "MoreQuizzesButton", "icon_store", "MORE QUIZZES",
                              [controller] { controller->OnClickMoreQuizzes(); }, kSecondaryButton, kTextOnDark, 30);
  // Pinned to the right edge as RATE is to the left: 260 + 380 leaves a gap of 16 in the 656 wide
  // row.
  more.AnchorAt(1, 0.5f).Pivot(1, 0.5f).At(0, 0).Size(380, kTouchHeight + 8);

  // The shop.
  Node shopGroup = root.Child("ShopButtonContainer").AnchorAt(0.5f, 0).At(0, 164).Size(656, kTouchHeight + 8)
                       .NoRaycast().Anim();
  Node shop = IconLabelButton(shopGroup, "ShopButton", "icon_shop", "SHOP", [controller] { controller->OnClickShop(); },
                              kShopColor, kTextOnDark, 34);
  shop.Stretch();
  controller->ShopButtonContainer = shopGroup;

  // The animations controller gets the containers that carry the animators, not the buttons, so a
  // button moves along with its container.
  animations->PlayContainer = play;
  animations->RateMoreContainer = rateMore;
  animations->ShopButtonContainer = shopGroup;
  return controller;
}

}  // namespace marrowlark
