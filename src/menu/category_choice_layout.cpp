// The category choice: a heading with the back button and a scrolling list
// of category cards, one per top-level category, each with its colour, its
// name and the player's progress in it.
#include "engine/builder.h"
#include "src/content/category.h"
#include "src/menu/category_button.h"
#include "src/menu/category_choice_animations_controller.h"
#include "src/menu/category_choice_controller.h"
#include "src/menu/menu_layouts.h"
#include "src/popups/content_button_binding.h"
#include "src/services/colors.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {

using engine::Align;
using engine::Color;
using engine::ui::Node;
using namespace style;

constexpr float kCardHeight = 220;
// Given to both the heading and the scroll area, so the two change together.
constexpr float kHeadingHeight = 150;

// The accent of a category card: its content colour, or one by kind.
Color AccentOf(const Category& category) {
  // A colour from the content wins over the kind, and kHighlight is the fallback for the kinds not
  // listed here.
  if (!category.categoryColor.empty()) return Colors::HexToColor(category.categoryColor);
  if (category.type == category_type::kMixedRoundContainer) return Color::Hex(0x17ABFF);
  if (category.type == category_type::kSingleRoundImageContainer) return Color::Hex(0xFF7E00);
  return kHighlight;
}

// The fixed-round flag is tested before the type, so such a category gets the microphone whatever
// its type says.
std::string IconOf(const Category& category) {
  if (category.fixedPointsCategory) return "icon_microphone";
  if (category.type == category_type::kMixedRoundContainer) return "icon_question";
  if (category.type == category_type::kSingleRoundImageContainer) return "icon_eye";
  return "icon_star";
}

// Availability comes first, because a locked card shows no number. Otherwise the caption reads on
// from the pill: 3 in the pill gives "3 LEVELS OPEN".
std::string CaptionOf(const Category& category, bool available) {
  if (!available) return "COMING SOON";
  if (category.fixedPointsCategory) return "LEVELS OPEN";
  return "POINTS";
}

// A path that finds no object, or an object without a Text, is skipped silently.
void SetText(engine::Object& root, const char* path, const std::string& text) {
  if (engine::Object* o = root.Find(path))
    if (auto* t = o->GetComponent<engine::Text>()) t->text = text;
}

}  // namespace

// Fills one fresh copy of the template. The paths must match the child names given in
// BuildCategoryChoice: after a rename there, the part is no longer found and keeps its template
// look without any error. The number in the pill is not set here but by CategoryButton::Setup.
void DecorateCategoryButton(engine::Object& copy, const Category& category, bool available) {
  Color accent = AccentOf(category);
  if (engine::Object* stripe = copy.Find("Group/CategoryButton/Accent"))
    if (auto* img = stripe->GetComponent<engine::Image>()) img->color = accent;
  if (engine::Object* badge = copy.Find("Group/CategoryButton/IconBadge"))
    if (auto* img = badge->GetComponent<engine::Image>()) img->color = accent;
  if (engine::Object* icon = copy.Find("Group/CategoryButton/IconBadge/Icon"))
    if (auto* img = icon->GetComponent<engine::Image>()) img->sprite = engine::ui::LoadSprite(IconOf(category));
  SetText(copy, "Group/CategoryButton/NameText", category.name);
  SetText(copy, "Group/CategoryButton/Progress/Caption", CaptionOf(category, available));
  if (engine::Object* lock = copy.Find("Group/CategoryButton/Lock")) lock->SetActive(!available);
  if (engine::Object* pill = copy.Find("Group/CategoryButton/Progress/LevelPill")) pill->SetActive(available);
  // 126 is the pill's width of 110 plus a gap of 16; with the pill hidden the caption moves to the
  // left edge.
  if (engine::Object* caption = copy.Find("Group/CategoryButton/Progress/Caption"))
    Node(caption).Stretch(available ? 126 : 0, 0, 0, 0);
  if (engine::Object* arrow = copy.Find("Group/CategoryButton/Arrow")) arrow->SetActive(available);
}

