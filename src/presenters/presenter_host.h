// What a question presenter may ask of the game screen: hand over the
// player's answer, report a verdict, block the game's buttons, count a used
// hint, play the verdict sounds, read the game mode and leave for the menu.
// The game screen driver (GameController) implements it; presenters never
// talk to a round directly.
#pragma once

#include <string>
#include <vector>

#include "src/content/game_mode.h"
#include "src/content/value.h"

namespace marrowlark {

class PresenterHost {
 public:
  virtual ~PresenterHost() = default;

  // The round in charge receives the player's answer (a text or a bool).
  virtual void SetPlayerAnswer(const Value& answer) = 0;
  // The round scores the question as answered right / wrong and takes over.
  virtual void Correct() = 0;
  virtual void Wrong(const std::vector<std::string>& parameters) = 0;
  // false raises the round's input-blocking overlay.
  virtual void SetGameplayEnabled(bool enabled) = 0;
  // One more hint used (for the round's analytics).
  virtual void LogUsedHint() = 0;
  // "answer-correct" / "answer-wrong".
  virtual void PlayCorrect() = 0;
  virtual void PlayWrong() = 0;
  virtual GameMode GetGameMode() const = 0;
  // Leaves the game screen unless the round keeps the player (it may show a
  // panel first).
  virtual void GoToMenu(bool toParent = false) = 0;
};

}  // namespace marrowlark
