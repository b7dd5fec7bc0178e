// The picture typed-answer panel: the picture (with the solved stamp and,
// in a picture level, previous / next arrows), the question, the answer
// slots, the letter keys, the hint, skip and reset controls and the two
// notices of a picture level.
#include "src/popups/popup_services.h"
#include "src/presenters/answer_keyboard_controller.h"
#include "src/presenters/image_guess_controller.h"
#include "src/presenters/presenter_layout_parts.h"
#include "src/presenters/presenter_layouts.h"

namespace marrowlark {

using namespace presenter_layout;

namespace {

// Builds one notice pill. Both notices share the same place below the top edge, which works
// because ShowNoticeButtons activates only one of them. It starts inactive, and the caller stores
// the returned object in the controller so that it can be activated later.
Node Notice(Node panel, const std::string& name, const std::string& icon, const std::string& label,
            std::function<void()> onClick) {
  Node b = panel.Child(name).Anchors({0.5f, 1}, {0.5f, 1}).Pivot(0.5f, 1).At(0, -360).Size(560, 88)
               .Sprite("pill", style::kHighlight).Anim();
  b.Clickable(std::move(onClick));
  b.Child("Icon").AnchorAt(0, 0.5f).At(52, 0).Size(56, 56).Sprite(icon).NoRaycast();
  Node text = b.Child("Text").Stretch(92, 0, 28, 0).Label(label, 30, style::kTextOnLight, style::kHeadingFont);
  // The label stays on one line; the minimum size of 20 gives a long one room to shrink from 30.
  text.text()->wrap = false;
  text.text()->minFontSize = 20;
  text.NoRaycast();
  b->SetActive(false);
  return b;
}

}  // namespace

// Builds the panel and fills the controller's fields as the parts are made. The keyboard has to
// exist before the footer, the reset button and the arrows, as their callbacks copy its pointer.
ImageGuessController* BuildImageGuess(Node parent, ShopController* shop) {
  Node panel = Panel(parent, "ImageGuess");
  auto* ctl = panel->AddComponent<ImageGuessController>();
  ctl->ShopController = shop;

  PictureParts picture = PictureFrame(panel, 24, 320, 380);
  ctl->ImageQuestionPanel = picture.frame;
  ctl->QuestionImage = picture.image;
  // A child of the picture frame, placed from its lower right corner.
  Node stamp = picture.frame.Child("CorrectImage").AnchorAt(1, 0).At(-30, 30).Size(120, 120)
                   .Sprite("circle", style::kCorrectMark).NoRaycast().Anim();
  stamp.Child("Tick").Stretch(24, 24, 24, 24).Sprite("icon_tick").NoRaycast();
  // Zero scale keeps the stamp unseen until the controller plays a state on it.
  stamp.Scale(0);
  ctl->CorrectImage = stamp.image();

  QuestionCardParts card = CaptionCard(panel, 360, 92, 28, 18, 24);
  ctl->QuestionScrollView = card.card;
  ctl->QuestionText = card.text;

  AnswerKeyboardController* keyboard = Keyboard(panel, 456, 690, 330);
  ctl->keyboardController = keyboard;

  // Pressing the hint also sets the controller's time to the next button movement back to its
  // first value.
  ctl->HintButton = GuessFooter(panel, keyboard, ctl->SkipButton, [ctl] { ctl->OnClickHint(); });
  // Reset goes straight to the keyboard, not through this controller.
  ctl->ResetButton = FooterButton(panel, "ResetButton", "icon_reset", "RESET", style::kAction, 40, 196,
                                  [keyboard] { keyboard->OnClickReset(); });

  // Browsing a picture level: arrows beside the picture.
  auto arrow = [&](const std::string& name, const std::string& icon, float x, std::function<void()> onClick) {
    // Both arrows come from this helper and differ in name, icon, side and action. The offsets
    // -292 and 292 mirror them about the panel's centre line.
    Node b = style::IconButton(panel, name, icon, std::move(onClick), style::kAction, 96);
    b.Anchors({0.5f, 1}, {0.5f, 1}).At(x, -184);
    // Inactive until ShowQuestion turns the arrows on for a single round; in other modes it turns
    // them off again.
    b->SetActive(false);
    return b.get();
  };
  ctl->PreviousButton = arrow("PreviousButton", "icon_prev", -292, [keyboard] { keyboard->OnClickPrevious(); });
  ctl->NextButton = arrow("NextButton", "icon_next", 292, [keyboard] { keyboard->OnClickNext(); });

  ctl->ContentUnlockedButton = Notice(panel, "ContentUnlockedButton", "icon_unlock", "NEW LEVEL UNLOCKED!",
                                      [ctl] { ctl->OnClickContentUnlocked(); });
  ctl->StarsReceivedButton =
      Notice(panel, "StarsReceivedButton", "icon_star", "STARS RECEIVED!", [ctl] { ctl->OnClickStarsReceived(); });
  return ctl;
}

}  // namespace marrowlark
