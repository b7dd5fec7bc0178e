// One key of the letter keyboard.
#pragma once

#include <string>

#include "engine/routine.h"
#include "engine/widgets.h"

namespace marrowlark {

class AnswerKeyboardController;

class KeyboardAvailableButton : public engine::Behaviour<KeyboardAvailableButton> {
 public:
  engine::Text* buttonText = nullptr;

  void Setup(const std::string& letter);
  // A press: "click", then the letter goes into the first empty slot and
  // the key hides, unless nothing could take it.
  void OnClick();
  void HideButton();
  void ResetButton(float delay);
  void InvisibleButton();
  void SetAnswerKeyboard(AnswerKeyboardController* owner) { answerKeyboard = owner; }

  std::string GetLetter() const;
  bool IsPressable() const;

  void Awake() override;  // binds the object's button to OnClick
  void RemapReferences(const engine::CloneMap& m) override { m(buttonText); }

 private:
  engine::Routine EnlargeAfter(float delay);
  AnswerKeyboardController* answerKeyboard = nullptr;
};

}  // namespace marrowlark
