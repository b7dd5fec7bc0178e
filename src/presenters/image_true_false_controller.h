// A statement with a picture, to be judged true or false.
#pragma once

#include "engine/routine.h"
#include "engine/widgets.h"
#include "src/presenters/true_false_controller.h"

namespace marrowlark {

class ImageTrueFalseController : public engine::Behaviour<ImageTrueFalseController, TrueFalseController> {
 public:
  engine::Text* QuestionText = nullptr;
  engine::Object* QuestionScrollView = nullptr;
  engine::Image* QuestionImage = nullptr;
  engine::Object* ImageQuestionPanel = nullptr;
  engine::Object* TrueButton = nullptr;
  engine::Object* FalseButton = nullptr;

  // On a repeat the picture already shown is kept.
  void ShowQuestion(const Question& question, bool repeat);
  engine::Routine SetupButtons();
  void HideAllElements() override;
  void Correct() override;
  void Wrong() override;
  void Update(float dt) override;  // desktop keys T and F

  const Question* PreviousQuestion() const { return previousQuestion; }
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  const Question* previousQuestion = nullptr;
};

}  // namespace marrowlark
