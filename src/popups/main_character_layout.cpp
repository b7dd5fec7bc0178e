// The mascot: the lark and its white speech bubble.
#include "engine/builder.h"
#include "src/popups/main_character_controller.h"
#include "src/popups/popup_layouts.h"
#include "src/services/ui_style.h"

namespace marrowlark {

using engine::ui::Node;

MainCharacterController* BuildMascot(Node parent) {
  Node root = parent.Child("MainCharacter").AnchorAt(0, 0).Pivot(0, 0).At(16, 24).Size(560, 330).NoRaycast();
  auto* mascot = root.get()->AddComponent<MainCharacterController>();

  Node lark = root.Child("Lark").AnchorAt(0, 0).Pivot(0, 0).At(0, 0).Size(220, 220).Sprite("lark_idle").NoRaycast();
  mascot->CharacterImage = lark.image();

  // The bubble's tail points down-left, at the lark's head. Hidden until the
  // lark speaks; it never takes a tap.
  Node bubble = root.Child("DialogueBubble").AnchorAt(0, 0).Pivot(0, 0).At(150, 170).Size(380, 140)
                    .Sprite("bubble", engine::Color::White()).NoRaycast().Anim();
  bubble.get()->alpha = 0;
  Node text = bubble.Child("Text").Stretch(36, 40, 28, 18)
                  .Label("", 40, style::kTextOnLight, style::kHeadingFont).NoRaycast();
  text.text()->minFontSize = 24;
  text.text()->wrap = false;
  mascot->DialogueBubble = bubble;
  return mascot;
}

}  // namespace marrowlark
