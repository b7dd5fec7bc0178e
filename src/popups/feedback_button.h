// A button that opens the feedback popup.
#pragma once

#include "engine/object.h"

namespace marrowlark {

class FeedbackButton : public engine::Behaviour<FeedbackButton> {
 public:
  void OnClick();
  // The feedback popup, shared with the settings panel's feedback button.
  static void OpenFeedbackPopup();
};

}  // namespace marrowlark
