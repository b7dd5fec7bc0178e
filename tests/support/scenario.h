// Plays the real scenes headless: tap by path or text, Escape, drag, advance
// the clock, then read texts, states, sounds, links and files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/driver.h"
#include "engine/widgets.h"

namespace marrowlark::testing {

// A fresh temporary folder, removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::filesystem::path SourceDir();
std::filesystem::path FixturesDir();
std::filesystem::path AssetsDir();

class Scenario {
 public:
  struct Setup {
    // Content folder; empty: the small test content under fixtures/content.
    std::filesystem::path content;
    uint64_t seed = 1;
    // Registers scenes before the test loads one (for example the game's
    // own RegisterScenes); tests of lower layers register their own.
    std::function<void(engine::App&)> registerScenes;
  };

  Scenario();
  explicit Scenario(Setup setup);
  ~Scenario();

  engine::App& app() { return *app_; }
  engine::Driver& driver() { return *driver_; }
  engine::HeadlessPlatform& platform() { return *platform_; }
  const std::filesystem::path& dataDir() const { return data_.path(); }

  void Load(const std::string& scene);  // loads at once

  // Input. Tap and TapText fail the test (and return false) when the tap
  // does not reach the object.
  bool Tap(const std::string& pathOrId);
  bool TapText(const std::string& text);
  void Escape() { driver_->PressKey(engine::Key::Escape); }
  void Key(engine::Key k) { driver_->PressKey(k); }
  void Drag(const std::string& path, float dx, float dy);
  void Wait(float seconds) { driver_->Advance(seconds); }
  void Frame() { driver_->Frame(); }

  // Reading the scene.
  engine::Object* Find(const std::string& path) const;  // null when absent
  engine::Object& Get(const std::string& path) const;   // throws when absent
  bool Active(const std::string& path) const;
  std::string TextOf(const std::string& path) const;   // plain text of the object or a child
  std::string StateOf(const std::string& path) const;  // animator state
  bool Interactable(const std::string& path) const;
  std::vector<std::string> Sounds() { return driver_->TakeSounds(); }
  const std::vector<std::string>& Links() const { return platform_->links; }
  const std::vector<std::string>& LogLines() const { return platform_->logLines; }

 private:
  TempDir data_;
  engine::HeadlessPlatform* platform_ = nullptr;
  std::unique_ptr<engine::App> app_;
  std::unique_ptr<engine::Driver> driver_;
};

}  // namespace marrowlark::testing
