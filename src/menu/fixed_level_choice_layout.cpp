// The level list of a fixed-round category: a heading with the back button,
// the category's name, its points and the player's credits, over a
// scrolling grid of level cards (number, stars, difficulty, state, lock).
#include "engine/builder.h"
#include "src/menu/balance_display.h"
#include "src/menu/fixed_level_button.h"
#include "src/menu/fixed_level_choice_animations_controller.h"
#include "src/menu/fixed_level_choice_controller.h"
#include "src/menu/menu_layouts.h"
#include "src/popups/popup_services.h"
#include "src/popups/shop_controller.h"
#include "src/services/simple_object_pool.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {

using engine::Align;
using engine::Color;
using engine::ui::Node;
using namespace style;

// Used twice: as the height of the heading and as the space kept above the scroll area.
constexpr float kHeadingHeight = 230;
constexpr engine::Vec2 kCellSize{316, 340};

// One level card: the pool's template.
Node BuildLevelButtonTemplate(Node parent) {
  Node item = Card(parent, "FixedLevelButton");
  item.Size(kCellSize.x, kCellSize.y).Anim();
  // No action is given here: FixedLevelButton::Awake adds the tap handler. The call still has to
  // come before button() is read below.
  item.Clickable(nullptr);
  auto* button = item.get()->AddComponent<FixedLevelButton>();
  button->button = item.button();

  button->nameText = item.Child("NameText").Top(34, 22).Label("LEVEL", 24, kTextOnLightSecondary, kHeadingFont)
                         .NoRaycast().text();
  // The number's box runs from 50 to 50 + 78 = 128 below the card's top, which is where the row of
  // stars begins.
  button->levelText = item.Child("LevelText").Top(78, 50).Label("1", 72, kTextOnLight, kHeadingFont).NoRaycast().text();

  Node lock = item.Child("UnlockButtonImage").AnchorAt(1, 1).Pivot(1, 1).At(-14, -14).Size(64, 64).Sprite("lock")
                  .NoRaycast();
  button->unlockButtonImage = lock.image();

  Node stars = item.Child("Stars").Top(72, 128).NoRaycast();
  const float xs[] = {-78, 0, 78}, ys[] = {-6, 6, -6};
  // Pointers to the card's three star fields, so the loop fills them from left to right, the order
  // in which Setup lights them.
  engine::Image** slots[] = {&button->star1Image, &button->star2Image, &button->star3Image};
  for (int i = 0; i < 3; ++i) {
    // The middle star is larger and sits 12 higher. Centres are 78 apart, so half widths of 38 and
    // 32 leave gaps of 8.
    Node star = stars.Child("Star" + std::to_string(i + 1) + "Image").AnchorAt(0.5f, 0.5f).At(xs[i], ys[i])
                    .Size(i == 1 ? 76 : 64, i == 1 ? 76 : 64).Sprite("star_empty").NoRaycast();
    *slots[i] = star.image();
  }
  // Kept on the card so that Setup can switch a star between the two sprites without loading
  // anything.
  button->starEmptySprite = engine::ui::LoadSprite("star_empty");
  button->starCompleteSprite = engine::ui::LoadSprite("star_full");

  Node difficulty = item.Child("DifficultyImage").AnchorAt(0.5f, 0).At(0, 114).Size(236, 40)
                        .Sprite("pill", Color::White()).NoRaycast();
  button->difficultyImage = difficulty.image();
  button->difficultyText = difficulty.Child("DifficultyText").Stretch(12, 0, 12, 0)
                               .Label("", kBadgeSize, kTextOnDark, kHeadingFont).NoRaycast().text();

  // The grey and the empty label are placeholders until Setup paints the level's state.
  Node state = item.Child("StateImage").AnchorAt(0.5f, 0).At(0, 50).Size(268, 50)
                   .Sprite("rounded_12", FixedLevelButton::kBestScoreColor).NoRaycast();
  button->stateImage = state.image();
  button->stateText = state.Child("StateText").Stretch(10, 0, 10, 0)
                          .Label("", kBadgeSize, kTextOnDark, kHeadingFont).NoRaycast().text();
  button->stateText->minFontSize = 16;
  return item;
}

}  // namespace

