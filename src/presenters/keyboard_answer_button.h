// One slot of the typed answer: empty, filled with a key's letter, locked on
// the right letter, marked right, or a blank for a space.
#pragma once

#include <string>

#include "engine/widgets.h"

namespace marrowlark {

class KeyboardAvailableButton;

class KeyboardAnswerButton : public engine::Behaviour<KeyboardAnswerButton> {
 public:
  engine::Object* Button = nullptr;  // the pressable face; states play on it
  engine::Text* ButtonText = nullptr;

  // A press: a slot holding a key's letter gives the letter back.
  void OnClick();
  void DetachAvailableButton();
  void SetAvailableButton(KeyboardAvailableButton* key);
  void SetCorrect();
  void SetCorrectAvailableButton(KeyboardAvailableButton* key);
  KeyboardAvailableButton* GetAvailableButton() const { return availableButton; }
  void ResetButton();
  void MarkAsCorrect();
  void MarkAsWrong();
  void FlashWrong();
  void SetFontSize(int size);
  void SetFillable(bool value);
  bool IsFillable() const { return fillable; }

  std::string GetText() const;
  void SetText(const std::string& text);
  bool IsPressable() const;

  void Awake() override;  // binds the face's button to OnClick
  void RemapReferences(const engine::CloneMap& m) override {
    m(Button);
    m(ButtonText);
    m(availableButton);
  }

 private:
  void SetPressable(bool pressable);
  KeyboardAvailableButton* availableButton = nullptr;
  bool fillable = true;
};

}  // namespace marrowlark
