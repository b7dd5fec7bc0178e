// Draws a frame's draw list with an SDL renderer: a window or an offscreen
// surface (screenshots without a display).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render.h"
#include "engine/resources.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class App;

class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, Resources& resources);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Draws into an output of w x h pixels, letterboxing the canvas.
  void Draw(const std::vector<DrawCmd>& cmds, int w, int h);
  // Canvas point of an output pixel (for pointer input).
  Vec2 ToCanvas(int px, int py) const;

 private:
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };
  SDL_Texture* TextureFor(const Texture& t);
  void DrawQuad(const DrawCmd& d);
  void DrawText(const DrawCmd& d);
  TTF_Font* Font(const std::string& name, int px);
  TextEntry* RenderText(const DrawCmd& d, float px);
  void SetClip(const Rect& clip);
  void Blit(SDL_Texture* tex, const Rect& src, const Rect& dstCanvas, const DrawCmd& d, float cx, float cy);
  void DropUnused();

  SDL_Renderer* r_;
  Resources& resources_;
  SDL_Texture* white_ = nullptr;
  std::unordered_map<uint64_t, SDL_Texture*> textures_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, TextEntry> texts_;
  float scale_ = 1, ox_ = 0, oy_ = 0;
  uint64_t frame_ = 0;
};

// Renders the app's current frame offscreen into a PNG of the canvas size.
bool SaveScreenshot(App& app, const std::filesystem::path& file, int width = 720, int height = 1280);

// Initialises the SDL subsystems that work without a display (fonts, images).
void InitSdlLibraries();

}  // namespace engine
