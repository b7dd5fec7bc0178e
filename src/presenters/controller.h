// Base of the nine question presenters: the link to the game screen driver
// and the operations through which a presenter reports to the round.
#pragma once

#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "src/content/value.h"
#include "src/presenters/presenter_host.h"

namespace marrowlark {

struct Question;

class Controller : public engine::Component {
 public:
  // The presenter's skip control ("enlarge" / "shrink").
  engine::Object* SkipButton = nullptr;

  // Hands the player's answer to the round, as the driver's SetPlayerAnswer.
  virtual void SetPlayerAnswer(const Value& answer);
  // The verdict sounds ("answer-correct" / "answer-wrong") when a driver is
  // set; overrides run this first and then their own steps.
  virtual void Correct();
  virtual void Wrong();
  // The round wants the question's elements gone.
  virtual void HideAllElements() {}
  // Refreshes the presenter's own price labels.
  virtual void UpdatePrices() {}
  // Skipping the question: the game buttons are disabled.
  virtual void Skip();

  void SetGameController(PresenterHost* gc) { gameController = gc; }
  PresenterHost* GetGameController() const { return gameController; }

  void RemapReferences(const engine::CloneMap& m) override { m(SkipButton); }

 protected:
  PresenterHost* gameController = nullptr;
};

// Plays a named animation state on an object's animator (a warning when it
// has none; nothing for a null object).
void PlayState(engine::Object* o, const std::string& state, bool restartFromFirstFrame = false);
inline void PlayState(engine::Component* c, const std::string& state, bool restart = false) {
  PlayState(c ? c->gameObject() : nullptr, state, restart);
}
// The animator's current state, or "" (for tests and bug reports).
std::string StateOf(const engine::Object* o);

// Desktop keys act as taps: true when a tap at the centre of `o` would reach
// it (nothing covers it, it is shown and its button can be pressed).
bool TapWouldReach(const engine::Object& o);

// Shows a question picture: the whole texture, pivot in the centre, the
// widget sized to the picture's pixels and scaled to fit the frame it sits
// in (its parent). A null texture empties the widget.
void ShowQuestionPicture(engine::Image* image, std::shared_ptr<engine::Texture> texture);
// Moves a picture presenter on to `question`'s picture ("image"): releases
// the picture of `previous` (when not null), loads the new one and shows it
// with ShowQuestionPicture.
void SwapQuestionPicture(engine::Image* image, const Question* previous, const Question& question);

}  // namespace marrowlark
