/*
 * Keeps one answer slot in step with the key whose letter it holds. Filling stores the key and
 * copies its letter; a press returns the key and empties the slot. Locking works through the
 * button's interactable flag, which OnClick checks before giving anything back.
 */
#include "src/presenters/keyboard_answer_button.h"

#include "src/popups/popup_services.h"
#include "src/presenters/controller.h"
#include "src/presenters/keyboard_available_button.h"

namespace marrowlark {

void KeyboardAnswerButton::Awake() {
  engine::Object* face = Button ? Button : gameObject();
  if (auto* b = face->GetComponent<engine::Button>()) {
    // Old listeners are dropped first, so one press calls OnClick once.
    b->RemoveAllListeners();
    b->AddListener([this] { OnClick(); });
  }
}

void KeyboardAnswerButton::OnClick() {
  if (!availableButton || !IsPressable()) return;
  PlaySound("click-remove");
  // The key must be restored before detaching, which clears the pointer.
  availableButton->ResetButton(0);
  DetachAvailableButton();
}

void KeyboardAnswerButton::DetachAvailableButton() {
  SetText("");
  availableButton = nullptr;
}

// A null key empties the slot.
void KeyboardAnswerButton::SetAvailableButton(KeyboardAvailableButton* key) {
  availableButton = key;
  SetText(key ? key->GetLetter() : "");
}

// Once locked, the slot ignores presses until ResetButton makes it pressable again.
void KeyboardAnswerButton::SetCorrect() {
  SetPressable(false);
  PlayState(Button, "set-correct");
}

void KeyboardAnswerButton::SetCorrectAvailableButton(KeyboardAvailableButton* key) {
  SetAvailableButton(key);
  SetCorrect();
}

void KeyboardAnswerButton::ResetButton() {
  availableButton = nullptr;
  SetText("");
  SetPressable(true);
  // Always back to the plain look, also when "reset" was the last state.
  PlayState(Button, "reset", true);
}

void KeyboardAnswerButton::MarkAsCorrect() {
  SetPressable(false);
  PlayState(Button, "mark-correct");
}

void KeyboardAnswerButton::MarkAsWrong() { PlayState(Button, "mark-wrong"); }

void KeyboardAnswerButton::FlashWrong() { PlayState(Button, "flash-wrong", true); }

void KeyboardAnswerButton::SetFontSize(int size) {
  if (ButtonText) ButtonText->fontSize = float(size);
}

// Changes the flag and the look only; text and held key stay as they are.
void KeyboardAnswerButton::SetFillable(bool value) {
  fillable = value;
  PlayState(Button, value ? "reset" : "transparent", true);
}

std::string KeyboardAnswerButton::GetText() const { return ButtonText ? ButtonText->text : ""; }

void KeyboardAnswerButton::SetText(const std::string& text) {
  if (ButtonText) ButtonText->text = text;
}

// A face without a button component counts as not pressable, so OnClick does nothing.
bool KeyboardAnswerButton::IsPressable() const {
  engine::Object* face = Button ? Button : gameObject();
  auto* b = face->GetComponent<engine::Button>();
  return b && b->interactable();
}

void KeyboardAnswerButton::SetPressable(bool pressable) {
  engine::Object* face = Button ? Button : gameObject();
  if (auto* b = face->GetComponent<engine::Button>()) b->SetInteractable(pressable);
}

}  // namespace marrowlark
