// The category choice: one button per top-level category, each with the
// player's progress in it. A fixed-round category opens its level list, a
// mixed-round container its mixed level list; the back button and Escape
// return to the main menu.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"
#include "src/content/game_mode.h"

namespace marrowlark {

struct Category;
class CategoryButton;
class CategoryChoiceAnimationsController;

class CategoryChoiceController : public engine::Behaviour<CategoryChoiceController> {
 public:
  static constexpr float kSetupDelay = 0.6f;

  engine::Object* CategoryChoice = nullptr;
  engine::Object* MixedLevelChoice = nullptr;  // none while the game has no mixed levels screen
  engine::Object* FixedLevelChoice = nullptr;
  engine::Object* MainMenu = nullptr;
  std::vector<CategoryButton*> CategoryButtons;
  CategoryChoiceAnimationsController* animationsController = nullptr;
  // The layout's button template and the list it is copied into: one copy
  // per top-level category of the content, made when the screen first opens.
  engine::Object* CategoryButtonTemplate = nullptr;
  engine::Object* CategoryButtonParent = nullptr;
  engine::ScrollView* CategoryScrollView = nullptr;

  void Setup();
  void FromMixedLevelChoice();
  void FromFixedLevelChoice();
  void FinishSetup();
  void OnClickCategory(const std::string& categoryId);
  void GoToFixedLevelChoice(const Category* category);
  void GoToMixedLevelChoice(const Category* category);
  void GoBack();
  void GoToPreviousScreen();
  void ShowCategory(GameMode gameMode, const Category* category);

  bool IsSetupDone() const { return setupDone; }

  void Awake() override;
  void Update(float dt) override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  void CreateCategoryButtons();
  void PlayEntrance();

  bool setupDone = false;
};

}  // namespace marrowlark
