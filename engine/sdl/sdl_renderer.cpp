/*
 * Turns canvas draw commands into SDL render calls. Draw first fits the canvas into the output and
 * stores the scale and offsets, then sends each command through SetClip and on to DrawText or
 * DrawQuad, which both end in Blit. The canvas has y pointing up and SDL has y pointing down, so
 * the conversions flip it. Uploaded textures, opened fonts and finished text images are cached
 * between frames, and a frame counter ages the text images. SaveScreenshot runs the same path on a
 * memory surface.
 */
#include "engine/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/widgets.h"

namespace engine {

void InitSdlLibraries() {
  static bool done = false;
  if (done) return;
  done = true;
  SDL_SetMainReady();
  if (TTF_WasInit() == 0) TTF_Init();
  IMG_Init(IMG_INIT_PNG);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Resources& resources) : r_(renderer), resources_(resources) {
  InitSdlLibraries();
  // One white pixel, stretched over the rect and coloured by Blit, draws the quads that have
  // neither texture nor sprite.
  white_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  uint32_t px = 0xFFFFFFFF;
  SDL_UpdateTexture(white_, nullptr, &px, 4);
  SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
}

// The cached textures belong to r_, so this object must go before its owner destroys the SDL
// renderer.
SdlRenderer::~SdlRenderer() {
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
  for (auto& [k, e] : texts_) SDL_DestroyTexture(e.texture);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  if (white_) SDL_DestroyTexture(white_);
}

// Inverts the mapping of the latest Draw, so it follows a resize only after the next frame is
// drawn. With scale_ 0.5 and ox_ 10, pixel 110 becomes canvas x 200. Points in the letterbox bars
// give coordinates outside the canvas; they are not clamped.
Vec2 SdlRenderer::ToCanvas(int px, int py) const {
  return {(px - ox_) / scale_, kCanvasHeight - (py - oy_) / scale_};
}

// Uploads a texture's pixels on first use and then finds it by id, so later changes to the pixels
// under the same id are not picked up. Rows must be tightly packed with 4 bytes per pixel. A
// failed creation is not stored and is tried again at the next draw.
SDL_Texture* SdlRenderer::TextureFor(const Texture& t) {
  if (auto it = textures_.find(t.id()); it != textures_.end()) return it->second;
  SDL_Texture* tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, t.pixels().data(), t.width() * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  textures_[t.id()] = tex;
  return tex;
}

void SdlRenderer::Draw(const std::vector<DrawCmd>& cmds, int w, int h) {
  ++frame_;
  // Frees the GPU copies of textures released since the last call; ids without an upload here are
  // skipped.
  for (uint64_t id : Texture::TakeReleased())
    if (auto it = textures_.find(id); it != textures_.end()) {
      SDL_DestroyTexture(it->second);
      textures_.erase(it);
    }
  // The smaller ratio keeps the whole canvas visible. With ratios 0.75 across and 0.5 down, the
  // scale is 0.5 and each side bar is an eighth of kCanvasWidth in pixels.
  scale_ = std::min(w / kCanvasWidth, h / kCanvasHeight);
  ox_ = (w - kCanvasWidth * scale_) / 2;
  oy_ = (h - kCanvasHeight * scale_) / 2;
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0x0A, 0x2A, 0x5E, 255);
  SDL_RenderClear(r_);
  for (const DrawCmd& d : cmds) {
    // Cutting the clip to the canvas keeps commands from painting over the bars.
    SetClip(d.clip.Intersect({0, 0, kCanvasWidth, kCanvasHeight}));
    if (d.kind == DrawCmd::Kind::Text)
      DrawText(d);
    else
      DrawQuad(d);
  }
  SDL_RenderSetClipRect(r_, nullptr);
  DropUnused();
}

void SdlRenderer::SetClip(const Rect& c) {
  // SDL wants the top edge, which is c.y + c.h on the canvas. The position rounds down and the
  // size up, so a width of 10.4 pixels clips to 11.
  SDL_Rect rc{int(std::floor(ox_ + c.x * scale_)), int(std::floor(oy_ + (kCanvasHeight - c.y - c.h) * scale_)),
              int(std::ceil(c.w * scale_)), int(std::ceil(c.h * scale_))};
  SDL_RenderSetClipRect(r_, &rc);
}

