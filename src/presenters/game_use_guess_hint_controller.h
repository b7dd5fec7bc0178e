// The hint menu of a typed question (popup content "UseGuessHint"): remove
// useless letters or fill in some letters, both free.
#pragma once

#include "engine/widgets.h"

namespace marrowlark {

class AnswerKeyboardController;
class PopupInterfaceController;

class Game_UseGuessHintController : public engine::Behaviour<Game_UseGuessHintController> {
 public:
  engine::Text* RemoveUselessPriceText = nullptr;
  engine::Object* RemoveUselessPriceIcon = nullptr;
  engine::Text* FillInPriceText = nullptr;
  engine::Object* FillInPriceIcon = nullptr;

  void Setup();
  void SetAnswerKeyboardController(AnswerKeyboardController* keyboard) { answerKeyboardController = keyboard; }
  void SetPopupInterfaceController(PopupInterfaceController* popup) { popupController = popup; }
  void OnClickHintRemoveUseless();
  void OnClickHintFillIn();

  void RemapReferences(const engine::CloneMap& m) override {
    m(RemoveUselessPriceText);
    m(RemoveUselessPriceIcon);
    m(FillInPriceText);
    m(FillInPriceIcon);
  }

 private:
  PopupInterfaceController* popupController = nullptr;
  AnswerKeyboardController* answerKeyboardController = nullptr;
};

}  // namespace marrowlark
