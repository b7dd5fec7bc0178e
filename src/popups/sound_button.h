// The master-sound button: switches all audio of the application on and off.
#pragma once

#include <memory>

#include "engine/object.h"
#include "engine/resources.h"
#include "engine/widgets.h"

namespace marrowlark {

class SoundButton : public engine::Behaviour<SoundButton> {
 public:
  std::shared_ptr<engine::Sprite> soundsOnSprite;
  std::shared_ptr<engine::Sprite> soundsOffSprite;
  // The image that shows the sprite (the button's icon).
  engine::Image* IconImage = nullptr;

  void Awake() override;
  void OnClick();

  void RemapReferences(const engine::CloneMap& m) override { m(IconImage); }

 private:
  void ShowSprite(bool on);
};

}  // namespace marrowlark