// Copies `src` (texture pixels) into a canvas rect, rotated around the
// canvas point (cx, cy).
void SdlRenderer::Blit(SDL_Texture* tex, const Rect& src, const Rect& dst, const DrawCmd& d, float cx, float cy) {
  // Nine-slice pieces with no border on a side have zero size and end here.
  if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
  auto clamp255 = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  // Colour and alpha modulation stay set on a texture, and one cached texture serves many
  // commands, so both are set again before each copy.
  SDL_SetTextureColorMod(tex, clamp255(d.color.r), clamp255(d.color.g), clamp255(d.color.b));
  SDL_SetTextureAlphaMod(tex, clamp255(d.color.a));
  SDL_Rect s{int(src.x), int(src.y), int(src.w), int(src.h)};
  SDL_FRect o{ox_ + dst.x * scale_, oy_ + (kCanvasHeight - dst.y - dst.h) * scale_, dst.w * scale_, dst.h * scale_};
  if (d.rotation == 0) {
    SDL_RenderCopyF(r_, tex, &s, &o);
  } else {
    // SDL measures the pivot from the destination's top-left corner. Passing one canvas point for
    // all nine slices makes them turn as a single image. SDL turns clockwise for positive angles,
    // hence the negated rotation.
    SDL_FPoint center{ox_ + cx * scale_ - o.x, oy_ + (kCanvasHeight - cy) * scale_ - o.y};
    SDL_RenderCopyExF(r_, tex, &s, &o, -d.rotation, &center, SDL_FLIP_NONE);
  }
}

void SdlRenderer::DrawQuad(const DrawCmd& d) {
  // Taken from the full rect before aspect or fill changes dst, so a partly filled bar still
  // rotates around the middle of its whole rect.
  Vec2 c = d.rect.Center();
  SDL_Texture* tex = white_;
  int tw = 1, th = 1;
  // A whole texture wins over a sprite when both are set, and also turns off nine-slicing below.
  const Texture* source = d.texture ? d.texture : (d.sprite ? d.sprite->texture.get() : nullptr);
  if (source) {
    tex = TextureFor(*source);
    if (!tex) return;
    tw = source->width();
    th = source->height();
  }
  Rect dst = d.rect;
  if (d.preserveAspect && tw > 0 && th > 0) {
    // A 200x100 picture in a 300x300 rect gets s = min(1.5, 3) = 1.5 and is drawn 300x150,
    // centred.
    float s = std::min(dst.w / tw, dst.h / th);
    float w = tw * s, h = th * s;
    dst = {c.x - w / 2, c.y - h / 2, w, h};
  }
  if (d.sprite && d.sprite->sliced() && !d.texture) {
    // Nine-slice: corners keep their size, edges and centre stretch.
    float l = d.sprite->border[0], b = d.sprite->border[1], r = d.sprite->border[2], t = d.sprite->border[3];
    // Shrinks the borders when the rect can't hold them: two borders of 20 in a width of 30 give k
    // 0.75 and corners of 15. The inner max avoids dividing by zero when there are no borders.
    float k = std::min({1.0f, dst.w / std::max(1.0f, l + r), dst.h / std::max(1.0f, b + t)});
    float L = l * k, B = b * k, R = r * k, T = t * k;
    float sx[4] = {0, l, tw - r, float(tw)};
    float sy[4] = {0, t, th - b, float(th)};  // texture rows, top first
    float dx[4] = {dst.x, dst.x + L, dst.x + dst.w - R, dst.x + dst.w};
    float dy[4] = {dst.y + dst.h, dst.y + dst.h - T, dst.y + B, dst.y};  // canvas, top first
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
        // dy falls from top to bottom, so the lower edge of a row is dy[row + 1].
        Rect out{dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1]};
        Blit(tex, src, out, d, c.x, c.y);
      }
    return;
  }
  Rect src{0, 0, float(tw), float(th)};
  // Source and destination are cut by the same fraction, so the picture is revealed from the left
  // instead of being squeezed.
  if (d.fillAmount < 1) {
    float f = std::clamp(d.fillAmount, 0.0f, 1.0f);
    src.w = tw * f;
    dst.w *= f;
  }
  Blit(tex, src, dst, d, c.x, c.y);
}

// Fonts are cached by requested name and pixel size, even when the "text" font stands in. A null
// result is cached too, so a missing font warns once per size instead of in every frame.
TTF_Font* SdlRenderer::Font(const std::string& name, int px) {
  auto key = std::make_pair(name, px);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  auto path = resources_.FontPath(name);
  if (path.empty()) path = resources_.FontPath("text");
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.string().c_str(), px);
  if (!f) LogWarning("cannot open font \"" + name + "\"");
  fonts_[key] = f;
  return f;
}

