// Building blocks shared by the presenter panels: the panel itself, the
// question card, the picture frame, the prompt badge, the hint and skip
// controls, the option pools and the letter keyboard. Positions are in UI
// units from the top of the panel (the panel fills the screen below the top
// bar: 720 x 1160). The bottom-left corner is left to the mascot.
#pragma once

#include <functional>
#include <string>

#include "engine/builder.h"
#include "src/services/ui_style.h"

namespace marrowlark {

class SimpleObjectPool;
class AnswerKeyboardController;
class ABCDController;
class TrueFalseController;

namespace presenter_layout {

using engine::Color;
using engine::ui::Node;

inline constexpr float kPanelHeight = 1160;
// The footer row of the hint and skip controls.
inline constexpr float kFooterFromBottom = 52;
inline constexpr float kFooterHeight = 96;

// The panel, named after the driver's field; inactive.
Node Panel(Node parent, const std::string& name);

// A white question card ("QuestionScrollView", with an animator for fade-in
// and fade-out) holding the scrolling question text
// ("Viewport/Content/QuestionText").
struct QuestionCardParts {
  Node card;
  engine::Text* text;
  engine::Image* categoryImage;
};
QuestionCardParts QuestionCard(Node panel, float fromTop, float height, float fontSize = style::kQuestionSize,
                               float minFontSize = style::kQuestionMinSize);
// The question card of the picture panels, under the picture: no category
// mark, the text area `textInset` shorter and starting at the card's top.
QuestionCardParts CaptionCard(Node panel, float fromTop, float height, float fontSize, float minFontSize,
                              float textInset);

// A framed picture ("ImageQuestionPanel") with its picture ("QuestionImage").
struct PictureParts {
  Node frame;
  engine::Image* image;
  Node imageHolder;  // the area the picture is fitted to
};
PictureParts PictureFrame(Node panel, float fromTop, float height, float width = 656);

// The prompt badge of the event panels ("QuestionCircle").
Node PromptBadge(Node panel, const std::string& text, float fromTop);

// A pill control of the footer: icon and label; hidden (scale 0) until it is
// revealed with "enlarge". `centerX` is measured from the panel's centre.
Node FooterButton(Node panel, const std::string& name, const std::string& icon, const std::string& label,
                  Color color, float centerX, float width, std::function<void()> onClick);
// The hint control of the multiple-choice panels, with its price label.
struct HintParts {
  Node button;
  engine::Text* priceText;
  Node priceIcon;
};
HintParts HintButtonWithPrice(Node panel, float centerX, std::function<void()> onClick);
// The hint and skip controls of the typed-answer panels, run by the
// keyboard; a hint press then calls `afterHint`. Returns the hint control.
Node GuessFooter(Node panel, AnswerKeyboardController* keyboard, engine::Object*& skipButton,
                 std::function<void()> afterHint);

// The pool of text or picture options (template "ABCDTextAnswerButton" or
// "ABCDImageAnswerButton") and the grid that holds the options.
SimpleObjectPool* OptionPool(Node panel, bool pictures);
Node OptionGrid(Node panel, float fromTop, float height, int columns);
// The rest of a multiple-choice panel: the option pool, the two-column grid
// `gridTop` below the panel's top, and the hint and skip controls.
void ABCDOptionsAndFooter(Node panel, ABCDController* ctl, bool pictures, float gridTop, float gridHeight);

// The TRUE and FALSE buttons side by side, `fromTop` below the panel's top;
// hidden until revealed.
void TrueFalseButtons(Node panel, TrueFalseController* ctl, float fromTop, engine::Object*& trueButton,
                      engine::Object*& falseButton);

// The letter keyboard: the answer slots hang from `answerTop`, the keys fill
// a grid from `keysTop`.
AnswerKeyboardController* Keyboard(Node panel, float answerTop, float keysTop, float keysHeight);

}  // namespace presenter_layout
}  // namespace marrowlark
