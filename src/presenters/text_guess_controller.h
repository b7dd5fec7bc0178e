// A text question answered by spelling it on the letter keyboard.
#pragma once

#include "engine/routine.h"
#include "engine/widgets.h"
#include "src/presenters/guess_controller.h"

namespace marrowlark {

class TextGuessController : public engine::Behaviour<TextGuessController, GuessController> {
 public:
  engine::Text* QuestionText = nullptr;
  engine::Object* QuestionScrollView = nullptr;
  engine::Object* HintButton = nullptr;

  void ShowQuestion(const Question& question);
  void Correct() override;
  void Wrong() override;
  engine::Routine GameControllerAnswer(bool correct);
  void HideAllElements() override;
  // With a press of the hint control: the shake count starts again.
  void HintClicked() { timeToHintMovement = kShakeFirst; }

  void Update(float dt) override;
  void RemapReferences(const engine::CloneMap& m) override;
};

}  // namespace marrowlark