// Returns the controller of a hidden screen with MainMenu, FixedLevelChoice and MixedLevelChoice
// still null; the caller has to connect them. While MixedLevelChoice stays null, mixed-round cards
// show as locked.
CategoryChoiceController* BuildCategoryChoice(Node parent) {
  Node root = parent.Child("CategoryChoice").Stretch().NoRaycast().Active(false);
  auto* controller = root.get()->AddComponent<CategoryChoiceController>();
  auto* animations = root.get()->AddComponent<CategoryChoiceAnimationsController>();
  controller->CategoryChoice = root;
  controller->animationsController = animations;

  // Heading: back button and title.
  Node heading = root.Child("HeadingButtonContainer").Top(kHeadingHeight, 0).NoRaycast().Anim();
  Node back = IconButton(heading, "BackButton", "icon_back", [controller] { controller->GoBack(); }, kDarkCard, 96);
  back.AnchorAt(0, 0.5f).Pivot(0, 0.5f).At(kMargin, 0);
  heading.Child("Title").Stretch(150, 0, 150, 0).Label("CATEGORIES", kScreenTitleSize, kTextOnDark, kHeadingFont)
      .NoRaycast();
  animations->HeadingButtonContainer = heading;

  // The list scrolls when the categories do not fit.
  auto [scroll, content] = BuildScrollArea(root, "CategoryScrollView", kHeadingHeight);
  // The layout positions the cells, which is why the slide is played on a group inside each cell
  // and not on the cell itself. Three cards need 24 + 3 * 220 + 2 * 28 + 48 = 788 units of height.
  auto* list = content.get()->AddComponent<engine::VerticalLayout>();
  list->spacing = 28;
  list->paddingLeft = list->paddingRight = kMargin;
  list->paddingTop = 24;
  list->paddingBottom = 48;
  list->fitHeight = true;
  controller->CategoryButtonParent = content;
  controller->CategoryScrollView = scroll;

  // The template of one category: a layout cell holding the animated group
  // that holds the card.
  Node cell = root.Child("CategoryButtonTemplate").Size(0, kCardHeight).NoRaycast().Active(false);
  Node group = cell.Child("Group").Stretch().NoRaycast().Anim();
  Node card = Card(group, "CategoryButton");
  card.Stretch(0, 8, 0, 0);
  // No handler is given here, since a lambda holding this card's button would still point at the
  // template in every copy. The click is bound through a member function below.
  card.Clickable(nullptr);
  auto* categoryButton = card.get()->AddComponent<CategoryButton>();
  BindContentButton<CategoryButton>(card, &CategoryButton::HandleClick);

  // Anchored to the card's full height, so -64 means 64 shorter than the card: 212 high gives a
  // stripe of 148.
  card.Child("Accent").Anchors({0, 0}, {0, 1}).Pivot(0, 0.5f).At(18, 0).Size(12, -64).Sprite("pill", kHighlight)
      .NoRaycast();
  Node badge = card.Child("IconBadge").AnchorAt(0, 0.5f).At(122, 0).Size(132, 132).Sprite("circle", kHighlight)
                   .NoRaycast();
  badge.Child("Icon").Stretch(30, 30, 30, 30).Sprite("icon_microphone", kTextOnDark).NoRaycast();
  // Starts at 214, past the badge, which ends at 122 + 66 = 188. Being 380 narrower than the card,
  // it ends 166 from the right edge, clear of the lock, which reaches 112 inwards.
  card.Child("NameText").Anchors({0, 0.5f}, {1, 0.5f}).Pivot(0, 0.5f).At(214, 30).Size(-380, 80)
      .Label("", 40, kTextOnLight, kHeadingFont, Align::Left).NoRaycast();
  Node progress = card.Child("Progress").Anchors({0, 0.5f}, {1, 0.5f}).Pivot(0, 0.5f).At(214, -40).Size(-300, 56)
                      .NoRaycast();
  Node pill = progress.Child("LevelPill").AnchorAt(0, 0.5f).Pivot(0, 0.5f).At(0, 0).Size(110, 56)
                  .Sprite("pill", kAction).NoRaycast();
  // This points at the template's own text; CategoryButton::RemapReferences redirects it when the
  // card is cloned.
  categoryButton->CurrentLevelText =
      pill.Child("CurrentLevelText").Stretch(8, 0, 8, 0).Label("", 32, kTextOnDark, kHeadingFont).NoRaycast().text();
  // The 126 must stay equal to the offset in DecorateCategoryButton, which sets it again on each
  // copy.
  progress.Child("Caption").Stretch(126, 0, 0, 0).Label("", 24, kTextOnLightSecondary, kTextBoldFont, Align::Left)
      .NoRaycast().text()->wrap = false;
  // The arrow and the lock share the right end of the card; DecorateCategoryButton shows one and
  // hides the other.
  card.Child("Arrow").AnchorAt(1, 0.5f).At(-70, 0).Size(56, 56).Sprite("icon_next", kAction).NoRaycast();
  card.Child("Lock").AnchorAt(1, 0.5f).At(-76, 0).Size(72, 72).Sprite("lock").NoRaycast().Active(false);
  // The template hangs from the root, not from the list, so it takes no place among the cards. It
  // stays inactive, and CreateCategoryButtons switches each copy on.
  controller->CategoryButtonTemplate = cell;
  return controller;
}

}  // namespace marrowlark
