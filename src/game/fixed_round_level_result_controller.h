// The panel shown when a fixed round ends: the score, the level's best score
// and its three stars (best score 8, 9 and 10). Newly earned stars unlock one
// after another; each earned star can be claimed once for credits (5, 10 and
// 15). The next button leads to the summary once the stars are shown.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "src/content/category.h"
#include "src/services/pair.h"

namespace marrowlark {

class GameController;
class GameplayFixedRoundController;

class FixedRoundLevelResultController : public engine::Behaviour<FixedRoundLevelResultController> {
 public:
  // One star reward.
  struct StarReward {
    const char* reward;  // the reward word, e.g. "1s"
    const char* key;     // the animation key, e.g. "star1" ("star1-received")
    int threshold;       // best score needed
    int credits;         // paid per claim
  };
  static const StarReward kStars[3];
  // Animation states of a star panel.
  static constexpr const char* kSetLocked = "set-locked";
  static constexpr const char* kSetUnlocked = "set-unlocked";
  static constexpr const char* kUnlock = "unlock";
  static constexpr const char* kSetClaimed = "set-claimed";

  marrowlark::GameController* GameController = nullptr;
  marrowlark::GameplayFixedRoundController* GameplayFixedRoundController = nullptr;
  engine::Text* TitleText = nullptr;  // a pass or the end of a round that fell short
  engine::Text* ScoreText = nullptr;
  engine::Text* BestScoreText = nullptr;
  engine::Button* NextButton = nullptr;
  engine::Object* OneStarPanel = nullptr;
  engine::Button* OneStarClaimButton = nullptr;
  engine::Object* TwoStarsPanel = nullptr;
  engine::Button* TwoStarsClaimButton = nullptr;
  engine::Object* ThreeStarsPanel = nullptr;
  engine::Button* ThreeStarsClaimButton = nullptr;

  void Setup(int pointsScored, int pointsTotal, int previousBestScore, const Category* currentCategory,
             const Category* nextCategory, const std::string& summaryMode);
  void OnClickNext();
  void OnClickMenu();
  // Pays an earned, unclaimed star; a locked or claimed star pays nothing.
  void OnClickClaimReward(const std::string& reward);
  void OnClickClaimReward(const std::string& reward, int multiplier);
  void ShowRewardPopup(int credits, int diamonds);
  engine::Routine Unlock(std::vector<Pair<std::string, engine::Object*>> rewardQueue);

  const std::string& GetSummaryMode() const { return summaryMode; }

  void RemapReferences(const engine::CloneMap& m) override;

 private:
  // A star panel's look and whether its claim button takes taps.
  void SetStarState(int star, const char* state);
  engine::Object* StarPanel(int star) const;
  engine::Button* ClaimButton(int star) const;
  int StarOfKey(const std::string& key) const;

  const Category* currentCategory = nullptr;
  const Category* nextCategory = nullptr;
  std::string summaryMode;
  uint64_t unlockRoutine = 0;
};

}  // namespace marrowlark
