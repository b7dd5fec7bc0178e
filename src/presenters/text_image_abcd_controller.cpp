#include "src/presenters/text_image_abcd_controller.h"

#include "src/content/game_data_manager.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/shop_controller.h"

namespace marrowlark {

void TextImageABCDController::ShowQuestion(const Question& question) {
  UpdatePrices();
  if (QuestionText) QuestionText->text = ToText(Lookup(question.properties, "question"));
  PlayState(QuestionScrollView, "fade-in");
  if (GameDataManager::Instance) GameDataManager::Instance->UnloadAllTextures();
  ShowAnswers(question);
}

void TextImageABCDController::Correct() {
  Controller::Correct();
  StartRoutine(GameControllerAnswer(true));
}

void TextImageABCDController::Wrong() {
  Controller::Wrong();
  StartRoutine(GameControllerAnswer(false));
}

void TextImageABCDController::HideAllElements() {
  ABCDController::HideAllElements();
  PlayState(QuestionScrollView, "fade-out");
}

void TextImageABCDController::ShowNoCoinsPopup() {
  auto* popup = PopupInterfaceController::Find();
  if (!popup) return;
  popup->SetupContent(PopupInterfaceController::PopupPrefab::NotEnoughCoins);
  popup->SetupActionButton1("GET MORE", [this, popup] {
    if (auto* shop = ShopController ? ShopController : ShopController::Find()) shop->Show();
    popup->Close();
  });
  popup->Show();
}

void TextImageABCDController::RemapReferences(const engine::CloneMap& m) {
  ABCDController::RemapReferences(m);
  m(QuestionText);
  m(QuestionScrollView);
}

}  // namespace marrowlark
