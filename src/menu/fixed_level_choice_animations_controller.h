// Entry and exit sequences of the level list: the heading pops in and the
// level buttons appear one after another.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace marrowlark {

class FixedLevelChoiceAnimationsController : public engine::Behaviour<FixedLevelChoiceAnimationsController> {
 public:
  engine::Object* LogoImage = nullptr;
  engine::Object* HeadingButtonContainer = nullptr;

  engine::Routine FromCategoryChoice(std::vector<engine::Object*> levelButtons);
  engine::Routine GoToCategoryChoice(std::vector<engine::Object*> levelButtons);
  engine::Routine GoToGame(std::vector<engine::Object*> levelButtons);

  void RemapReferences(const engine::CloneMap& m) override;
};

}  // namespace marrowlark
