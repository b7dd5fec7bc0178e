// A picture option: shows the picture named by the option; hands over no
// answer when pressed.
#pragma once

#include "src/presenters/abcd_answer_button.h"

namespace marrowlark {

class ABCDImageAnswerButton : public engine::Behaviour<ABCDImageAnswerButton, ABCDAnswerButton> {
 public:
  engine::Image* ButtonImage = nullptr;  // frame / background
  engine::Image* Image = nullptr;        // the option picture

  void Setup(const std::string& answer) override;
  void SetColor(engine::Color color) override;
  void HandleClick() override;
  void MarkAsWrong() override;

  void RemapReferences(const engine::CloneMap& m) override {
    m(ButtonImage);
    m(Image);
  }
};

}  // namespace marrowlark
