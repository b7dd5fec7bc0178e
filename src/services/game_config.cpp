/*
 * Turns config.json in the asset folder into a GameConfig that keeps a default wherever a value is
 * absent or of the wrong type. Get finds the path through the current app, Load reads the file and
 * Parse fills the structure. Get keeps the result in function statics, so the file is parsed again
 * only when its path changes. The forced advert failure sits in a separate flag, which loading a
 * configuration never resets.
 */
#include "src/services/game_config.h"

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/core.h"
#include "engine/resources.h"

namespace marrowlark {

namespace {
bool g_failToLoadForced = false;

// Leaves `out` alone unless the key holds a string, which is how the member defaults survive. An
// empty string in the file does replace the default.
void ReadString(const nlohmann::json& obj, const char* key, std::string& out) {
  auto it = obj.find(key);
  if (it != obj.end() && it->is_string()) out = it->get<std::string>();
}
}  // namespace

void AdConfig::ForceFailToLoad(bool force) { g_failToLoadForced = force; }
bool AdConfig::failToLoadForced() { return g_failToLoadForced; }

GameConfig GameConfig::Parse(std::string_view text) {
  GameConfig config;
  // The final false turns exceptions off: malformed text comes back as a discarded value, tested
  // next.
  nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::LogWarning("config.json does not parse; the defaults are used");
    return config;
  }
  if (auto ads = root.find("ads"); ads != root.end() && ads->is_object()) {
    ReadString(*ads, "applicationId", config.ads.applicationId);
    ReadString(*ads, "shopRewardedAdUnitId", config.ads.shopRewardedAdUnitId);
    ReadString(*ads, "testDeviceId", config.ads.testDeviceId);
    if (auto f = ads->find("failToLoad"); f != ads->end() && f->is_boolean()) config.ads.failToLoad = f->get<bool>();
  }
  if (auto links = root.find("links"); links != root.end() && links->is_object()) {
    ReadString(*links, "storePage", config.links.storePage);
    ReadString(*links, "publisherSearch", config.links.publisherSearch);
    ReadString(*links, "feedbackMail", config.links.feedbackMail);
  }
  return config;
}

GameConfig GameConfig::Load(const std::filesystem::path& file) {
  auto text = engine::Resources::ReadFile(file);
  if (!text) return GameConfig{};
  return Parse(*text);
}

const GameConfig& GameConfig::Get() {
  static GameConfig config;
  static std::filesystem::path loadedFrom;
  static bool loaded = false;
  engine::App* app = engine::App::Current();
  if (!app) {
    static const GameConfig defaults;
    return defaults;
  }
  std::filesystem::path file = app->resources().assetsDir() / "config.json";
  if (!loaded || file != loadedFrom) {
    // Assigns into the static object, so references handed out earlier show the new values too.
    config = Load(file);
    loadedFrom = file;
    loaded = true;
  }
  return config;
}

}  // namespace marrowlark
