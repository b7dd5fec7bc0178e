// The picture true/false panel: the picture, the statement and the TRUE and
// FALSE buttons.
#include "src/presenters/image_true_false_controller.h"
#include "src/presenters/presenter_layout_parts.h"
#include "src/presenters/presenter_layouts.h"

namespace marrowlark {

using namespace presenter_layout;

ImageTrueFalseController* BuildImageTrueFalse(Node parent) {
  Node panel = Panel(parent, "ImageTrueFalse");
  auto* ctl = panel->AddComponent<ImageTrueFalseController>();
  PictureParts picture = PictureFrame(panel, 28, 430, 500);
  ctl->ImageQuestionPanel = picture.frame;
  ctl->QuestionImage = picture.image;
  QuestionCardParts card = CaptionCard(panel, 486, 210, 32, 22, 48);
  ctl->QuestionScrollView = card.card;
  ctl->QuestionText = card.text;
  TrueFalseButtons(panel, ctl, 730, ctl->TrueButton, ctl->FalseButton);
  return ctl;
}

}  // namespace marrowlark
