/*
 * Keeps one audio player per effect clip and steers the music through its volume. Awake claims the
 * single instance, makes the players and starts the track. The effect switch changes the players'
 * volumes and not whether they play. Music volume comes from two flags, the player's switch and
 * whether music is playing, which SwitchedMusicVolume combines.
 */
#include "src/services/sound_manager.h"

#include "engine/app.h"
#include "src/content/single_instance.h"

namespace marrowlark {

SoundManager* SoundManager::Instance = nullptr;

const std::vector<std::string>& SoundManager::GameClips() {
  static const std::vector<std::string> clips = {
      "menu-click",     "menu-locked",    "question-show",  "answer-correct",       "answer-wrong",
      "level-unlocked", "star1-received", "star2-received", "star3-received",       "popup-items-received",
      "click",          "click-remove",   "answer-fill",    "answer-unfill",
  };
  return clips;
}

void SoundManager::Awake() {
  // A duplicate leaves the first scene's running service in charge.
  if (!ClaimSingleInstance(*this)) return;

  audioPlayers.clear();
  // A clip listed twice gets one player.
  for (const std::string& clip : AudioClips)
    if (!audioPlayers.count(clip)) audioPlayers[clip] = app().audio().CreatePlayer(clip);

  app().audio().SetMasterVolume(1);
  soundsOn = true;
  for (auto& [name, player] : audioPlayers) player->SetVolume(kEffectVolume);
  musicOn = true;
  PlayMusic();
}

void SoundManager::OnDestroy() { ReleaseSingleInstance(*this); }

void SoundManager::Play(const std::string& clipName) {
  if (engine::AudioPlayer* p = PlayerFor(clipName)) p->Play();
}

void SoundManager::ToggleSound() {
  soundsOn = !soundsOn;
  // Sets the volume of every player, so an effect already sounding is silenced or restored too.
  for (auto& [name, player] : audioPlayers) player->SetVolume(soundsOn ? kEffectVolume : 0);
}

void SoundManager::ToggleMusic() {
  musicOn = !musicOn;
  app().audio().SetMusicVolume(SwitchedMusicVolume());
}

// Leaves both flags alone, so UnmuteMusic can work out the volume again from them.
void SoundManager::MuteMusic() { app().audio().SetMusicVolume(0); }

void SoundManager::UnmuteMusic() { app().audio().SetMusicVolume(SwitchedMusicVolume()); }

// Gives 0.3 only when the switch is on and music is playing; after StopMusic, neither UnmuteMusic
// nor the switch makes it audible.
float SoundManager::SwitchedMusicVolume() const { return musicOn && musicPlaying ? kMusicVolume : 0; }

void SoundManager::PlayMusic() {
  // Has to precede the volume call, which would otherwise still work out 0.
  musicPlaying = true;
  app().audio().SetMusicVolume(SwitchedMusicVolume());
  app().audio().PlayMusic(kMusicTrack);
}

void SoundManager::StopMusic() {
  // The engine's music stream loops for the whole run; stopping silences it
  // until PlayMusic starts the track again.
  app().audio().SetMusicVolume(0);
  musicPlaying = false;
}

engine::AudioPlayer* SoundManager::PlayerFor(const std::string& clipName) const {
  auto it = audioPlayers.find(clipName);
  return it == audioPlayers.end() ? nullptr : it->second;
}

}  // namespace marrowlark
