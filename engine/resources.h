// Packaged resources (text, sprites, fonts, sounds) and the two folders the
// game reads and writes: the read-only asset folder and the private data
// folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Decoded RGBA pixels. Renderers upload a texture on first use and release
// their copy when the texture goes away.
class Texture {
 public:
  Texture(int w, int h, std::vector<uint8_t> rgba);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return w_; }
  int height() const { return h_; }
  const std::vector<uint8_t>& pixels() const { return rgba_; }
  uint64_t id() const { return id_; }

  // Decodes a PNG (or any format SDL_image reads); null on failure.
  static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& path);
  // Ids of textures destroyed since the last call (renderers free them).
  static std::vector<uint64_t> TakeReleased();

 private:
  int w_, h_;
  std::vector<uint8_t> rgba_;
  uint64_t id_;
};

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  // Nine-slice borders in pixels: left, bottom, right, top (0 = stretched).
  float border[4] = {0, 0, 0, 0};
  bool sliced() const { return border[0] + border[1] + border[2] + border[3] > 0; }
};

class Resources {
 public:
  Resources() = default;
  Resources(std::filesystem::path assetsDir, std::filesystem::path dataDir);

  const std::filesystem::path& assetsDir() const { return assets_; }      // streaming assets
  const std::filesystem::path& dataDir() const { return data_; }          // persistent data
  std::filesystem::path resourcesDir() const { return resources_.empty() ? assets_ / "resources" : resources_; }
  void SetResourcesDir(std::filesystem::path p) { resources_ = std::move(p); }

  // "resources/NAME.json" as text; none when missing.
  std::optional<std::string> LoadTextResource(const std::string& name) const;
  // "sprites/NAME.png", cached; null when missing (logged once).
  std::shared_ptr<Sprite> GetSprite(const std::string& name);
  std::filesystem::path FontPath(const std::string& name) const;  // "fonts/NAME.ttf|.otf"
  std::filesystem::path SoundPath(const std::string& name) const; // "sounds/NAME.wav|.ogg"

  static std::optional<std::string> ReadFile(const std::filesystem::path& p);
  static bool WriteFile(const std::filesystem::path& p, const std::string& contents);

 private:
  void LoadSpriteBorders();
  std::filesystem::path assets_, data_, resources_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
  std::map<std::string, std::vector<float>> borders_;
  bool bordersLoaded_ = false;
};

}  // namespace engine
