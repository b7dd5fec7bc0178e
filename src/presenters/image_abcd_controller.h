// A picture with a question and text options.
#pragma once

#include "src/presenters/abcd_controller.h"

namespace marrowlark {

class ImageABCDController : public engine::Behaviour<ImageABCDController, ABCDController> {
 public:
  engine::Image* QuestionImage = nullptr;
  engine::Object* ImageQuestionPanel = nullptr;

  // On a repeat the picture already shown is kept.
  void ShowQuestion(const Question& question, bool repeat);

  const Question* PreviousQuestion() const { return previousQuestion; }
  void RemapReferences(const engine::CloneMap& m) override;

 protected:
  void FadeOutQuestion() override;

 private:
  const Question* previousQuestion = nullptr;
};

}  // namespace marrowlark
