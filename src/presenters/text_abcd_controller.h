// A text question with text options.
#pragma once

#include "src/presenters/abcd_controller.h"

namespace marrowlark {

class ShopController;

class TextABCDController : public engine::Behaviour<TextABCDController, ABCDController> {
 public:
  engine::Text* QuestionText = nullptr;
  engine::Object* QuestionScrollView = nullptr;
  marrowlark::ShopController* ShopController = nullptr;

  void ShowQuestion(const Question& question);
  void Correct() override;
  void Wrong() override;
  void HideAllElements() override;
  void ShowNoCoinsPopup();

  void RemapReferences(const engine::CloneMap& m) override;
};

}  // namespace marrowlark
