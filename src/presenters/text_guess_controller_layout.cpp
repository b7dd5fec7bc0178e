// The typed-answer panel: the question card, the answer slots, the letter
// keys and the hint and skip controls.
#include "src/popups/popup_services.h"
#include "src/presenters/answer_keyboard_controller.h"
#include "src/presenters/presenter_layout_parts.h"
#include "src/presenters/presenter_layouts.h"
#include "src/presenters/text_guess_controller.h"

namespace marrowlark {

using namespace presenter_layout;

TextGuessController* BuildTextGuess(Node parent, ShopController* shop) {
  Node panel = Panel(parent, "TextGuess");
  auto* ctl = panel->AddComponent<TextGuessController>();
  ctl->ShopController = shop;
  QuestionCardParts card = QuestionCard(panel, 44, 330);
  ctl->QuestionScrollView = card.card;
  ctl->QuestionText = card.text;
  AnswerKeyboardController* keyboard = Keyboard(panel, 392, 620, 340);
  ctl->keyboardController = keyboard;
  ctl->HintButton = GuessFooter(panel, keyboard, ctl->SkipButton, [ctl] { ctl->HintClicked(); });
  return ctl;
}

}  // namespace marrowlark
