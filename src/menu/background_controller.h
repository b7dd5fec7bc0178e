// The two layers of the menu background, which can slide sideways together.
#pragma once

#include "engine/object.h"

namespace marrowlark {

class BackgroundController : public engine::Behaviour<BackgroundController> {
 public:
  engine::Object* BackgroundImage = nullptr;
  engine::Object* BackgroundStatueImage = nullptr;

  void MoveLeft();
  void MoveRight();

  void RemapReferences(const engine::CloneMap& m) override;
};

}  // namespace marrowlark
