// The settings panel: slides in from a settings button, with switches for
// sound effects and music and buttons for the shop, rating the game,
// feedback and the publisher's other games.
#pragma once

#include "engine/object.h"
#include "engine/widgets.h"

namespace marrowlark {

class ShopController;

class SettingsPanelController : public engine::Behaviour<SettingsPanelController> {
 public:
  static constexpr engine::Color kSwitchOn = engine::Color::Hex(0xFF5A6A);
  static constexpr engine::Color kSwitchOff{0.5f, 0.5f, 0.5f, 1};

  marrowlark::ShopController* ShopController = nullptr;  // found in the scene when not set
  engine::Object* SettingsPanel = nullptr;   // animator with "settings-show", "settings-hide"
  engine::Object* UntouchableOverlay = nullptr;
  engine::Image* SoundsButtonImage = nullptr;
  engine::Image* MusicButtonImage = nullptr;

  void ToggleSettings();
  void ToggleSound();
  void ToggleMusic();
  void CheckSoundsAndMusicIcons();
  void OpenShop();
  void RateGame();
  void LeaveFeedback();
  void MoreGames();

  bool IsOpen() const { return isOpen; }

  void Awake() override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  bool isOpen = false;
};

}  // namespace marrowlark
