// The pick-earliest panel: the prompt and two event cards, one above the
// other, with an "OR" between them.
#include "src/presenters/pick_earliest_controller.h"
#include "src/presenters/presenter_layout_parts.h"
#include "src/presenters/presenter_layouts.h"
#include "src/presenters/true_false_button.h"

namespace marrowlark {

using namespace presenter_layout;
using engine::Align;

// Builds the panel and returns its controller with the badge, both cards, their labels and the
// image filled in.
PickEarliestController* BuildPickEarliest(Node parent) {
  Node panel = Panel(parent, "PickEarliest");
  auto* ctl = panel->AddComponent<PickEarliestController>();
  ctl->QuestionCircle = PromptBadge(panel, "Which happened first?", 36);
  // Makes one event card. The label parameter is a reference to the controller's field, so the
  // text is stored there directly while the card itself is returned.
  auto make = [&](const std::string& name, float fromTop, const std::string& number, engine::Text*& label) {
    Node b = panel.Child(name).Top(250, fromTop, style::kMargin).Sprite("rounded_24", style::kCard).Anim();
    auto* tf = b->AddComponent<TrueFalseButton>();
    tf->trueFalseController = ctl;
    // A click goes to the card's TrueFalseButton, which needs the controller set just above.
    b.Clickable([tf] { tf->HandleClick(); });
    Node badge = b.Child("Number").AnchorAt(0, 1).At(56, -56).Size(64, 64).Sprite("circle", style::kAction).NoRaycast();
    badge.Child("Text").Stretch().Label(number, 32, style::kTextOnDark, style::kHeadingFont).NoRaycast();
    Node text = b.Child("Text").Stretch(104, 24, 40, 24).Label("", 34, style::kTextOnLight, style::kTextBoldFont);
    text.text()->minFontSize = 22;
    text.text()->lineSpacing = 1.1f;
    text.NoRaycast();
    label = text.text();
    // Zero scale hides the card until SetupButtons plays its state.
    b.Scale(0);
    return b.get();
  };
  ctl->Button1 = make("Button1", 196, "1", ctl->Button1Text);
  // Centred in the gap between the cards: the first spans 196 to 446 from the top, the second
  // starts at 546, and the middle is 496. The 96 high circle just fits the 100 gap.
  Node orBadge = panel.Child("Or").Anchors({0.5f, 1}, {0.5f, 1}).At(0, -496).Size(96, 96)
                     .Sprite("circle", style::kHighlight).NoRaycast();
  orBadge.Child("Text").Stretch().Label("OR", 32, style::kTextOnLight, style::kHeadingFont).NoRaycast();
  ctl->Button2 = make("Button2", 546, "2", ctl->Button2Text);
  // Zero size, so the image takes no room, yet CategoryImage still points to a real component.
  Node mark = panel.Child("CategoryImage").Anchors({0.5f, 1}, {0.5f, 1}).At(0, -860).Size(0, 0).NoRaycast();
  mark->AddComponent<engine::Image>()->raycastTarget = false;
  ctl->CategoryImage = mark.image();
  return ctl;
}

}  // namespace marrowlark
