// What a backend provides to the app: audio, links, quitting, time source
// for seeding, text measurement. The headless backend records instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioPlay {
  std::string clip;
  float volume;  // effective volume including the master volume
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Returns a handle for a clip file (or -1 when it cannot be loaded).
  virtual int LoadClip(const std::string& name, const std::string& path) = 0;
  // Plays a clip on the channel of one player; restarts it when playing.
  virtual void PlayClip(int clip, int channel, float volume) = 0;
  virtual void SetChannelVolume(int channel, float volume) = 0;
  virtual void PlayMusic(const std::string& path, float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual AudioBackend& audio() = 0;
  virtual void OpenURL(const std::string& url) = 0;
  virtual void LogLine(const std::string& line) = 0;
};

// Records everything: used by tests, tools and --headless.
class RecordingAudio : public AudioBackend {
 public:
  int LoadClip(const std::string& name, const std::string& path) override;
  void PlayClip(int clip, int channel, float volume) override;
  void SetChannelVolume(int channel, float volume) override;
  void PlayMusic(const std::string& path, float volume) override;
  void SetMusicVolume(float volume) override { musicVolume = volume; }

  std::vector<std::string> clipNames;
  std::vector<AudioPlay> plays;
  std::string music;
  float musicVolume = 0;
};

class HeadlessPlatform : public Platform {
 public:
  AudioBackend& audio() override { return audio_; }
  void OpenURL(const std::string& url) override { links.push_back(url); }
  void LogLine(const std::string& line) override;
  RecordingAudio& recordingAudio() { return audio_; }

  std::vector<std::string> links;
  std::vector<std::string> logLines;
  bool echoLog = false;

 private:
  RecordingAudio audio_;
};

}  // namespace engine
