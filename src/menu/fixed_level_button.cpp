/*
 * Fills one card of the level list from GameDataManager and turns a tap on it into a level start
 * or an unlock offer. Setup binds the card to a level and paints all of it; Resetup repaints the
 * state badge and the lock from fresh data. Both store the unlocked flag that HandleClick later
 * acts on, so a card has to be repainted once its level is unlocked. The helpers at the top skip
 * widgets that are not set.
 */
#include "src/menu/fixed_level_button.h"

#include <cctype>

#include "engine/app.h"
#include "src/content/category.h"
#include "src/content/game_data_manager.h"
#include "src/menu/fixed_level_choice_controller.h"
#include "src/popups/popup_services.h"
#include "src/services/colors.h"

namespace marrowlark {

namespace {

std::string UpperCase(std::string s) {
  // The cast matters: toupper is undefined for a negative char, which a byte above 127 can be.
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void SetShown(engine::Image* image, bool shown) {
  if (image) image->object().SetActive(shown);
}

void SetColor(engine::Image* image, engine::Color color) {
  if (image) image->color = color;
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

// The match is exact and case-sensitive, so "easy" ends up white just as an unknown name does.
std::string FixedLevelButton::GetDifficultyColorHex(const std::string& difficulty) {
  if (difficulty == "Very easy") return "#019137";
  if (difficulty == "Easy") return "#f3bf01";
  if (difficulty == "Medium") return "#ff7e00";
  if (difficulty == "Hard") return "#e70030";
  if (difficulty == "Very hard") return "#520901";
  return "#ffffff";
}

engine::Color FixedLevelButton::GetDifficultyColor(const std::string& difficulty) {
  return Colors::HexToColor(GetDifficultyColorHex(difficulty));
}

void FixedLevelButton::Awake() {
  levelChoiceController = app().FindObjectOfType<FixedLevelChoiceController>(true);
  // Added here and not in Setup, which runs again when the pooled card is reused and would stack
  // up listeners.
  if (button) button->AddListener([this] { HandleClick(); });
}

void FixedLevelButton::Setup(int id, const Category* level, const Category*) {
  auto* data = GameDataManager::Instance;
  category = level;
  SetText(nameText, "LEVEL");
  SetText(levelText, std::to_string(id));
  if (!data || !level) return;

  unlocked = data->IsCategoryUnlocked(level->id);
  int points = data->GetCategoryPoints(level->id);

  engine::Image* stars[] = {star1Image, star2Image, star3Image};
  // A reused card may still show the full stars of its last level, so they start empty before the
  // score fills them.
  for (auto* star : stars)
    if (star) star->sprite = starEmptySprite;

  if (unlocked) {
    SetShown(unlockButtonImage, false);
    for (auto* star : stars) SetColor(star, kStarColor);
    // The thresholds add up: 8 points fill one star, 9 fill two, and 10 fill all three and mark
    // the level completed. With 7 they stay empty.
    if (points >= 8 && star1Image) star1Image->sprite = starCompleteSprite;
    if (points >= 9 && star2Image) star2Image->sprite = starCompleteSprite;
    if (points >= 10 && star3Image) star3Image->sprite = starCompleteSprite;
    if (points >= 10) {
      SetColor(stateImage, kCompletedColor);
      SetText(stateText, "COMPLETED");
    } else {
      SetColor(stateImage, kBestScoreColor);
      SetText(stateText, "BEST SCORE: " + std::to_string(points));
    }
  } else {
    SetShown(unlockButtonImage, true);
    SetColor(stateImage, kLockedColor);
    SetText(stateText, "LOCKED");
    for (auto* star : stars) SetColor(star, kLockedStarColor);
  }

  SetText(difficultyText, UpperCase(level->difficulty));
  SetColor(difficultyImage, GetDifficultyColor(level->difficulty));
}

void FixedLevelButton::Resetup() {
  auto* data = GameDataManager::Instance;
  SetText(nameText, "LEVEL");
  if (!data || !category) return;
  unlocked = data->IsCategoryUnlocked(category->id);
  // Points are read again along with the lock, because a level that has just been opened now shows
  // a best score.
  int points = data->GetCategoryPoints(category->id);
  if (unlocked) {
    if (points >= 10) {
      SetColor(stateImage, kCompleteAfterUnlockColor);
      SetText(stateText, "COMPLETE");
    } else {
      SetColor(stateImage, kBestScoreColor);
      SetText(stateText, "BEST SCORE: " + std::to_string(points));
    }
    SetShown(unlockButtonImage, false);
  } else {
    SetColor(stateImage, kLockedAfterUnlockColor);
    SetText(stateText, "LOCKED");
    SetShown(unlockButtonImage, true);
  }
}

void FixedLevelButton::HandleClick() {
  // A second lookup, in case Awake found no controller.
  if (!levelChoiceController) levelChoiceController = app().FindObjectOfType<FixedLevelChoiceController>(true);
  if (!levelChoiceController || !category) return;
  if (unlocked) {
    PlaySound("menu-click");
    levelChoiceController->GoToNextScreen(category);
  } else {
    PlaySound("menu-locked");
    levelChoiceController->ShowLevelLockedPopup(category);
  }
}

// A copy of the card template needs pointers to its own widgets. category and
// levelChoiceController are left out because Setup and Awake fill them.
void FixedLevelButton::RemapReferences(const engine::CloneMap& m) {
  m(button);
  m(nameText);
  m(levelText);
  m(difficultyImage);
  m(difficultyText);
  m(stateImage);
  m(stateText);
  m(unlockButtonImage);
  m(star1Image);
  m(star2Image);
  m(star3Image);
}

}  // namespace marrowlark
