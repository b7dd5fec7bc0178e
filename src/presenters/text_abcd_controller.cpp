#include "src/presenters/text_abcd_controller.h"

#include "src/popups/popup_interface_controller.h"
#include "src/popups/shop_controller.h"

namespace marrowlark {

void TextABCDController::ShowQuestion(const Question& question) {
  UpdatePrices();
  if (QuestionText) QuestionText->text = ToText(Lookup(question.properties, "question"));
  PlayState(QuestionScrollView, "fade-in");
  ShowAnswers(question);
}

void TextABCDController::Correct() {
  Controller::Correct();
  StartRoutine(GameControllerAnswer(true));
}

void TextABCDController::Wrong() {
  Controller::Wrong();
  StartRoutine(GameControllerAnswer(false));
}

void TextABCDController::HideAllElements() {
  ABCDController::HideAllElements();
  PlayState(QuestionScrollView, "fade-out");
}

void TextABCDController::ShowNoCoinsPopup() {
  auto* popup = PopupInterfaceController::Find();
  if (!popup) return;
  popup->SetupContent(PopupInterfaceController::PopupPrefab::NotEnoughCoins);
  popup->SetupActionButton1("GET MORE", [this, popup] {
    if (auto* shop = ShopController ? ShopController : ShopController::Find()) shop->Show();
    popup->Close();
  });
  popup->Show();
}

void TextABCDController::RemapReferences(const engine::CloneMap& m) {
  ABCDController::RemapReferences(m);
  m(QuestionText);
  m(QuestionScrollView);
}

}  // namespace marrowlark