namespace {

struct Piece {
  std::string text;
  Color color;
};
// A word holds several pieces because a colour tag may change the colour in its middle.
struct Word {
  std::vector<Piece> pieces;
  bool lineBreakBefore = false;
};

// Splits rich text into words of coloured pieces.
std::vector<Word> ParseWords(const std::string& s, Color base) {
  std::vector<Word> words;
  // The base colour at the bottom is never popped, so stack.back() is valid even after surplus
  // closing tags.
  std::vector<Color> stack{base};
  Word cur;
  std::string run;
  bool pendingBreak = false;
  // Must run before the stack changes, since the gathered letters take the colour that is on top
  // now.
  auto flushRun = [&] {
    if (!run.empty()) cur.pieces.push_back({run, stack.back()});
    run.clear();
  };
  // Does nothing for an empty word, so repeated spaces collapse into one gap and a pending break
  // waits for the next real word.
  auto flushWord = [&] {
    flushRun();
    if (!cur.pieces.empty()) {
      cur.lineBreakBefore = pendingBreak;
      pendingBreak = false;
      words.push_back(std::move(cur));
    }
    cur = {};
  };
  for (size_t i = 0; i < s.size();) {
    if (s.compare(i, 7, "<color=") == 0) {
      size_t end = s.find('>', i);
      // Without a closing '>' the tag falls through and is shown as ordinary text.
      if (end != std::string::npos) {
        flushRun();
        std::string v = s.substr(i + 7, end - i - 7);
        v.erase(std::remove_if(v.begin(), v.end(), [](char q) { return q == '"' || q == '\''; }), v.end());
        // An unreadable colour pushes the current one again, which keeps the closing tag balanced.
        Color c = Color::Parse(v).value_or(stack.back());
        c.a *= base.a;
        stack.push_back(c);
        i = end + 1;
        continue;
      }
    }
    if (s.compare(i, 8, "</color>") == 0) {
      flushRun();
      if (stack.size() > 1) stack.pop_back();
      i += 8;
      continue;
    }
    char ch = s[i++];
    if (ch == ' ') {
      flushWord();
    } else if (ch == '\n') {
      flushWord();
      // In "a\n\nb" the second newline finds the first still pending and adds an empty word,
      // giving three lines.
      if (pendingBreak) words.push_back({{{"", base}}, true});  // an empty line
      pendingBreak = true;
    } else {
      run += ch;
    }
  }
  flushWord();
  if (pendingBreak) words.push_back({{{"", base}}, true});
  return words;
}

}  // namespace

