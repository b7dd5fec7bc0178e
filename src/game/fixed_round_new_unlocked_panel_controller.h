// Announces the level a fixed round has just unlocked, pays its 15 credits
// when the player goes on, then returns to the menu.
#pragma once

#include "engine/object.h"
#include "engine/widgets.h"
#include "src/content/category.h"

namespace marrowlark {

class GameController;
class GameplayFixedRoundController;

class FixedRoundNewUnlockedPanelController : public engine::Behaviour<FixedRoundNewUnlockedPanelController> {
 public:
  static constexpr int kRewardCredits = 15;

  marrowlark::GameController* GameController = nullptr;
  marrowlark::GameplayFixedRoundController* GameplayFixedRoundController = nullptr;
  engine::Text* NextLevelNameText = nullptr;
  engine::Image* NextLevelIconImage = nullptr;

  void Setup(const Category* nextCategory);
  // Pays the reward (once per unlock) and shows it.
  void OnClickNext();
  void ShowRewardPopup(int credits, int diamonds);
  void GoToMenu();

  const Category* GetCategoryUnlocked() const { return categoryUnlocked; }
  bool IsRewardPaid() const { return rewardPaid; }

  void RemapReferences(const engine::CloneMap& m) override;

 private:
  const Category* categoryUnlocked = nullptr;
  bool rewardPaid = false;
};

}  // namespace marrowlark
