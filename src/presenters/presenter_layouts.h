// Builders of the nine presenter panels. Each panel fills `parent` below the
// top bar, is named after the driver's field that holds it ("TextABCD",
// "TextTrueFalse", "TextGuess", "TextImageABCD", "ImageGuess", "ImageABCD",
// "ImageTrueFalse", "PickEarliest", "ArrangeEvents") and starts inactive;
// the driver activates it for a question.
#pragma once

#include "engine/builder.h"

namespace marrowlark {

class PopupInterfaceController;
class ShopController;
class TextABCDController;
class ImageABCDController;
class TextImageABCDController;
class TextTrueFalseController;
class ImageTrueFalseController;
class PickEarliestController;
class ArrangeEventsController;
class TextGuessController;
class ImageGuessController;

// `shop` may be null: the scene's shop is then found when needed.
TextABCDController* BuildTextABCD(engine::ui::Node parent, ShopController* shop = nullptr);
ImageABCDController* BuildImageABCD(engine::ui::Node parent, ShopController* shop = nullptr);
TextImageABCDController* BuildTextImageABCD(engine::ui::Node parent, ShopController* shop = nullptr);
TextTrueFalseController* BuildTextTrueFalse(engine::ui::Node parent);
ImageTrueFalseController* BuildImageTrueFalse(engine::ui::Node parent);
PickEarliestController* BuildPickEarliest(engine::ui::Node parent);
ArrangeEventsController* BuildArrangeEvents(engine::ui::Node parent);
TextGuessController* BuildTextGuess(engine::ui::Node parent, ShopController* shop = nullptr);
ImageGuessController* BuildImageGuess(engine::ui::Node parent, ShopController* shop = nullptr);

// Puts the controllers of the typed-answer hint menu and skip confirmation
// on the popup's "UseGuessHint" and "SkipQuestionSure" templates and binds
// their buttons. Once per scene, after BuildPopupWindow.
void AttachGuessPopupContents(PopupInterfaceController* popup);

}  // namespace marrowlark
