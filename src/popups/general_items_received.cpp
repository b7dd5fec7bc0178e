/*
 * Shows a row for each currency with an amount above zero, then plays the jingle even if both rows
 * are hidden.
 */
#include "src/popups/general_items_received.h"

#include <string>

#include "src/services/sound_manager.h"

namespace marrowlark {

namespace {
void ShowAmount(engine::Object* panel, engine::Text* text, int amount) {
  if (panel) panel->SetActive(amount > 0);
  // An amount of 250 reads "x 250"; a hidden row keeps its old text.
  if (amount > 0 && text) text->text = "x " + std::to_string(amount);
}
}  // namespace

void General_ItemsReceived::Setup(int creditsAmount, int diamondsAmount) {
  ShowAmount(CreditsPanel, CreditsAmountText, creditsAmount);
  ShowAmount(DiamondsPanel, DiamondsAmountText, diamondsAmount);
  if (SoundManager::Instance) SoundManager::Instance->Play("popup-items-received");
}

}  // namespace marrowlark
