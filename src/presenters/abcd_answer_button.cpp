/*
 * Clears the button's listeners before binding HandleClick, so a repeated wake still gives one
 * call per press.
 */
#include "src/presenters/abcd_answer_button.h"

#include "src/presenters/abcd_controller.h"

namespace marrowlark {

void ABCDAnswerButton::Awake() {
  if (auto* b = object().GetComponent<engine::Button>()) {
    b->RemoveAllListeners();
    b->AddListener([this] { HandleClick(); });
  }
}

}  // namespace marrowlark
