// The game's sound effects by name and its background music, each with its
// own switch. One instance for the whole run: it is created with the first
// scene and survives every scene load; a second one destroys itself at once.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"

namespace marrowlark {

class SoundManager : public engine::Behaviour<SoundManager> {
 public:
  static constexpr float kEffectVolume = 1.0f;
  static constexpr float kMusicVolume = 0.3f;
  // The music track of "music/".
  static constexpr const char* kMusicTrack = "theme";

  // The single instance (null before the first one wakes and after it is gone).
  static SoundManager* Instance;

  // Every effect the game plays, by the names passed to Play.
  static const std::vector<std::string>& GameClips();

  // The effect clips (names of "sounds/"), set up with the scene; one player
  // is made for each when the service starts.
  std::vector<std::string> AudioClips;

  // Plays the effect from the start (a playing effect restarts); a name
  // without a player plays nothing. With effects off it plays at volume 0.
  void Play(const std::string& clipName);

  void ToggleSound();
  bool IsSoundOn() const { return soundsOn; }
  void ToggleMusic();
  bool IsMusicOn() const { return musicOn; }

  // Silences the music for a while (an advert) without touching the switch;
  // UnmuteMusic restores it as the switch says.
  void MuteMusic();
  void UnmuteMusic();

  // The music starts on its own when the service starts; these restart and
  // stop it.
  void PlayMusic();
  void StopMusic();
  bool IsMusicPlaying() const { return musicPlaying; }

  // The player of an effect, or null.
  engine::AudioPlayer* PlayerFor(const std::string& clipName) const;
  size_t PlayerCount() const { return audioPlayers.size(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  // The music volume the switch asks for (0 while the music is stopped).
  float SwitchedMusicVolume() const;

  std::map<std::string, engine::AudioPlayer*> audioPlayers;
  bool soundsOn = true;
  bool musicOn = true;
  bool musicPlaying = false;
};

}  // namespace marrowlark
