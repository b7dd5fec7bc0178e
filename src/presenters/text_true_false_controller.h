// A text statement to be judged true or false.
#pragma once

#include "engine/widgets.h"
#include "engine/routine.h"
#include "src/presenters/true_false_controller.h"

namespace marrowlark {

class TextTrueFalseController : public engine::Behaviour<TextTrueFalseController, TrueFalseController> {
 public:
  engine::Image* CategoryImage = nullptr;
  engine::Text* QuestionText = nullptr;
  engine::Object* QuestionScrollView = nullptr;
  engine::Object* TrueButton = nullptr;   // carries a TrueFalseButton
  engine::Object* FalseButton = nullptr;  // carries a TrueFalseButton

  void ShowQuestion(const Question& question);
  engine::Routine SetupButtons();
  void HideAllElements() override;
  void Correct() override;
  void Wrong() override;
  // Desktop keys T and F press the buttons.
  void Update(float dt) override;

  void RemapReferences(const engine::CloneMap& m) override;
};

}  // namespace marrowlark
