// The picture multiple-choice panel: the picture, the question beneath it,
// the text options and the hint and skip controls.
#include "src/presenters/image_abcd_controller.h"
#include "src/presenters/presenter_layout_parts.h"
#include "src/presenters/presenter_layouts.h"

namespace marrowlark {

using namespace presenter_layout;

void BuildABCDFooter(Node panel, ABCDController* ctl);

ImageABCDController* BuildImageABCD(Node parent, ShopController* shop) {
  Node panel = Panel(parent, "ImageABCD");
  auto* ctl = panel->AddComponent<ImageABCDController>();
  ctl->ShopController = shop;
  PictureParts picture = PictureFrame(panel, 28, 388, 460);
  ctl->ImageQuestionPanel = picture.frame;
  ctl->QuestionImage = picture.image;
  QuestionCardParts card = QuestionCard(panel, 440, 150, 30, 20);
  card.card->Find("CategoryImage")->SetActive(false);
  card.card->Find("Viewport/Content")->rect.sizeDelta.y = -40;
  card.card->Find("Viewport/Content")->rect.anchoredPosition.y = 0;
  ctl->QuestionScrollView = card.card;
  ctl->QuestionText = card.text;
  ctl->answerButtonObjectPool = OptionPool(panel, false);
  ctl->answerButtonParent = OptionGrid(panel, 624, 300, 2);
  BuildABCDFooter(panel, ctl);
  return ctl;
}

}  // namespace marrowlark
