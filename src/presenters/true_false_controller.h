// Base of the presenters whose verdict comes at the moment of the press:
// true/false, pick-earliest and arrange-events. The verdict plays its sound
// and disables the game buttons; the concrete presenters then report it.
#pragma once

#include "src/content/question.h"
#include "src/presenters/controller.h"

namespace marrowlark {

class TrueFalseController : public Controller {
 public:
  void Correct() override;
  void Wrong() override;
  // Creation hook of the family: nothing.
  void Awake() override {}
};

}  // namespace marrowlark
