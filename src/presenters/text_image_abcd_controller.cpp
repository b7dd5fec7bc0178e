/*
 * Shows a text question with picture options, clearing the texture cache on the way.
 */
#include "src/presenters/text_image_abcd_controller.h"

#include "src/content/game_data_manager.h"

namespace marrowlark {

void TextImageABCDController::ShowQuestion(const Question& question) {
  UpdatePrices();
  ShowQuestionText(question);
  // Has to precede ShowAnswers, or the new options' pictures would be released too.
  if (GameDataManager::Instance) GameDataManager::Instance->UnloadAllTextures();
  ShowAnswers(question);
}

}  // namespace marrowlark
