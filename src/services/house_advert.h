// The card of a house advert while it is shown: counts down, then pays; the
// close control ends it at any time.
#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets.h"

namespace marrowlark {

class HouseAdvert : public engine::Behaviour<HouseAdvert> {
 public:
  // Widgets of the layout.
  engine::Text* CountdownText = nullptr;
  engine::Object* ProgressFill = nullptr;  // its right anchor follows the countdown
  engine::Object* CloseButton = nullptr;

  int countdownSeconds = 5;
  // Called when the countdown ends and when the player closes the card.
  std::function<void()> onRewardEarned;
  std::function<void()> onClosed;
  // Called when the card goes away by any means.
  std::function<void()> onGone;

  // Starts the countdown.
  void Begin();
  void OnClickClose();
  // Opens the store's search for the publisher's games (the configured link).
  void OnClickMoreGames();
  bool rewardEarned() const { return rewarded; }
  int secondsLeft() const { return remaining; }

  void Update(float dt) override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  engine::Routine Countdown();
  void ShowRemaining();

  int remaining = 0;
  float elapsed = 0;
  bool counting = false;
  bool rewarded = false;
  bool closed = false;
};

// Builds the card (full screen, swallowing taps) under `parent`, with its
// HouseAdvert component set up; returns its object, named "HouseAdvert".
engine::Object* BuildHouseAdvert(engine::Object& parent, int countdownSeconds);

}  // namespace marrowlark
