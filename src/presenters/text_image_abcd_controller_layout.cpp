// The multiple-choice panel with picture options: the question card, up to
// six pictures in a grid, and the hint and skip controls.
#include "src/presenters/presenter_layout_parts.h"
#include "src/presenters/presenter_layouts.h"
#include "src/presenters/text_image_abcd_controller.h"

namespace marrowlark {

using namespace presenter_layout;

TextImageABCDController* BuildTextImageABCD(Node parent, ShopController* shop) {
  Node panel = Panel(parent, "TextImageABCD");
  auto* ctl = panel->AddComponent<TextImageABCDController>();
  ctl->ShopController = shop;
  QuestionCardParts card = QuestionCard(panel, 44, 290);
  ctl->QuestionScrollView = card.card;
  ctl->QuestionText = card.text;
  ABCDOptionsAndFooter(panel, ctl, true, 372, 440);
  return ctl;
}

}  // namespace marrowlark
