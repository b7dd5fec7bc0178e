// Sound clips by name, one player per clip, a looping music player and a
// master volume.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform.h"
#include "engine/resources.h"

namespace engine {

class Audio;

class AudioPlayer {
 public:
  const std::string& clip() const { return clip_; }
  float volume() const { return volume_; }
  void SetVolume(float v);
  // Plays the clip from the start (a playing clip restarts).
  void Play();

 private:
  friend class Audio;
  Audio* audio_ = nullptr;
  std::string clip_;
  int clipHandle_ = -1;
  int channel_ = 0;
  float volume_ = 1;
};

class Audio {
 public:
  Audio(AudioBackend& backend, Resources& resources) : backend_(backend), resources_(resources) {}

  // A new player for a clip of "sounds/"; players live as long as the app.
  AudioPlayer* CreatePlayer(const std::string& clipName);
  bool HasClip(const std::string& clipName) const;

  void PlayMusic(const std::string& musicName);  // "music/NAME.ogg", looping
  void SetMusicVolume(float v);
  float musicVolume() const { return musicVolume_; }

  void SetMasterVolume(float v);
  float masterVolume() const { return master_; }

  AudioBackend& backend() { return backend_; }
  // Names of the clips played since the last call (whatever their volume).
  std::vector<std::string> TakePlayed() { return std::exchange(played_, {}); }
  const std::vector<std::string>& played() const { return played_; }

 private:
  friend class AudioPlayer;
  AudioBackend& backend_;
  Resources& resources_;
  std::vector<std::unique_ptr<AudioPlayer>> players_;
  float master_ = 1;
  float musicVolume_ = 1;
  std::vector<std::string> played_;
};

}  // namespace engine
