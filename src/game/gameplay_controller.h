// Base of the round controllers (fixed, mixed and single round): the
// operations the game screen driver calls on whichever round is running.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "src/content/value.h"

namespace marrowlark {

class GameplayController : public engine::Component {
 public:
  // Covers the game screen and swallows every tap while active.
  engine::Object* UntouchableOverlay = nullptr;

  // Creation hook: runs once when the controller's object is first created.
  void Awake() override {}
  virtual void StartGameplay() {}
  virtual void SetPlayerAnswer(const Value& /*answer*/) {}
  virtual void Correct() {}
  virtual void Wrong(const std::vector<std::string>& /*parameters*/) {}
  virtual void LogUsedHint() {}
  virtual void LogLevelQuit() {}
  virtual void LogClickedLearnMore() {}
  virtual void LogClickedRevealAnswer() {}
  // Whether the player may leave for the menu now (a round may keep them and
  // show a panel first).
  virtual bool GoToMenu(bool /*toParent*/ = false) { return true; }

  // true lowers the overlay, false raises it.
  void SetButtonsEnabled(bool enabled);

  void RemapReferences(const engine::CloneMap& m) override { m(UntouchableOverlay); }
};

}  // namespace marrowlark
