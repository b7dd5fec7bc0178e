// A picture with a question and text options.
#pragma once

#include "src/presenters/abcd_controller.h"

namespace marrowlark {

class ShopController;

class ImageABCDController : public engine::Behaviour<ImageABCDController, ABCDController> {
 public:
  engine::Text* QuestionText = nullptr;
  engine::Object* QuestionScrollView = nullptr;
  engine::Image* QuestionImage = nullptr;
  engine::Object* ImageQuestionPanel = nullptr;
  marrowlark::ShopController* ShopController = nullptr;

  // On a repeat the picture already shown is kept.
  void ShowQuestion(const Question& question, bool repeat);
  void Correct() override;
  void Wrong() override;
  void HideAllElements() override;

  const Question* PreviousQuestion() const { return previousQuestion; }
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  const Question* previousQuestion = nullptr;
};

}  // namespace marrowlark
