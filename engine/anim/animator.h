// Named animation states: short clips of property tracks played on an object.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/object.h"

namespace engine {

struct Keyframe {
  float time;
  float value;
};

// One animated property of the object.
enum class Property { ScaleX, ScaleY, Alpha, OffsetX, OffsetY, Rotation, ColorR, ColorG, ColorB, ColorA };

struct Track {
  Property property;
  std::vector<Keyframe> keys;  // sorted by time; linear in between
  bool easeOut = false;        // smooth the segments (ease-out)
};

// A step at a point of the clip, e.g. "make the button interactable".
struct ClipEvent {
  float time;
  std::function<void(Object&)> action;
};

struct Clip {
  float duration = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

  // Builders.
  Clip& Scale(std::vector<Keyframe> keys, bool easeOut = false);
  Clip& ScaleX(std::vector<Keyframe> keys, bool easeOut = false);
  Clip& AlphaTrack(std::vector<Keyframe> keys);
  Clip& OffsetX(std::vector<Keyframe> keys);
  Clip& OffsetY(std::vector<Keyframe> keys);
  Clip& Rotation(std::vector<Keyframe> keys);
  Clip& Tint(std::vector<std::pair<float, Color>> keys);  // the object's graphic colour
  Clip& At(float time, std::function<void(Object&)> action);
};

// The standard clips every layout may rely on: "fade-in", "fade-out",
// "shrink", "enlarge", "enlarge-horizontal", "not-visible", "visible",
// "stamp", "rotate-shake", "go-transparent", "transparent", "reset", ...
const std::map<std::string, Clip>& StandardClips();

class Animator : public Behaviour<Animator, Component> {
 public:
  // Plays a state. Playing the current state again continues it, unless
  // restartFromFirstFrame is set.
  void Play(const std::string& state, bool restartFromFirstFrame = false);
  const std::string& CurrentState() const { return current_; }
  bool IsPlaying() const { return playing_; }
  // Every state played, in order (for tests and bug reports).
  const std::vector<std::string>& playLog() const { return log_; }

  // A state of this object only (overrides a standard clip of that name).
  void AddState(const std::string& name, Clip clip);
  bool HasState(const std::string& name) const;

  void Advance(float dt);
  void Awake() override;
  // The graphic's colour when the animator woke; "reset" brings it back.
  void CaptureBaseColor();
  void RestoreBaseColor();

 private:
  const Clip* Lookup(const std::string& name) const;
  void Apply(const Clip& clip, float t);
  void FireEvents(const Clip& clip, float from, float to);

  std::map<std::string, std::shared_ptr<Clip>> own_;
  std::string current_;
  float time_ = 0;
  bool playing_ = false;
  Vec2 basePosition_{0, 0};
  bool offsetActive_ = false;
  Color baseColor_ = Color::White();
  bool baseCaptured_ = false;
  std::vector<std::string> log_;
};

}  // namespace engine
