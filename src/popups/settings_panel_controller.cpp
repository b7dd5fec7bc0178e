/*
 * Slides the settings panel in and out and passes its two switches on to the sound manager. The
 * switch colours are read back from that manager after a change and before the panel moves, so no
 * copy of the sound state is kept here. Only isOpen is held, and it decides which way
 * ToggleSettings goes.
 */
#include "src/popups/settings_panel_controller.h"

#include "engine/anim/animator.h"
#include "src/popups/feedback_button.h"
#include "src/popups/popup_services.h"
#include "src/popups/shop_controller.h"
#include "src/services/sound_manager.h"

namespace marrowlark {

void SettingsPanelController::Awake() { CheckSoundsAndMusicIcons(); }

// Without a sound manager both switches are shown as on.
void SettingsPanelController::CheckSoundsAndMusicIcons() {
  SoundManager* sound = SoundManager::Instance;
  bool soundsOn = !sound || sound->IsSoundOn();
  bool musicOn = !sound || sound->IsMusicOn();
  if (SoundsButtonImage) SoundsButtonImage->color = soundsOn ? kSwitchOn : kSwitchOff;
  if (MusicButtonImage) MusicButtonImage->color = musicOn ? kSwitchOn : kSwitchOff;
}

// The overlay changes at once while the slide is still starting, so the screen below takes taps
// again as soon as closing begins.
void SettingsPanelController::ToggleSettings() {
  PlaySound("menu-click");
  CheckSoundsAndMusicIcons();
  auto* anim = SettingsPanel ? SettingsPanel->GetComponent<engine::Animator>() : nullptr;
  if (isOpen) {
    if (anim) anim->Play("settings-hide");
    if (UntouchableOverlay) UntouchableOverlay->SetActive(false);
    isOpen = false;
  } else {
    if (anim) anim->Play("settings-show");
    if (UntouchableOverlay) UntouchableOverlay->SetActive(true);
    isOpen = true;
  }
}

void SettingsPanelController::ToggleSound() {
  PlaySound("menu-click");
  if (SoundManager::Instance) SoundManager::Instance->ToggleSound();
  CheckSoundsAndMusicIcons();
}

void SettingsPanelController::ToggleMusic() {
  PlaySound("menu-click");
  if (SoundManager::Instance) SoundManager::Instance->ToggleMusic();
  CheckSoundsAndMusicIcons();
}

// Meant for an open panel: ToggleSettings flips the state and also plays the click, which is why
// no sound is played here.
void SettingsPanelController::OpenShop() {
  ToggleSettings();
  // The member hides the class of the same name, hence the namespace in front.
  if (!ShopController) ShopController = marrowlark::ShopController::Find();
  if (ShopController) ShopController->Show();
}

void SettingsPanelController::RateGame() {
  PlaySound("menu-click");
  OpenGameLink(GameLink::StorePage);
}

void SettingsPanelController::MoreGames() {
  PlaySound("menu-click");
  OpenGameLink(GameLink::PublisherSearch);
}

void SettingsPanelController::LeaveFeedback() { FeedbackButton::OpenFeedbackPopup(); }

// A new pointer to a part of the panel has to be listed here as well.
void SettingsPanelController::RemapReferences(const engine::CloneMap& m) {
  m(ShopController);
  m(SettingsPanel);
  m(UntouchableOverlay);
  m(SoundsButtonImage);
  m(MusicButtonImage);
}

}  // namespace marrowlark
