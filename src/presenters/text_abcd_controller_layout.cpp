// The text multiple-choice panel: the question card, up to six text options
// in two columns, and the hint and skip controls.
#include "src/presenters/presenter_layout_parts.h"
#include "src/presenters/presenter_layouts.h"
#include "src/presenters/text_abcd_controller.h"

namespace marrowlark {

using namespace presenter_layout;

TextABCDController* BuildTextABCD(Node parent, ShopController* shop) {
  Node panel = Panel(parent, "TextABCD");
  auto* ctl = panel->AddComponent<TextABCDController>();
  ctl->ShopController = shop;
  QuestionCardParts card = QuestionCard(panel, 44, 470);
  ctl->QuestionScrollView = card.card;
  ctl->QuestionText = card.text;
  ABCDOptionsAndFooter(panel, ctl, false, 556, 300);
  return ctl;
}

}  // namespace marrowlark
