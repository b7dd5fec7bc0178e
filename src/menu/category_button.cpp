#include "src/menu/category_button.h"

#include "engine/app.h"
#include "src/content/category.h"
#include "src/content/game_data_manager.h"
#include "src/menu/category_choice_controller.h"

namespace marrowlark {

void CategoryButton::Setup() {
  categoryChoiceController = app().FindObjectOfType<CategoryChoiceController>(true);
  auto* data = GameDataManager::Instance;
  if (!data || !CurrentLevelText) return;
  const Category* category = GameDataManager::GetCategory(CategoryId, data->categories);
  if (!category) return;
  if (category->fixedPointsCategory) {
    // Levels open in a row from the first: an early unlock further down the
    // chain does not count until the gap before it is closed.
    int open = 0;
    for (const Category& level : category->categories) {
      if (!data->IsCategoryUnlocked(level.id)) break;
      ++open;
    }
    CurrentLevelText->text = std::to_string(open);
  } else if (category->type == category_type::kMixedRoundContainer) {
    CurrentLevelText->text = std::to_string(data->GetCategoryPoints(CategoryId));
  }
}

void CategoryButton::HandleClick() {
  if (!categoryChoiceController) categoryChoiceController = app().FindObjectOfType<CategoryChoiceController>(true);
  if (categoryChoiceController) categoryChoiceController->OnClickCategory(CategoryId);
}

}  // namespace marrowlark
