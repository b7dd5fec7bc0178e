/*
 * Shows a picture option and reports a press to its controller as right or wrong. Setup restores
 * the neutral look, and a press or a skip then colours both the frame and the picture.
 */
#include "src/presenters/abcd_image_answer_button.h"

#include "src/content/game_data_manager.h"
#include "src/presenters/abcd_controller.h"

namespace marrowlark {

void ABCDImageAnswerButton::Setup(const std::string& answer) {
  SetColor(kNormalColor);
  if (!Image) return;
  // A pooled copy may still wear the tint of its last verdict. Without a data manager the texture
  // becomes null rather than keeping the previous picture.
  Image->color = kTintNormal;
  Image->texture = GameDataManager::Instance ? GameDataManager::Instance->LoadTexture(answer) : nullptr;
  Image->sprite = nullptr;
  Image->object().rect.pivot = {0.5f, 0.5f};
}

void ABCDImageAnswerButton::SetColor(engine::Color color) {
  if (ButtonImage) ButtonImage->color = color;
}

void ABCDImageAnswerButton::HandleClick() {
  SetColor(isCorrect ? kCorrectColor : kWrongColor);
  if (Image) Image->color = isCorrect ? kTintCorrect : kTintWrong;
  if (abcdController) {
    if (isCorrect)
      abcdController->Correct();
    else
      abcdController->Wrong();
  }
}

void ABCDImageAnswerButton::MarkAsWrong() {
  SetColor(kWrongColor);
  if (Image) Image->color = kTintWrong;
}

}  // namespace marrowlark
