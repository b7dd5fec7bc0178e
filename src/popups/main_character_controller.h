// The mascot, a lark with a speech bubble; present in both scenes. Other
// screens make it say a short line for a given time.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/widgets.h"

namespace marrowlark {

class MainCharacterController : public engine::Behaviour<MainCharacterController> {
 public:
  // The speech bubble: a text widget inside, "fade-in" and "fade-out".
  engine::Object* DialogueBubble = nullptr;
  // The lark's picture: "lark_talk" while the bubble shows, "lark_cheer"
  // after Cheer, else "lark_idle".
  engine::Image* CharacterImage = nullptr;

  // The scene's mascot.
  static MainCharacterController* Find();

  void Say(const std::string& text, float duration);
  void HideBubble();
  bool IsBubbleVisible() const { return bubbleVisible; }
  // The cheering pose until the bubble next hides (for happy moments).
  void Cheer();

  void RemapReferences(const engine::CloneMap& m) override {
    m(DialogueBubble);
    m(CharacterImage);
  }

 private:
  void SetPose(const char* sprite);
  bool bubbleVisible = false;
};

}  // namespace marrowlark
