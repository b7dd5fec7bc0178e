// Two events of a singer's career: the player presses the one that
// happened first.
#pragma once

#include "engine/routine.h"
#include "engine/widgets.h"
#include "src/presenters/true_false_controller.h"

namespace marrowlark {

class PickEarliestController : public engine::Behaviour<PickEarliestController, TrueFalseController> {
 public:
  engine::Image* CategoryImage = nullptr;
  engine::Object* QuestionCircle = nullptr;  // the prompt badge
  engine::Object* Button1 = nullptr;         // carries a TrueFalseButton
  engine::Text* Button1Text = nullptr;
  engine::Object* Button2 = nullptr;
  engine::Text* Button2Text = nullptr;

  void ShowQuestion(const Question& question);
  engine::Routine SetupButtons();
  void Correct() override;
  void Wrong() override;
  void Update(float dt) override;  // desktop keys 1 and 2

  void RemapReferences(const engine::CloneMap& m) override;
};

}  // namespace marrowlark
