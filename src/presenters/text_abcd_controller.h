// A text question with text options.
#pragma once

#include "src/presenters/abcd_controller.h"

namespace marrowlark {

class TextABCDController : public engine::Behaviour<TextABCDController, ABCDController> {
 public:
  void ShowQuestion(const Question& question);
};

}  // namespace marrowlark
