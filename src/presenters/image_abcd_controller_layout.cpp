// The picture multiple-choice panel: the picture, the question beneath it,
// the text options and the hint and skip controls.
#include "src/presenters/image_abcd_controller.h"
#include "src/presenters/presenter_layout_parts.h"
#include "src/presenters/presenter_layouts.h"

namespace marrowlark {

using namespace presenter_layout;

ImageABCDController* BuildImageABCD(Node parent, ShopController* shop) {
  Node panel = Panel(parent, "ImageABCD");
  auto* ctl = panel->AddComponent<ImageABCDController>();
  ctl->ShopController = shop;
  PictureParts picture = PictureFrame(panel, 28, 388, 460);
  ctl->ImageQuestionPanel = picture.frame;
  ctl->QuestionImage = picture.image;
  QuestionCardParts card = CaptionCard(panel, 440, 150, 30, 20, 40);
  ctl->QuestionScrollView = card.card;
  ctl->QuestionText = card.text;
  ABCDOptionsAndFooter(panel, ctl, false, 624, 300);
  return ctl;
}

}  // namespace marrowlark
