// The app: owns the object trees, the clock, the delayed calls and routines,
// input, audio, resources and scenes, and advances them one frame at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/routine.h"

namespace engine {

inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;

// Uniform random integers; seedable so that every draw can be reproduced.
class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed), seeded_(true) {}
  Random();
  // 0 <= result < bound (bound > 0).
  int Range(int bound);
  // A fresh generator: seeded from the clock, or from this source when the
  // app runs with a fixed seed.
  std::mt19937 NewGenerator();
  bool seeded() const { return seeded_; }

 private:
  std::mt19937_64 engine_;
  bool seeded_ = false;
};

class App {
 public:
  using SceneBuilder = std::function<void(App&, Object& root)>;

  App(std::unique_ptr<Platform> platform, Resources resources, std::optional<uint64_t> seed = std::nullopt);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The app whose frame is running (there is one per process at a time).
  static App* Current();

  // Advances one frame by dt seconds.
  void Tick(float dt);

  // Time.
  int64_t nowMicros() const { return now_; }
  double time() const { return now_ / 1e6; }
  uint64_t frameCount() const { return frame_; }

  // Scenes.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  // Takes effect at the end of the frame (at once when no frame runs).
  void LoadScene(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  Object& sceneRoot() { return *sceneRoot_; }
  Object& persistentRoot() { return *persistentRoot_; }
  // Moves a top-level object of the scene under the surviving root.
  void DontDestroyOnLoad(Object& o);

  // Finds the first component of a type in the scene, then among the
  // surviving objects (active objects only unless asked).
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) {
    for (Object* root : {sceneRoot_.get(), persistentRoot_.get()})
      if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  Input& input() { return input_; }
  Audio& audio() { return *audio_; }
  Resources& resources() { return resources_; }
  Platform& platform() { return *platform_; }
  Random& random() { return random_; }

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void OpenURL(const std::string& url) { platform_->OpenURL(url); }
  void Log(const std::string& line) { platform_->LogLine(line); }

  // The object under a canvas point that takes pointer input, or null.
  Object* RaycastAt(Vec2 canvasPoint) const;
  // Lays out grids and lists (done every frame before drawing and input).
  void RunLayout();

  // Delayed calls and routines (used through Component).
  void AddInvoke(Component* owner, const std::string& name, int64_t dueMicros, std::function<void()> fn);
  void CancelInvokes(Component* owner, const std::string* name);
  bool HasInvoke(const Component* owner, const std::string& name) const;
  uint64_t AddRoutine(Component* owner, Routine routine);
  void StopRoutine(uint64_t id);
  void StopRoutinesOf(Component* owner);
  void StopRoutinesIn(Object* subtree);

  // Used by awaiters.
  void SuspendCurrentRoutineUntil(int64_t dueMicros, std::coroutine_handle<> h);

  // Component lifecycle bookkeeping (used by Object).
  void ComponentAttached(Component* c);
  void ObjectActivated(Object* o);
  void ObjectDeactivated(Object* o);
  void RequestDestroy(Object* o);
  bool building() const { return building_; }

 private:
  struct InvokeEntry {
    Component* owner;
    std::string name;
    int64_t due;
    uint64_t seq;
    std::function<void()> fn;
  };
  struct RoutineTask {
    uint64_t id;
    Component* owner;
    Routine root;
    std::coroutine_handle<> resumePoint;
    int64_t due = 0;
    bool waiting = false;
    bool cancelled = false;  // stopped or finished; freed when not running
  };

  void DispatchInput();
  void RunUpdates(float dt);
  void RunTimers();
  void RunAnimations(float dt);
  void FinishFrame();
  void BuildScene(const std::string& name);
  void AwakeTree(Object& root);
  void DestroyNow(Object* o);
  void ResumeTask(RoutineTask& t);
  void CleanupTasks();

  std::unique_ptr<Platform> platform_;
  Resources resources_;
  std::unique_ptr<Audio> audio_;
  Input input_;
  Random random_;

  std::unique_ptr<Object> sceneRoot_, persistentRoot_;
  std::map<std::string, SceneBuilder> scenes_;
  std::string sceneName_, pendingScene_;
  bool building_ = false;
  bool inFrame_ = false;

  int64_t now_ = 0;
  uint64_t frame_ = 0;
  uint64_t invokeSeq_ = 0, routineSeq_ = 0;
  std::vector<InvokeEntry> invokes_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  RoutineTask* runningTask_ = nullptr;
  std::vector<Object*> pendingDestroy_;
  std::vector<Component*> pendingAwake_;
  bool quitRequested_ = false;

  // Pointer state.
  struct PointerState {
    bool down = false;
    Vec2 pressPos, lastPos;
    Object* pressTarget = nullptr;   // the object that takes the press
    Object* dragTarget = nullptr;    // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
  };
  PointerState pointer_;
  void PointerPress(Vec2 p);
  void PointerMove(Vec2 p);
  void PointerRelease(Vec2 p);
  void PointerWheel(Vec2 p, float amount);
  void ForgetObject(Object* o);
};

}  // namespace engine
