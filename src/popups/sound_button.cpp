/*
 * Switches the application's master volume between 0 and 1, with the icon following the volume.
 */
#include "src/popups/sound_button.h"

#include "engine/app.h"
#include "src/popups/popup_services.h"

namespace marrowlark {

void SoundButton::Awake() { ShowSprite(app().audio().masterVolume() > 0); }

void SoundButton::ShowSprite(bool on) {
  if (IconImage) IconImage->sprite = on ? soundsOnSprite : soundsOffSprite;
}

void SoundButton::OnClick() {
  engine::Audio& audio = app().audio();
  if (audio.masterVolume() > 0) {
    audio.SetMasterVolume(0);
    ShowSprite(false);
  } else {
    audio.SetMasterVolume(1);
    ShowSprite(true);
    // Played only after the volume is back up, since at 0 the click could not be heard.
    PlaySound("menu-click");
  }
}

}  // namespace marrowlark
