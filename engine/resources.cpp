/*
 * Reads packaged files and turns images into textures and cached sprites. GetSprite loads the
 * border table on first use, decodes the PNG through Texture::LoadFile and keeps the result by
 * name. Textures take a process-wide id when built and leave it in a locked list when destroyed,
 * which TakeReleased hands over.
 */
#include "engine/resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core.h"

namespace engine {

namespace {
// Starts at 1, so the first texture does not get id 0.
std::atomic<uint64_t> g_nextTextureId{1};
std::mutex g_releasedMutex;
std::vector<uint64_t> g_released;
}  // namespace

Texture::Texture(int w, int h, std::vector<uint8_t> rgba) : w_(w), h_(h), rgba_(std::move(rgba)), id_(g_nextTextureId++) {}

Texture::~Texture() {
  std::lock_guard lock(g_releasedMutex);
  g_released.push_back(id_);
}

std::vector<uint64_t> Texture::TakeReleased() {
  std::lock_guard lock(g_releasedMutex);
  // Swaps in an empty list under the lock, so an id is handed out once.
  return std::exchange(g_released, {});
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface row may be padded: at width 3 a row holds 12 bytes, yet
  // the pitch may be 16, and row 2 then moves from offset 32 to 24.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels.data() + size_t(y) * size_t(rgba->w) * 4,
                static_cast<uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  int w = rgba->w, h = rgba->h;
  SDL_FreeSurface(rgba);
  return std::make_shared<Texture>(w, h, std::move(pixels));
}

Resources::Resources(std::filesystem::path assetsDir, std::filesystem::path dataDir)
    : assets_(std::move(assetsDir)), data_(std::move(dataDir)) {}

// An empty file gives an empty string; only a file that cannot be opened gives none.
std::optional<std::string> Resources::ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Resources::WriteFile(const std::filesystem::path& p, const std::string& contents) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << contents;
  // Flushing first lets a write that fails late, as on a full disk, show in the result.
  return bool(out.flush());
}

std::optional<std::string> Resources::LoadTextResource(const std::string& name) const {
  return ReadFile(resourcesDir() / (name + ".json"));
}

void Resources::LoadSpriteBorders() {
  // Set before reading, so a missing or malformed file is not tried again for every sprite.
  bordersLoaded_ = true;
  auto text = ReadFile(assets_ / "sprites" / "sprites.json");
  if (!text) return;
  try {
    auto j = nlohmann::json::parse(*text);
    for (auto& [name, v] : j.items())
      if (v.contains("border")) borders_[name] = v["border"].get<std::vector<float>>();
  } catch (const std::exception& e) {
    LogWarning(std::string("sprites.json: ") + e.what());
  }
}

std::shared_ptr<Sprite> Resources::GetSprite(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  if (!bordersLoaded_) LoadSpriteBorders();
  auto tex = Texture::LoadFile(assets_ / "sprites" / (name + ".png"));
  std::shared_ptr<Sprite> sprite;
  if (tex) {
    sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = std::move(tex);
    // A border list without exactly four values is ignored and the sprite keeps its zero borders.
    if (auto b = borders_.find(name); b != borders_.end() && b->second.size() == 4)
      for (int i = 0; i < 4; ++i) sprite->border[i] = b->second[size_t(i)];
  } else {
    LogWarning("missing sprite \"" + name + "\"");
  }
  // A null result is cached too, so a missing sprite costs one disk access and one warning.
  sprites_[name] = sprite;
  return sprite;
}

std::filesystem::path Resources::FontPath(const std::string& name) const {
  // The order is the preference: .ttf wins when both exist, and an empty path means neither does.
  for (const char* ext : {".ttf", ".otf"}) {
    auto p = assets_ / "fonts" / (name + ext);
    if (std::filesystem::exists(p)) return p;
  }
  return {};
}

// Gives an empty path when no file exists, which both LoadClip versions here answer with -1.
std::filesystem::path Resources::SoundPath(const std::string& name) const {
  for (const char* ext : {".wav", ".ogg"}) {
    auto p = assets_ / "sounds" / (name + ext);
    if (std::filesystem::exists(p)) return p;
  }
  return {};
}

}  // namespace engine