// Builds the screen and returns its controller. CategoryChoice and MainMenu are not set here, so
// the caller has to fill them, or GoToPreviousScreen has no screen to show. ShopController may
// stay null, as it is looked up on demand.
FixedLevelChoiceController* BuildFixedLevelChoice(Node parent) {
  // Starts out inactive. MainMenuController activates it before calling Setup, which plays the
  // entry sequence only on an active object.
  Node root = parent.Child("FixedLevelChoice").Stretch().NoRaycast().Active(false);
  auto* controller = root.get()->AddComponent<FixedLevelChoiceController>();
  auto* animations = root.get()->AddComponent<FixedLevelChoiceAnimationsController>();
  controller->FixedLevelChoice = root;
  controller->animationsController = animations;

  // Heading.
  Node heading = root.Child("HeadingButtonContainer").Top(kHeadingHeight, 0).NoRaycast().Anim();
  // The entry and exit sequences animate this container, so the back button, name, credits and
  // points move as one.
  animations->HeadingButtonContainer = heading;
  Node back = IconButton(heading, "BackButton", "icon_back", [controller] { controller->GoBack(); }, kDarkCard, 96);
  back.AnchorAt(0, 1).Pivot(0, 0.5f).At(kMargin, -78);
  // Anchored to both sides, the box is as wide as the heading less 360, which leaves 180 on each
  // side for the back button and the credits.
  Node name = heading.Child("CategoryNameText").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 0.5f).At(0, -78).Size(-360, 80)
                  .Label("", 44, kTextOnDark, kHeadingFont).NoRaycast();
  name.text()->minFontSize = 28;
  // With wrapping off, a long name stays on one line and cannot run down into the points below.
  name.text()->wrap = false;
  controller->CategoryNameText = name.text();

  // Credits at the right: a tap opens the shop.
  Node balance = heading.Child("BalanceButton").AnchorAt(1, 1).Pivot(1, 0.5f).At(-kMargin, -78).Size(160, 64)
                     .Sprite("pill", kDarkCard);
  auto* display = balance.get()->AddComponent<BalanceDisplay>();
  balance.Clickable([controller] {
    PlaySound("menu-click");
    // The controller's Shop() is private, so the lambda does the same lookup itself, without
    // storing what it finds.
    if (auto* shop = controller->ShopController ? controller->ShopController : ShopController::Find()) shop->Show();
  });
  // Drawn 64 high; its touch area reaches 88.
  balance.Child("TouchArea").Stretch(0, -12, 0, -12).Color(Color::Clear());
  balance.Child("Icon").AnchorAt(0, 0.5f).At(32, 0).Size(48, 48).Sprite("coin").NoRaycast();
  display->CreditsText = balance.Child("CreditsText").Stretch(58, 0, 16, 0)
                             .Label("0", 30, kTextOnDark, kHeadingFont).NoRaycast().text();

  // The category's picture and points.
  Node points = heading.Child("CategoryPointsContainerImage").AnchorAt(0.5f, 0).At(0, 48).Size(300, 64)
                    .Sprite("pill", Color(1, 1, 1, 0.14f)).NoRaycast();
  controller->CategoryPointsContainerImage = points.image();
  // At 80 high the round badge stands out 8 above and 8 below the 64 high pill. GoToGame plays
  // "shrink" on it.
  Node logo = points.Child("CategoryImage").AnchorAt(0, 0.5f).At(30, 0).Size(80, 80).Sprite("circle", kHighlight)
                  .NoRaycast().Anim();
  logo.Child("Icon").Stretch(18, 18, 18, 18).Sprite("icon_trophy", kTextOnLight).NoRaycast();
  controller->CategoryImage = logo.image();
  animations->LogoImage = logo;
  points.Child("Caption").Stretch(84, 0, 110, 0).Label("POINTS", 26, kTextOnDarkSecondary, kHeadingFont, Align::Left)
      .NoRaycast();
  controller->CategoryPointsText = points.Child("CategoryPointsText").Stretch(180, 0, 24, 0)
                                       .Label("0", 34, kHighlight, kHeadingFont, Align::Right).NoRaycast().text();

  // The scrolling grid of level cards.
  auto [scroll, content] = BuildScrollArea(root, "LevelScrollView", kHeadingHeight);
  // Two columns take 2 x 316 + 24 = 656 units of width. Twelve levels make six rows, so the
  // content is 20 + 6 x 340 + 5 x 28 + 60 = 2260 high.
  auto* grid = content.get()->AddComponent<engine::GridLayout>();
  grid->cellSize = kCellSize;
  grid->spacing = {24, 28};
  grid->constraintCount = 2;
  grid->paddingTop = 20;
  grid->paddingBottom = 60;
  grid->fitHeight = true;
  controller->levelButtonParent = content;
  controller->LevelScrollView = scroll;

  // The pool and its template.
  Node poolNode = root.Child("LevelButtonPool").Size(0, 0).NoRaycast();
  auto* pool = poolNode.get()->AddComponent<SimpleObjectPool>();
  // The template hangs under the pool's node and not under the grid's content, where it would take
  // up a cell of its own.
  Node prefab = BuildLevelButtonTemplate(poolNode);
  // Inactive, so that the template itself is neither drawn nor tapped.
  prefab.Active(false);
  pool->prefab = prefab;
  // Without a pool, the controller's Setup makes no cards.
  controller->levelButtonObjectPool = pool;
  return controller;
}

}  // namespace marrowlark
