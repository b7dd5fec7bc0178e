// A text question with picture options.
#pragma once

#include "src/presenters/abcd_controller.h"

namespace marrowlark {

class TextImageABCDController : public engine::Behaviour<TextImageABCDController, ABCDController> {
 public:
  // Releases every cached picture first, so only the new options' pictures
  // stay loaded.
  void ShowQuestion(const Question& question);
};

}  // namespace marrowlark
