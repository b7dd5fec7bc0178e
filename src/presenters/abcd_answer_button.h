// One option of a multiple-choice question (a pooled button).
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/widgets.h"

namespace marrowlark {

class ABCDController;

class ABCDAnswerButton : public engine::Component {
 public:
  // Option background colours and picture tints.
  static constexpr engine::Color kNormalColor = engine::Color::Hex(0x0C4094);
  static constexpr engine::Color kCorrectColor = engine::Color::Hex(0x00897B);
  static constexpr engine::Color kWrongColor = engine::Color::Hex(0xEE4A61);
  static constexpr engine::Color kTintNormal{1, 1, 1, 1};
  static constexpr engine::Color kTintCorrect{0.5f, 1, 0.5f, 1};
  static constexpr engine::Color kTintWrong{1, 0.5f, 0.5f, 1};

  virtual void Setup(const std::string& /*answer*/) {}
  virtual void SetColor(engine::Color /*color*/) {}
  virtual void HandleClick() {}
  virtual void MarkAsWrong() {}

  void SetCorrect(bool correct) { isCorrect = correct; }
  bool IsCorrect() const { return isCorrect; }
  void SetABCDController(ABCDController* controller) { abcdController = controller; }
  ABCDController* GetABCDController() const { return abcdController; }

  // A press on the option's button runs HandleClick (bound when the pooled
  // copy wakes, so every copy answers for itself).
  void Awake() override;

 protected:
  bool isCorrect = false;
  ABCDController* abcdController = nullptr;
};

}  // namespace marrowlark