// Lays out and rasterises a text, or returns the cached image; null when the font, surface or
// texture can't be made. The pointer stays valid until DropUnused erases the entry.
SdlRenderer::TextEntry* SdlRenderer::RenderText(const DrawCmd& d, float px) {
  std::string key = d.text;
  // Whatever changes the layout or the pixels must be part of the key, or a stale image would be
  // shown. Opacity is left out because DrawText applies it, so a fading text reuses one image.
  key += '\x01' + d.font + '\x01' + std::to_string(int(px * 10)) + '\x01' + std::to_string(int(d.rect.w * scale_)) +
         '\x01' + std::to_string(int(d.rect.h * scale_)) + '\x01' + std::to_string(d.align) + (d.wrap ? "w" : "n") +
         d.color.WithAlpha(1).ToHex() + std::to_string(int(d.minFontSize * 10)) + std::to_string(d.lineSpacing);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  float maxW = d.rect.w * scale_, maxH = d.rect.h * scale_;
  auto words = ParseWords(d.text, d.color.WithAlpha(1));
  int size = std::max(1, int(std::lround(px)));
  // With no minimum size the lower limit equals the start size, and the loop below runs once.
  int minSize = d.minFontSize > 0 ? std::max(1, int(std::lround(d.minFontSize * scale_))) : size;
  struct Line {
    std::vector<std::pair<const Word*, int>> words;  // word and its width
    int width = 0;
  };
  std::vector<Line> lines;
  TTF_Font* font = nullptr;
  int lineSkip = 0;
  for (;;) {
    font = Font(d.font, size);
    if (!font) return nullptr;
    int spaceW = 0, hh = 0;
    TTF_SizeUTF8(font, " ", &spaceW, &hh);
    lineSkip = int(TTF_FontLineSkip(font) * d.lineSpacing);
    // Each smaller size changes the word widths, so the lines are built afresh.
    lines.assign(1, {});
    int widest = 0;
    for (const Word& w : words) {
      int ww = 0;
      for (auto& p : w.pieces) {
        int pw = 0;
        if (!p.text.empty()) TTF_SizeUTF8(font, p.text.c_str(), &pw, &hh);
        ww += pw;
      }
      widest = std::max(widest, ww);
      Line& line = lines.back();
      // A break before the very first word is ignored, so "\nabc" takes one line.
      bool breakHere = w.lineBreakBefore && !(lines.size() == 1 && line.words.empty() && &w == &words.front());
      if (breakHere || (d.wrap && !line.words.empty() && line.width + spaceW + ww > maxW)) lines.push_back({});
      Line& target = lines.back();
      if (!target.words.empty()) target.width += spaceW;
      target.words.push_back({&w, ww});
      target.width += ww;
    }
    int blockH = int(lines.size()) * lineSkip;
    bool fits = blockH <= maxH + 1 && widest <= maxW + 1;
    if (fits || size <= minSize) break;
    // From 30 with a minimum of 25 the sizes tried are 30, 28, 26 and 25.
    size = std::max(minSize, size - 2);
  }
  int blockW = 1;
  for (auto& l : lines) blockW = std::max(blockW, l.width);
  int blockH = std::max(1, int(lines.size()) * lineSkip);
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, blockW, blockH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surf) return nullptr;
  SDL_FillRect(surf, nullptr, 0);
  int spaceW = 0, hh = 0;
  TTF_SizeUTF8(font, " ", &spaceW, &hh);
  int hAlign = d.align % 3;  // 0 left, 1 centre, 2 right
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    int x = hAlign == 0 ? 0 : hAlign == 1 ? (blockW - line.width) / 2 : blockW - line.width;
    int y = int(li) * lineSkip;
    for (size_t wi = 0; wi < line.words.size(); ++wi) {
      if (wi > 0) x += spaceW;
      for (auto& p : line.words[wi].first->pieces) {
        if (p.text.empty()) continue;
        SDL_Color col{Uint8(p.color.r * 255), Uint8(p.color.g * 255), Uint8(p.color.b * 255), 255};
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, p.text.c_str(), col);
        if (!s) continue;
        // Copies the glyph's alpha as it is; blending onto the transparent surface would darken
        // the soft edges.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, y, s->w, s->h};
        SDL_BlitSurface(s, nullptr, surf, &at);
        x += s->w;
        SDL_FreeSurface(s);
      }
    }
  }
  TextEntry e;
  e.texture = SDL_CreateTextureFromSurface(r_, surf);
  e.w = blockW;
  e.h = blockH;
  e.lastUsed = frame_;
  SDL_FreeSurface(surf);
  if (!e.texture) return nullptr;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  auto [it, _] = texts_.emplace(key, e);
  return &it->second;
}

void SdlRenderer::DrawText(const DrawCmd& d) {
  TextEntry* e = RenderText(d, d.fontSize * scale_);
  if (!e) return;
  // Back to canvas units, so that Blit's scaling restores the rendered pixel size.
  float w = e->w / scale_, h = e->h / scale_;
  // Align 5 gives column 2 and row 1: right, middle.
  int hAlign = d.align % 3, vAlign = d.align / 3;  // rows: top, middle, bottom
  float x = hAlign == 0 ? d.rect.x : hAlign == 1 ? d.rect.x + (d.rect.w - w) / 2 : d.rect.x + d.rect.w - w;
  float top = d.rect.y + d.rect.h;
  float y = vAlign == 0 ? top - h : vAlign == 1 ? d.rect.y + (d.rect.h - h) / 2 : d.rect.y;
  DrawCmd tinted = d;
  // The colours are already in the image, so only the alpha is passed on.
  tinted.color = Color(1, 1, 1, d.color.a);
  Vec2 c = d.rect.Center();
  Blit(e->texture, {0, 0, float(e->w), float(e->h)}, {x, y, w, h}, tinted, c.x, c.y);
}

// Sweeps every 120th frame. A text last drawn in frame 119 goes at frame 240, while one drawn in
// frame 120 stays until 360.
void SdlRenderer::DropUnused() {
  if (frame_ % 120 != 0) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > 120) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

bool SaveScreenshot(App& app, const std::filesystem::path& file, int width, int height) {
  InitSdlLibraries();
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surf) return false;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
  bool ok = false;
  if (r) {
    {
      // The inner scope destroys the renderer's textures before SDL_DestroyRenderer runs.
      SdlRenderer renderer(r, app.resources());
      renderer.Draw(BuildDrawList(app), width, height);
      // Flushes queued drawing into the surface before it is saved.
      SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    ok = IMG_SavePNG(surf, file.string().c_str()) == 0;
  }
  SDL_FreeSurface(surf);
  return ok;
}

}  // namespace engine
