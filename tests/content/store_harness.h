// A headless app whose first scene ("Boot") holds the content store, over a
// chosen content folder and a fresh data folder; plus small writers of
// content folders and save files for the content tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/platform.h"
#include "engine/sdl/sdl_renderer.h"
#include "src/content/balance_view.h"
#include "src/content/content_loader.h"
#include "src/content/game_data_manager.h"
#include "src/content/nrbf.h"
#include "src/content/save_file.h"
#include "support/scenario.h"

namespace marrowlark::testing {

namespace fs = std::filesystem;

inline fs::path FixtureContent() { return FixturesDir() / "content"; }
inline fs::path FixtureContentMulti() { return FixturesDir() / "content-multi"; }

inline void WriteText(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
  ASSERT_TRUE(out) << "cannot write " << p;
}

inline std::optional<std::string> ReadText(const fs::path& p) { return engine::Resources::ReadFile(p); }

// A content folder: the given categories and question files, every other
// question file with an empty list.
inline void WriteContent(const fs::path& dir, const nlohmann::json& categories,
                         const std::map<std::string, nlohmann::json>& questionFiles = {}) {
  WriteText(dir / "categories.json", categories.dump(2));
  for (const QuestionFile& f : kQuestionFiles) {
    auto it = questionFiles.find(std::string(f.resource));
    const nlohmann::json list = it != questionFiles.end() ? it->second : nlohmann::json::array();
    WriteText(dir / (std::string(f.resource) + ".json"), nlohmann::json{{"questions", list}}.dump(2));
  }
}

// Counts the refreshes the store asks of the scene's top bar.
class CountingTopBar : public engine::Behaviour<CountingTopBar>, public BalanceView {
 public:
  void UpdateValues() override { ++updates; }
  int updates = 0;
};

class StoreApp {
 public:
  struct Options {
    fs::path content = FixtureContent();
    fs::path assets = AssetsDir();
    bool topBar = false;
  };

  StoreApp() : StoreApp(Options{}) {}
  explicit StoreApp(Options options) : options_(std::move(options)) {
    engine::InitSdlLibraries();
    auto platform = std::make_unique<engine::HeadlessPlatform>();
    platform_ = platform.get();
    engine::Resources resources(options_.assets, data_.path());
    resources.SetResourcesDir(options_.content);
    app_ = std::make_unique<engine::App>(std::move(platform), std::move(resources), 1);
    app_->RegisterScene("Boot", [this](engine::App&, engine::Object& root) {
      root.AddChild("GameDataManager")->AddComponent<GameDataManager>();
      if (options_.topBar) topBar_ = root.AddChild("TopBar")->AddComponent<CountingTopBar>();
    });
    app_->RegisterScene("Other", [](engine::App&, engine::Object& root) { root.AddChild("Nothing"); });
  }
  ~StoreApp() { app_.reset(); }

  // Loads "Boot" and returns the store that woke.
  GameDataManager& Start() {
    app_->LoadScene("Boot");
    EXPECT_NE(GameDataManager::Instance, nullptr);
    return *GameDataManager::Instance;
  }

  engine::App& app() { return *app_; }
  const fs::path& dataDir() const { return data_.path(); }
  fs::path saveFile() const { return data_.path() / kUserDataFileName; }
  const std::vector<std::string>& logLines() const { return platform_->logLines; }
  CountingTopBar* topBar() const { return topBar_; }

  // The record in "userData.dat" (fails the test when it cannot be read).
  UserData SavedRecord() const {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(ReadFileBytes(saveFile(), bytes, error)) << error;
    DecodeResult decoded = DecodeUserData(bytes);
    EXPECT_TRUE(decoded.ok()) << decoded.error;
    return decoded.userData.value_or(UserData{});
  }

  // A save file in place before start-up.
  void PutSave(const UserData& data) const {
    SaveResult r = SaveUserDataFile(saveFile(), data);
    ASSERT_TRUE(r.ok) << r.error;
  }

 private:
  Options options_;
  TempDir data_;
  engine::HeadlessPlatform* platform_ = nullptr;
  std::unique_ptr<engine::App> app_;
  CountingTopBar* topBar_ = nullptr;
};

}  // namespace marrowlark::testing
