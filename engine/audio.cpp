/*
 * Sends clips and music to the backend with their loudness scaled by a shared master volume. Each
 * player and the music keep their own unscaled volume, and the product is sent again whenever
 * either factor changes.
 */
#include "engine/audio.h"

#include <algorithm>

namespace engine {

void AudioPlayer::SetVolume(float v) {
  volume_ = v;
  audio_->backend_.SetChannelVolume(channel_, volume_ * audio_->master_);
}

void AudioPlayer::Play() {
  audio_->played_.push_back(clip_); audio_->backend_.PlayClip(clipHandle_, channel_, volume_ * audio_->master_); }

AudioPlayer* Audio::CreatePlayer(const std::string& clipName) {
  auto p = std::make_unique<AudioPlayer>();
  p->audio_ = this;
  p->clip_ = clipName;
  // Players are only appended, so the index is a unique channel.
  p->channel_ = int(players_.size());
  p->clipHandle_ = backend_.LoadClip(clipName, resources_.SoundPath(clipName).string());
  players_.push_back(std::move(p));
  return players_.back().get();
}

bool Audio::HasClip(const std::string& clipName) const { return !resources_.SoundPath(clipName).empty(); }

void Audio::PlayMusic(const std::string& musicName) {
  auto path = resources_.assetsDir() / "music" / (musicName + ".ogg");
  backend_.PlayMusic(path.string(), musicVolume_ * master_);
}

void Audio::SetMusicVolume(float v) {
  musicVolume_ = v;
  backend_.SetMusicVolume(musicVolume_ * master_);
}

void Audio::SetMasterVolume(float v) {
  master_ = std::clamp(v, 0.0f, 1.0f);
  // Stored volumes stay untouched: a player at 0.5 under a master of 0.5 sounds at 0.25 and
  // returns to 0.5 when the master is 1 again.
  for (auto& p : players_) backend_.SetChannelVolume(p->channel_, p->volume_ * master_);
  backend_.SetMusicVolume(musicVolume_ * master_);
}

}  // namespace engine
