/*
 * Offers one letter to the answer keyboard and hides once the letter is taken. A press calls
 * TryToFillNextAnswerButton; an emptied slot later calls ResetButton to bring the key back.
 */
#include "src/presenters/keyboard_available_button.h"

#include "src/popups/popup_services.h"
#include "src/presenters/answer_keyboard_controller.h"
#include "src/presenters/controller.h"

namespace marrowlark {

void KeyboardAvailableButton::Awake() {
  if (auto* b = object().GetComponent<engine::Button>()) {
    b->RemoveAllListeners();
    b->AddListener([this] { OnClick(); });
  }
}

void KeyboardAvailableButton::Setup(const std::string& letter) {
  if (buttonText) buttonText->text = letter;
}

void KeyboardAvailableButton::OnClick() {
  PlaySound("click");
  // The key hides only when the keyboard reports success, so a refused letter stays available.
  if (answerKeyboard && answerKeyboard->TryToFillNextAnswerButton(this)) HideButton();
}

void KeyboardAvailableButton::HideButton() {
  if (auto* b = object().GetComponent<engine::Button>()) b->SetInteractable(false);
  PlayState(gameObject(), "shrink");
}

// The key can be pressed again at once, even when a positive delay holds back its growth. Zero or
// less grows it immediately, without a routine.
void KeyboardAvailableButton::ResetButton(float delay) {
  PlayState(gameObject(), "not-visible");
  if (auto* b = object().GetComponent<engine::Button>()) b->SetInteractable(true);
  if (delay <= 0)
    PlayState(gameObject(), "enlarge");
  else
    StartRoutine(EnlargeAfter(delay));
}

engine::Routine KeyboardAvailableButton::EnlargeAfter(float delay) {
  co_await engine::Wait(delay);
  PlayState(gameObject(), "enlarge");
}

// Changes only the look, whereas HideButton also stops presses.
void KeyboardAvailableButton::InvisibleButton() { PlayState(gameObject(), "not-visible"); }

std::string KeyboardAvailableButton::GetLetter() const { return buttonText ? buttonText->text : ""; }

bool KeyboardAvailableButton::IsPressable() const {
  auto* b = object().GetComponent<engine::Button>();
  return b && b->interactable();
}

}  // namespace marrowlark
