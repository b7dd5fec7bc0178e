// The true/false panel: the statement card and the TRUE and FALSE buttons.
#include "src/presenters/presenter_layout_parts.h"
#include "src/presenters/presenter_layouts.h"
#include "src/presenters/text_true_false_controller.h"

namespace marrowlark {

using namespace presenter_layout;

TextTrueFalseController* BuildTextTrueFalse(Node parent) {
  Node panel = Panel(parent, "TextTrueFalse");
  auto* ctl = panel->AddComponent<TextTrueFalseController>();
  QuestionCardParts card = QuestionCard(panel, 44, 560, 40, 28);
  ctl->QuestionScrollView = card.card;
  ctl->QuestionText = card.text;
  ctl->CategoryImage = card.categoryImage;
  TrueFalseButtons(panel, ctl, 660, ctl->TrueButton, ctl->FalseButton);
  return ctl;
}

}  // namespace marrowlark
