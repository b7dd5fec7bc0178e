// The browsing a picture level offers from its typed-answer keyboard:
// the next or previous open question, and forgetting that the question on
// screen was solved. The single round controller implements it; the
// keyboard finds it in the scene.
#pragma once

namespace marrowlark {

class SingleRoundNavigation {
 public:
  virtual ~SingleRoundNavigation() = default;
  virtual void NextQuestion() = 0;
  virtual void PreviousQuestion() = 0;
  virtual void ResetQuestion() = 0;
};

}  // namespace marrowlark
