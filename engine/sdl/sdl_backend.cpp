/*
 * Runs the app on SDL: sound through SDL_mixer, and a window loop that feeds input in and draws
 * the result. Each pass of RunWindow queues the waiting events, ticks the app, calls the
 * afterFrame hook and builds the draw list, which is drawn only when it changed or a window event
 * asked for it. If the mixer cannot open, audio calls go to a silent backend instead.
 */
#include "engine/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdio>

#include "engine/app.h"
#include "engine/render.h"
#include "engine/sdl/sdl_renderer.h"

namespace engine {

// ---- Audio ------------------------------------------------------------------

SdlAudio::SdlAudio() {
  // Either failure returns before open_ is set, and the other methods check that flag before
  // touching the mixer.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
  Mix_AllocateChannels(32);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Playback stops on every channel (-1) before the chunks are freed, and all sounds are freed
  // while the mixer is still open.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (void* c : chunks_) Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
  if (music_) Mix_FreeMusic(static_cast<Mix_Music*>(music_));
  Mix_CloseAudio();
}

int SdlAudio::LoadClip(const std::string&, const std::string& path) {
  if (!open_ || path.empty()) return -1;
  Mix_Chunk* c = Mix_LoadWAV(path.c_str());
  if (!c) return -1;
  chunks_.push_back(c);
  // The handle is an index into chunks_. Nothing is removed before destruction, so handles stay
  // valid.
  return int(chunks_.size()) - 1;
}

void SdlAudio::PlayClip(int clip, int channel, float volume) {
  if (!open_ || clip < 0 || clip >= int(chunks_.size())) return;
  // Passing -1 only asks for the current count. Channel 32 with 32 allocated grows the pool to 40,
  // so the next few new channels need no further growth.
  if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 8);
  // Mixer volumes are whole numbers up to 128: 0.5 becomes 64, and 0.7 is cut down to 89.
  Mix_Volume(channel, int(volume * MIX_MAX_VOLUME));
  Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(chunks_[size_t(clip)]), 0);
}

void SdlAudio::SetChannelVolume(int channel, float volume) {
  if (!open_) return;
  // Grown here as well, since a volume set on a channel that does not exist yet would be lost.
  if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 8);
  Mix_Volume(channel, int(volume * MIX_MAX_VOLUME));
}

void SdlAudio::PlayMusic(const std::string& path, float volume) {
  if (!open_) return;
  // The old track is freed before the new one loads, so a failed load leaves silence and a null
  // music_.
  if (music_) Mix_FreeMusic(static_cast<Mix_Music*>(music_));
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) return;
  Mix_VolumeMusic(int(volume * MIX_MAX_VOLUME));
  // The -1 loops the track without end.
  Mix_PlayMusic(static_cast<Mix_Music*>(music_), -1);
}

void SdlAudio::SetMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(int(volume * MIX_MAX_VOLUME));
}

// ---- Platform ---------------------------------------------------------------

SdlPlatform::SdlPlatform() : sdlAudio_(std::make_unique<SdlAudio>()) {}

AudioBackend& SdlPlatform::audio() {
  if (sdlAudio_->available()) return *sdlAudio_;
  return silent_;
}

void SdlPlatform::OpenURL(const std::string& url) {
  LogLine("opening " + url);
  SDL_OpenURL(url.c_str());
}

void SdlPlatform::LogLine(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// ---- Window loop ------------------------------------------------------------

namespace {
Key TranslateKey(SDL_Keycode k) {
  // SDL reports Android's back button as SDLK_AC_BACK, so it acts as Escape.
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return Key::Escape;
  if (k == SDLK_BACKSPACE) return Key::Backspace;
  if (k == SDLK_RETURN) return Key::Return;
  if (k == SDLK_SPACE) return Key::Space;
  // Relies on Key listing its letters consecutively, as SDL does: c is 2 past a and becomes Key::A
  // + 2. The digits below work the same way.
  if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Num0) + (k - SDLK_0));
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return Key(int(Key::Num1) + (k - SDLK_KP_1));
  return Key::None;
}
}  // namespace

