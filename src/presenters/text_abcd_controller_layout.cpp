// The text multiple-choice panel: the question card, up to six text options
// in two columns, and the hint and skip controls.
#include "src/presenters/abcd_controller.h"
#include "src/presenters/presenter_layout_parts.h"
#include "src/presenters/presenter_layouts.h"
#include "src/presenters/text_abcd_controller.h"
#include "src/popups/popup_services.h"

namespace marrowlark {

using namespace presenter_layout;

// The hint and skip controls of a multiple-choice panel.
void BuildABCDFooter(Node panel, ABCDController* ctl) {
  HintParts hint = HintButtonWithPrice(panel, 10, [ctl] {
    PlaySound("menu-click");
    ctl->OnClickHint();
  });
  ctl->HintButton = hint.button;
  ctl->HintButtonPriceText = hint.priceText;
  ctl->HintButtonPriceIcon = hint.priceIcon;
  ctl->SkipButton = FooterButton(panel, "SkipButton", "icon_skip", "SKIP", style::kWrong, 238, 180, [ctl] {
    PlaySound("menu-click");
    ctl->Skip();
  });
}

TextABCDController* BuildTextABCD(Node parent, ShopController* shop) {
  Node panel = Panel(parent, "TextABCD");
  auto* ctl = panel->AddComponent<TextABCDController>();
  ctl->ShopController = shop;
  QuestionCardParts card = QuestionCard(panel, 44, 470);
  ctl->QuestionScrollView = card.card;
  ctl->QuestionText = card.text;
  ctl->answerButtonObjectPool = OptionPool(panel, false);
  ctl->answerButtonParent = OptionGrid(panel, 556, 300, 2);
  BuildABCDFooter(panel, ctl);
  return ctl;
}

}  // namespace marrowlark
