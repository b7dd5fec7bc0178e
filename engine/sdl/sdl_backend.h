// The SDL2 backend: a resizable portrait window, mouse and touch input,
// Escape as the back key, vsync, and audio through SDL2_mixer.
#pragma once

#include <functional>
#include <memory>

#include "engine/platform.h"

namespace engine {

class App;

class SdlAudio : public AudioBackend {
 public:
  SdlAudio();
  ~SdlAudio() override;
  int LoadClip(const std::string& name, const std::string& path) override;
  void PlayClip(int clip, int channel, float volume) override;
  void SetChannelVolume(int channel, float volume) override;
  void PlayMusic(const std::string& path, float volume) override;
  void SetMusicVolume(float volume) override;
  bool available() const { return open_; }

 private:
  bool open_ = false;
  std::vector<void*> chunks_;
  void* music_ = nullptr;
};

class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  AudioBackend& audio() override;
  void OpenURL(const std::string& url) override;
  void LogLine(const std::string& line) override;

 private:
  std::unique_ptr<SdlAudio> sdlAudio_;
  RecordingAudio silent_;  // when no audio device can be opened
};

struct WindowOptions {
  int width = 540, height = 960;
};

// Runs the app in a window until it quits or the window closes. `afterFrame`
// runs after every tick (used for scripted play).
int RunWindow(App& app, const WindowOptions& options, std::function<void()> afterFrame = {});

}  // namespace engine

namespace engine {
// The per-user data folder for an application ("" when none can be made).
std::string DefaultDataDir(const std::string& appName);
}  // namespace engine
