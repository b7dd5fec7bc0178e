// A text question with picture options.
#pragma once

#include "src/presenters/abcd_controller.h"

namespace marrowlark {

class ShopController;

class TextImageABCDController : public engine::Behaviour<TextImageABCDController, ABCDController> {
 public:
  engine::Text* QuestionText = nullptr;
  engine::Object* QuestionScrollView = nullptr;
  marrowlark::ShopController* ShopController = nullptr;

  // Releases every cached picture first, so only the new options' pictures
  // stay loaded.
  void ShowQuestion(const Question& question);
  void Correct() override;
  void Wrong() override;
  void HideAllElements() override;
  void ShowNoCoinsPopup();

  void RemapReferences(const engine::CloneMap& m) override;
};

}  // namespace marrowlark
