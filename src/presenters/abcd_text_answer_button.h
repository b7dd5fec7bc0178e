// A text option: hands its own text to the round when pressed.
#pragma once

#include "src/presenters/abcd_answer_button.h"

namespace marrowlark {

class ABCDTextAnswerButton : public engine::Behaviour<ABCDTextAnswerButton, ABCDAnswerButton> {
 public:
  engine::Text* ButtonText = nullptr;
  engine::Image* ButtonImage = nullptr;  // the option's background

  void Setup(const std::string& answer) override;
  void SetColor(engine::Color color) override;
  void HandleClick() override;
  void MarkAsWrong() override;

  void RemapReferences(const engine::CloneMap& m) override {
    m(ButtonText);
    m(ButtonImage);
  }
};

}  // namespace marrowlark
