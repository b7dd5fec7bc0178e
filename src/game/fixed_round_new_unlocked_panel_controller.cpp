/*
 * Names the newly unlocked category, then on the next press adds the reward to the player's
 * credits, saves, and opens a popup whose button leads to the menu. Setup rearms rewardPaid, so
 * OnClickNext pays at most once per Setup call, however often it is pressed.
 */
#include "src/game/fixed_round_new_unlocked_panel_controller.h"

#include "src/content/game_data_manager.h"
#include "src/game/game_controller.h"
#include "src/game/gameplay_fixed_round_controller.h"
#include "src/popups/general_items_received.h"
#include "src/popups/main_character_controller.h"
#include "src/popups/popup_interface_controller.h"
#include "src/services/sound_manager.h"

namespace marrowlark {

namespace {

void PlayEffect(const char* name) {
  if (SoundManager::Instance) SoundManager::Instance->Play(name);
}

}  // namespace

void FixedRoundNewUnlockedPanelController::Setup(const Category* nextCategory) {
  if (auto* mascot = MainCharacterController::Find()) {
    mascot->Say("AWESOME!", 3);
    mascot->Cheer();
  }
  categoryUnlocked = nextCategory;
  rewardPaid = false;
  if (NextLevelNameText) NextLevelNameText->text = nextCategory ? nextCategory->name : std::string();
  PlayEffect("level-unlocked");
}

void FixedRoundNewUnlockedPanelController::OnClickNext() {
  // The reward is paid once per unlock: a second press (after the popup was
  // closed with the back key) shows it again without paying again.
  if (!rewardPaid) {
    if (GameDataManager* data = GameDataManager::Instance) {
      data->credits += kRewardCredits;
      data->SaveUserData();
    }
    rewardPaid = true;
  }
  ShowRewardPopup(kRewardCredits, 0);
}

void FixedRoundNewUnlockedPanelController::ShowRewardPopup(int credits, int diamonds) {
  auto* popup = PopupInterfaceController::Find();
  if (!popup) {
    // Without a popup controller there is nothing to press CONTINUE on, so the player is taken
    // straight to the menu.
    GoToMenu();
    return;
  }
  popup->SetupContent(PopupInterfaceController::PopupPrefab::ItemsReceived);
  if (auto* items = popup->GetContentController<General_ItemsReceived>()) items->Setup(credits, diamonds);
  // With overlay closing off, a tap beside the window does not dismiss the reward before CONTINUE
  // is pressed.
  popup->SetOverlayClosing(false);
  // The callback holds a raw pointer to this controller, which therefore has to stay alive as long
  // as the popup can call it.
  popup->SetupActionButton1("CONTINUE", [this] { GoToMenu(); });
  popup->Show();
}

void FixedRoundNewUnlockedPanelController::GoToMenu() {
  PlayEffect("menu-click");
  if (GameController) GameController->GoToMenu(false);
}

void FixedRoundNewUnlockedPanelController::RemapReferences(const engine::CloneMap& m) {
  m(GameController);
  m(GameplayFixedRoundController);
  m(NextLevelNameText);
  m(NextLevelIconImage);
}

}  // namespace marrowlark
