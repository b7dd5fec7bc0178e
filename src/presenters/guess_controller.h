// Base of the typed-answer presenters: each owns a letter keyboard that does
// the typing, checking and hints, and runs the verdict sequence when the
// keyboard has judged the answer.
#pragma once

#include "src/content/question.h"
#include "src/presenters/controller.h"

namespace marrowlark {

class AnswerKeyboardController;
class ShopController;

class GuessController : public Controller {
 public:
  // The hint control shakes this long after a question is shown, then
  // every kShakeRepeat seconds; kHintTimerOff or more means no shake.
  static constexpr float kShakeFirst = 20;
  static constexpr float kShakeRepeat = 10;
  static constexpr float kHintTimerOff = 1000;
  static constexpr float kCorrectPause = 0.4f;
  static constexpr float kWrongDelay = 0.6f;

  AnswerKeyboardController* keyboardController = nullptr;
  marrowlark::ShopController* ShopController = nullptr;

  // Creation hook: the keyboard's owner becomes this presenter.
  void Awake() override;
  void HideAllElements() override;
  // Called by the keyboard after a hint.
  virtual void LogUsedHint();

  // Seconds until the next shake of the hint control (kHintTimerOff: off).
  float TimeToHintMovement() const { return timeToHintMovement; }
  void DisableHintButtonMovement() { timeToHintMovement = kHintTimerOff; }

  void RemapReferences(const engine::CloneMap& m) override;

 protected:
  // The hint timer at a show: on when the player can afford help (more than
  // 9 credits, or the shop's advert is loaded).
  void StartHintTimer();
  // The per-frame step of the timer: shakes `hintButton` when it runs out.
  void AdvanceHintTimer(float dt, engine::Object* hintButton);
  float timeToHintMovement = kHintTimerOff;
};

}  // namespace marrowlark
