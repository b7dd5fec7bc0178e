// Entry and exit sequences of the category choice: the heading and the
// category groups slide in from alternate sides.
#pragma once

#include "engine/object.h"
#include "engine/routine.h"

namespace marrowlark {

class CategoryChoiceAnimationsController : public engine::Behaviour<CategoryChoiceAnimationsController> {
 public:
  engine::Object* HeadingButtonContainer = nullptr;
  engine::Object* Category1Container = nullptr;
  engine::Object* Category2Container = nullptr;
  engine::Object* Category3Container = nullptr;

  engine::Routine FromMainMenu();
  engine::Routine FromMixedLevelChoice();
  engine::Routine GoToMainMenu();
  engine::Routine GoToMixedLevelChoice();

  void RemapReferences(const engine::CloneMap& m) override;

 private:
  engine::Routine ShowSequence();
  engine::Routine HideSequence();
};

}  // namespace marrowlark
