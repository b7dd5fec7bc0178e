// One button of the category choice: the top-level category it stands for
// and the player's progress in it (levels open in a row for a fixed-round
// category, points for a mixed-round container).
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/widgets.h"

namespace marrowlark {

class CategoryChoiceController;

class CategoryButton : public engine::Behaviour<CategoryButton> {
 public:
  std::string CategoryId;
  engine::Text* CurrentLevelText = nullptr;

  void Setup();
  void HandleClick();

  void RemapReferences(const engine::CloneMap& m) override { m(CurrentLevelText); }

 private:
  CategoryChoiceController* categoryChoiceController = nullptr;
};

}  // namespace marrowlark
