/*
 * Runs one advert card from its countdown to its end. Begin starts a routine that counts whole
 * seconds for the text and the reward, while Update separately adds up frame time to move the bar
 * smoothly. Closing stops the routine, so a reward not yet earned is never paid. The owner learns
 * of each outcome through the three callbacks.
 */
#include "src/services/house_advert.h"

#include <algorithm>

#include "engine/app.h"
#include "src/services/game_config.h"
#include "src/services/sound_manager.h"

namespace marrowlark {

void HouseAdvert::Begin() {
  remaining = countdownSeconds;
  elapsed = 0;
  counting = true;
  ShowRemaining();
  StartRoutine(Countdown());
}

engine::Routine HouseAdvert::Countdown() {
  while (remaining > 0) {
    co_await engine::Wait(1.0f);
    --remaining;
    if (remaining > 0) ShowRemaining();
  }
  counting = false;
  // Set before ShowRemaining, which picks the closing message and the full bar by this flag.
  rewarded = true;
  ShowRemaining();
  if (onRewardEarned) onRewardEarned();
}

void HouseAdvert::ShowRemaining() {
  if (CountdownText) {
    CountdownText->text = rewarded ? "Reward earned! You can close the advert."
                                   : "Reward in <color=#0E4DA9>" + std::to_string(remaining) + " s</color>";
  }
  if (ProgressFill && rewarded) ProgressFill->rect.anchorMax.x = 1;
}

void HouseAdvert::Update(float dt) {
  // The advert covers the whole game: the back key is its own (it closes the
  // card, paying nothing before the end) and never reaches the screens below.
  if (app().input().GetKeyDown(engine::Key::Escape)) {
    app().input().ConsumeKey(engine::Key::Escape);
    OnClickClose();
    return;
  }
  if (!counting || !ProgressFill || countdownSeconds <= 0) return;
  elapsed += dt;
  // After 2 of 5 seconds the anchor is 0.4; the clamp stops a long frame from pushing the bar past
  // its track.
  ProgressFill->rect.anchorMax.x = std::clamp(elapsed / float(countdownSeconds), 0.0f, 1.0f);
}

void HouseAdvert::OnClickClose() {
  if (closed) return;
  // Set first so that a second click or back key cannot report the closing twice.
  closed = true;
  if (SoundManager::Instance) SoundManager::Instance->Play("menu-click");
  StopAllRoutines();
  counting = false;
  object().Destroy();
  if (onClosed) onClosed();
}

void HouseAdvert::OnClickMoreGames() {
  if (SoundManager::Instance) SoundManager::Instance->Play("menu-click");
  const std::string& link = GameConfig::Get().links.publisherSearch;
  if (!link.empty()) app().OpenURL(link);
}

void HouseAdvert::OnDestroy() {
  if (onGone) onGone();
}

void HouseAdvert::RemapReferences(const engine::CloneMap& m) {
  m(CountdownText);
  m(ProgressFill);
  m(CloseButton);
}

}  // namespace marrowlark
