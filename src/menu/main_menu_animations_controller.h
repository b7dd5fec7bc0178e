// Show and hide sequences of the main menu's three button groups.
#pragma once

#include "engine/object.h"
#include "engine/routine.h"

namespace marrowlark {

class MainMenuAnimationsController : public engine::Behaviour<MainMenuAnimationsController> {
 public:
  engine::Object* PlayContainer = nullptr;
  engine::Object* RateMoreContainer = nullptr;
  engine::Object* ShopButtonContainer = nullptr;

  engine::Routine ShowButtons();
  engine::Routine HideButtons();

  void RemapReferences(const engine::CloneMap& m) override;
};

}  // namespace marrowlark
