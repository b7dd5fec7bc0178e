// The level list of one fixed-round category: a button per level with its
// number, difficulty, state and stars. An open level starts a fixed round in
// the game scene; a locked one offers an early unlock for 250 credits.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"

namespace marrowlark {

struct Category;
class SimpleObjectPool;
class ShopController;
class FixedLevelChoiceAnimationsController;

class FixedLevelChoiceController : public engine::Behaviour<FixedLevelChoiceController> {
 public:
  static constexpr int kUnlockPrice = 250;
  // Delay before the back key is accepted after Setup.
  static constexpr float kSetupDelay = 1.0f;

  engine::Object* FixedLevelChoice = nullptr;
  engine::Object* CategoryChoice = nullptr;
  engine::Object* MainMenu = nullptr;
  engine::Text* CategoryNameText = nullptr;
  engine::Image* CategoryImage = nullptr;
  engine::Text* CategoryPointsText = nullptr;
  engine::Image* CategoryPointsContainerImage = nullptr;
  SimpleObjectPool* levelButtonObjectPool = nullptr;
  engine::Object* levelButtonParent = nullptr;
  FixedLevelChoiceAnimationsController* animationsController = nullptr;
  marrowlark::ShopController* ShopController = nullptr;  // found in the scene when not set
  engine::ScrollView* LevelScrollView = nullptr;          // scrolled back to the top by Setup

  void Setup();
  void SetCategory(const Category* category) { currentCategory = category; }
  const Category* GetCategory() const { return currentCategory; }
  void FinishSetup();
  void OnClickLevel(const Category* category);
  void GoToNextScreen(const Category* category);
  void GoBack();
  void GoToPreviousScreen();
  void ShowLevelLockedPopup(const Category* category);
  void TryToUnlockLevel(const Category* category);
  void ShowNoDiamondsPopup();

  bool IsSetupDone() const { return setupDone; }
  int GetCategoryPoints() const { return categoryPoints; }
  // The level buttons on screen, in level order.
  const std::vector<engine::Object*>& LevelButtons() const { return levelButtons; }

  void Update(float dt) override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  marrowlark::ShopController* Shop();

  const Category* currentCategory = nullptr;
  int categoryPoints = 0;
  std::vector<engine::Object*> levelButtons;
  bool setupDone = false;
};

}  // namespace marrowlark
