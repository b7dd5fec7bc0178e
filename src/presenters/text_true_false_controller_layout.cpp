// The true/false panel: the statement card and the TRUE and FALSE buttons.
#include "src/presenters/presenter_layout_parts.h"
#include "src/presenters/presenter_layouts.h"
#include "src/presenters/text_true_false_controller.h"
#include "src/presenters/true_false_button.h"

namespace marrowlark {

using namespace presenter_layout;

// The two answer buttons side by side, `fromTop` below the panel's top;
// hidden until revealed.
void BuildTrueFalseButtons(Node panel, TrueFalseController* ctl, float fromTop, engine::Object*& trueButton,
                           engine::Object*& falseButton) {
  auto make = [&](const std::string& name, const std::string& label, const std::string& icon, Color color,
                  float x) {
    Node b = panel.Child(name).Anchors({0.5f, 1}, {0.5f, 1}).Pivot(0.5f, 1).At(x, -fromTop).Size(312, 150)
                 .Sprite("rounded_24", color).Anim();
    auto* tf = b->AddComponent<TrueFalseButton>();
    tf->trueFalseController = ctl;
    b.Clickable([tf] { tf->HandleClick(); });
    b.Child("Icon").Anchors({0.5f, 1}, {0.5f, 1}).At(0, -44).Size(56, 56).Sprite(icon).NoRaycast();
    b.Child("Text").Bottom(60, 18).Label(label, 40, style::kTextOnDark, style::kHeadingFont).NoRaycast();
    b.Scale(0);
    return b.get();
  };
  trueButton = make("TrueButton", "TRUE", "icon_tick", style::kCorrect, -168);
  falseButton = make("FalseButton", "FALSE", "icon_cross", style::kWrong, 168);
}

TextTrueFalseController* BuildTextTrueFalse(Node parent) {
  Node panel = Panel(parent, "TextTrueFalse");
  auto* ctl = panel->AddComponent<TextTrueFalseController>();
  QuestionCardParts card = QuestionCard(panel, 44, 560, 40, 28);
  ctl->QuestionScrollView = card.card;
  ctl->QuestionText = card.text;
  ctl->CategoryImage = card.categoryImage;
  BuildTrueFalseButtons(panel, ctl, 660, ctl->TrueButton, ctl->FalseButton);
  return ctl;
}

}  // namespace marrowlark