// Blocks until the window is closed or the app asks to quit, then returns 0; returns 1 if the
// window or renderer cannot be made. afterFrame may be empty.
int RunWindow(App& app, const WindowOptions& options, std::function<void()> afterFrame) {
  InitSdlLibraries();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  // Linear filtering applies to textures created after the hint is set, so it comes before any
  // renderer exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Without this SDL would also send mouse events for touches, and each tap would be queued twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_Window* window = SDL_CreateWindow("Marrowlark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                        options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(window, 270, 480);
  SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // With no flags SDL may choose any driver, including software, when an accelerated one with
  // vsync is not available.
  if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, 0);
  if (!sdlRenderer) {
    std::fprintf(stderr, "cannot create a renderer: %s\n", SDL_GetError());
    SDL_DestroyWindow(window);
    return 1;
  }
  {
    // The enclosing block ends this object's life before the SDL renderer it draws with is
    // destroyed.
    SdlRenderer renderer(sdlRenderer, app.resources());
    std::vector<DrawCmd> last;
    bool forceRedraw = true;
    Uint64 prev = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    bool running = true;
    SDL_FingerID primaryFinger = -1;
    while (running && !app.quitRequested()) {
      int outW = 0, outH = 0;
      SDL_GetRendererOutputSize(sdlRenderer, &outW, &outH);
      int winW = 0, winH = 0;
      SDL_GetWindowSize(window, &winW, &winH);
      // Mouse positions come in window units but the output is in pixels: a 540-wide window with
      // 1080 pixels gives 2, so x 100 becomes 200.
      float dpi = winW > 0 ? float(outW) / float(winW) : 1;
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        switch (e.type) {
          case SDL_QUIT: running = false; break;
          // The window's contents may be stale after a resize or exposure even though the draw
          // list is unchanged.
          case SDL_WINDOWEVENT: forceRedraw = true; break;
          case SDL_KEYDOWN:
            // A held key is queued once, not at the keyboard's repeat rate.
            if (!e.key.repeat)
              if (Key k = TranslateKey(e.key.keysym.sym); k != Key::None) app.input().QueueKey(k);
            break;
          case SDL_MOUSEBUTTONDOWN:
          case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
              app.input().QueuePointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Press : PointerEvent::Release,
                                        renderer.ToCanvas(int(e.button.x * dpi), int(e.button.y * dpi))});
            break;
          case SDL_MOUSEMOTION:
            app.input().QueuePointer({PointerEvent::Move, renderer.ToCanvas(int(e.motion.x * dpi), int(e.motion.y * dpi))});
            break;
          case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // The wheel position is asked for separately and scaled like the other mouse
            // positions.
            SDL_GetMouseState(&mx, &my);
            app.input().QueuePointer(
                {PointerEvent::Wheel, renderer.ToCanvas(int(mx * dpi), int(my * dpi)), 0, float(e.wheel.y)});
            break;
          }
          case SDL_FINGERDOWN:
          case SDL_FINGERUP:
          case SDL_FINGERMOTION: {
            auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Press
                        : e.type == SDL_FINGERUP ? PointerEvent::Release
                                                 : PointerEvent::Move;
            // The first finger down is the pointer; others are extra touches.
            if (e.type == SDL_FINGERDOWN && primaryFinger < 0) primaryFinger = e.tfinger.fingerId;
            // If A lands first and then B, A is 0 and B is 1. When A lifts, B stays 1, and the
            // next finger to land becomes the pointer.
            int id = e.tfinger.fingerId == primaryFinger ? 0 : 1;
            // Finger positions are fractions of the window, so they scale by the output size
            // without dpi.
            app.input().QueuePointer({kind, renderer.ToCanvas(int(e.tfinger.x * outW), int(e.tfinger.y * outH)), id});
            // Cleared only after the release has been queued with id 0.
            if (e.type == SDL_FINGERUP && id == 0) primaryFinger = -1;
            break;
          }
          default: break;
        }
      }
      Uint64 nowCounter = SDL_GetPerformanceCounter();
      float dt = float((nowCounter - prev) / freq);
      prev = nowCounter;
      // After a 2 second stall the app advances by only 0.1; the rest is dropped, since prev has
      // already moved on.
      app.Tick(std::min(dt, 0.1f));
      // Runs before the draw list is built, so its changes show in the same frame.
      if (afterFrame) afterFrame();
      auto cmds = BuildDrawList(app);
      if (forceRedraw || cmds != last) {
        renderer.Draw(cmds, outW, outH);
        SDL_RenderPresent(sdlRenderer);
        last = std::move(cmds);
        forceRedraw = false;
      } else {
        // Without a present there is no vsync wait, and the loop would otherwise spin at full
        // speed.
        SDL_Delay(8);  // nothing moved: nothing to draw
      }
    }
  }
  SDL_DestroyRenderer(sdlRenderer);
  SDL_DestroyWindow(window);
  return 0;
}

}  // namespace engine

namespace engine {
// Returns the per-user folder SDL picks for the app, or an empty string on failure. SDL allocates
// the path, so it is copied and then released with SDL_free.
std::string DefaultDataDir(const std::string& appName) {
  char* p = SDL_GetPrefPath("", appName.c_str());
  if (!p) return {};
  std::string s(p);
  SDL_free(p);
  return s;
}
}  // namespace engine
