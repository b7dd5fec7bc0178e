// One level of the fixed level list (a pooled item): the level number, its
// difficulty badge, its state badge, the lock and three stars earned by the
// level's best score.
#pragma once

#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/resources.h"
#include "engine/widgets.h"

namespace marrowlark {

struct Category;
class FixedLevelChoiceController;

class FixedLevelButton : public engine::Behaviour<FixedLevelButton> {
 public:
  // Colours of the state badge.
  static constexpr engine::Color kCompletedColor{0, 0.56f, 0.26f, 1};
  static constexpr engine::Color kCompleteAfterUnlockColor{0, 0.54f, 0.48f, 1};
  static constexpr engine::Color kBestScoreColor{0.42f, 0.42f, 0.42f, 1};
  static constexpr engine::Color kLockedColor{1, 0, 0.24f, 1};
  static constexpr engine::Color kLockedAfterUnlockColor{0.93f, 0.29f, 0.38f, 1};
  static constexpr engine::Color kStarColor{1, 1, 1, 1};
  static constexpr engine::Color kLockedStarColor{1, 1, 1, 0.5f};

  engine::Button* button = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* levelText = nullptr;
  engine::Image* difficultyImage = nullptr;
  engine::Text* difficultyText = nullptr;
  engine::Image* stateImage = nullptr;
  engine::Text* stateText = nullptr;
  engine::Image* unlockButtonImage = nullptr;
  engine::Image* star1Image = nullptr;
  engine::Image* star2Image = nullptr;
  engine::Image* star3Image = nullptr;
  std::shared_ptr<engine::Sprite> starEmptySprite;
  std::shared_ptr<engine::Sprite> starCompleteSprite;

  // The colour of a difficulty on a level button ("Easy" and "Medium" differ
  // from the shared difficulty colours).
  static std::string GetDifficultyColorHex(const std::string& difficulty);
  static engine::Color GetDifficultyColor(const std::string& difficulty);

  void Setup(int id, const Category* category, const Category* parentCategory = nullptr);
  // After an early unlock: the state badge and the lock only.
  void Resetup();
  void HandleClick();
  const Category* GetButtonCategory() const { return category; }
  bool IsUnlocked() const { return unlocked; }

  void Awake() override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  const Category* category = nullptr;
  FixedLevelChoiceController* levelChoiceController = nullptr;
  bool unlocked = false;
};

}  // namespace marrowlark
