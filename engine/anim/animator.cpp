/*
 * Plays named clips on an object by sampling keyframe tracks and writing the values straight into
 * its rect, alpha and graphic colour. Play looks a name up, shows the first frame at once and
 * records the state; Advance then moves the clock and applies later frames until the clip ends or
 * loops. Clips come from the animator's own states first and from a shared standard set second.
 * Position tracks are offsets from a remembered base position, which must outlive a single clip so
 * that one can slide an object away and another bring it back.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/widgets.h"

namespace engine {

// ---- Clip builders ----------------------------------------------------------

Clip& Clip::Scale(std::vector<Keyframe> keys, bool easeOut) {
  // The keys are copied for X and moved only for Y; moving them first would leave the second track
  // empty.
  tracks.push_back({Property::ScaleX, keys, easeOut});
  tracks.push_back({Property::ScaleY, std::move(keys), easeOut});
  return *this;
}
Clip& Clip::ScaleX(std::vector<Keyframe> keys, bool easeOut) {
  tracks.push_back({Property::ScaleX, std::move(keys), easeOut});
  return *this;
}
Clip& Clip::AlphaTrack(std::vector<Keyframe> keys) {
  tracks.push_back({Property::Alpha, std::move(keys), false});
  return *this;
}
// Offset tracks always ease out, whereas alpha, rotation and tint tracks run linearly.
Clip& Clip::OffsetX(std::vector<Keyframe> keys) {
  tracks.push_back({Property::OffsetX, std::move(keys), true});
  return *this;
}
Clip& Clip::OffsetY(std::vector<Keyframe> keys) {
  tracks.push_back({Property::OffsetY, std::move(keys), true});
  return *this;
}
Clip& Clip::Rotation(std::vector<Keyframe> keys) {
  tracks.push_back({Property::Rotation, std::move(keys), false});
  return *this;
}
Clip& Clip::Tint(std::vector<std::pair<float, Color>> keys) {
  // Splits each colour key into four channel tracks with the same times, because a track carries a
  // single number.
  Track r{Property::ColorR, {}, false}, g{Property::ColorG, {}, false}, b{Property::ColorB, {}, false},
      a{Property::ColorA, {}, false};
  for (auto& [t, c] : keys) {
    r.keys.push_back({t, c.r});
    g.keys.push_back({t, c.g});
    b.keys.push_back({t, c.b});
    a.keys.push_back({t, c.a});
  }
  tracks.insert(tracks.end(), {r, g, b, a});
  return *this;
}
Clip& Clip::At(float time, std::function<void(Object&)> action) {
  events.push_back({time, std::move(action)});
  return *this;
}

namespace {

// A duration of 0 makes a pose: Play applies it once and Advance has nothing to do.
Clip Make(float duration) {
  Clip c;
  c.duration = duration;
  return c;
}

// Undoes scale, rotation, alpha and tint, but leaves the position alone.
void RestoreLook(Object& o) {
  o.rect.localScale = {1, 1};
  o.rect.rotation = 0;
  o.alpha = 1;
  if (auto* a = o.GetComponent<Animator>()) a->RestoreBaseColor();
}

std::map<std::string, Clip> BuildStandardClips() {
  const Color correct = Color::Hex(0x00897B), wrong = Color::Hex(0xEE4A61);
  std::map<std::string, Clip> m;
  // Grows past full size to 1.08 at 0.17 s and then settles back to 1.
  auto enlarge = [] { return Make(0.25f).Scale({{0, 0}, {0.17f, 1.08f}, {0.25f, 1}}, true); };
  auto shrink = [] { return Make(0.2f).Scale({{0, 1}, {0.2f, 0}}); };
  auto fadeIn = [] { return Make(0.25f).AlphaTrack({{0, 0}, {0.25f, 1}}); };
  auto fadeOut = [] { return Make(0.25f).AlphaTrack({{0, 1}, {0.25f, 0}}); };
  auto atOnceScale = [](float s) { return Make(0).Scale({{0, s}}); };
  auto slide = [](float from, float to, float a0, float a1) {
    return Make(0.3f).OffsetX({{0, from}, {0.3f, to}}).AlphaTrack({{0, a0}, {0.3f, a1}});
  };

  m["enlarge"] = enlarge();
  m["shrink"] = shrink();
  m["enlarge-horizontal"] = Make(0.25f).ScaleX({{0, 0}, {0.17f, 1.08f}, {0.25f, 1}}, true);
  // A clip changes only the properties it has tracks for. Without this track, an object hidden by
  // "shrink" would keep a height of 0 and stay invisible.
  m["enlarge-horizontal"].tracks.push_back({Property::ScaleY, {{0, 1}}, false});  // full height at once
  m["fade-in"] = fadeIn();
  m["fade-out"] = fadeOut();
  m["not-visible"] = atOnceScale(0);
  m["visible"] = atOnceScale(1);
  m["stamp"] = Make(0.3f).Scale({{0, 1.6f}, {0.3f, 1}}, true).AlphaTrack({{0, 0}, {0.3f, 1}});
  m["rotate-shake"] =
      Make(0.5f).Rotation({{0, 0}, {0.083f, 8}, {0.167f, -8}, {0.25f, 8}, {0.333f, -8}, {0.417f, 8}, {0.5f, 0}});
  m["go-transparent"] = Make(0.25f).AlphaTrack({{0, 1}, {0.25f, 0.35f}});
  m["transparent"] = Make(0).AlphaTrack({{0, 0.35f}});
  // Restoring the base colour depends on the object, which keyframes cannot express, so this pose
  // uses an event that fires as soon as Play is called.
  m["reset"] = Make(0).At(0, RestoreLook);
  m["set-correct"] = Make(0).Tint({{0, correct}});
  m["mark-correct"] = Make(0.2f).Tint({{0, Color::White()}, {0.2f, correct}});
  m["mark-wrong"] = Make(0.2f).Tint({{0, Color::White()}, {0.2f, wrong}});
  m["flash-wrong"] = Make(0.4f)
                         .Tint({{0, wrong}, {0.1f, Color::White()}, {0.2f, wrong}, {0.3f, Color::White()}, {0.4f, wrong}});
  m["wrong"] = Make(0.2f).Tint({{0, Color::White()}, {0.2f, wrong}});

  // Locked, unlocked and claimed looks of reward and level items.
  m["set-locked"] = Make(0).AlphaTrack({{0, 0.45f}}).Scale({{0, 1}});
  m["set-unlocked"] = Make(0).AlphaTrack({{0, 1}}).Scale({{0, 1}});
  // The alpha track ends at 0.2 s and holds 1 for the rest of the clip, while the scale goes on
  // settling until 0.5 s.
  m["unlock"] = Make(0.5f).Scale({{0, 1}, {0.2f, 1.35f}, {0.5f, 1}}, true).AlphaTrack({{0, 0.45f}, {0.2f, 1}});
  m["set-claimed"] = Make(0).AlphaTrack({{0, 0.8f}}).Scale({{0, 1}});

  // Panels and buttons that appear and disappear.
  for (const char* prefix : {"hb", "level-button", "play", "rate-more", "shop", "settings", "popup"}) {
    m[std::string(prefix) + "-show"] = enlarge();
    m[std::string(prefix) + "-hide"] = shrink();
  }
  m["level-button-hidden"] = atOnceScale(0);
  m["category-show-left"] = slide(-720, 0, 0, 1);
  m["category-show-right"] = slide(720, 0, 0, 1);
  m["category-hide-left"] = slide(0, -720, 1, 0);
  m["category-hide-right"] = slide(0, 720, 1, 0);
  m["category-not-visible"] = Make(0).AlphaTrack({{0, 0}});
  // Ends away from the base position on purpose of its keys; "move-right" starts at the same -720
  // and leads back to 0.
  m["move-left"] = Make(0.3f).OffsetX({{0, 0}, {0.3f, -720}});
  m["move-right"] = Make(0.3f).OffsetX({{0, -720}, {0.3f, 0}});
  m["idle"] = Make(0);
  return m;
}

// Gives the track's value at a time, holding the first and last keys outside their range. Keys
// must be in ascending time order. For "enlarge" at 0.085 s, halfway to the key at 0.17, u is 0.5,
// easing turns it into 0.75, and the scale is 0.75 * 1.08 = 0.81.
float Sample(const Track& t, float time) {
  const auto& k = t.keys;
  if (k.empty()) return 0;
  if (time <= k.front().time) return k.front().value;
  if (time >= k.back().time) return k.back().value;
  for (size_t i = 1; i < k.size(); ++i)
    if (time <= k[i].time) {
      float span = k[i].time - k[i - 1].time;
      float u = span > 0 ? (time - k[i - 1].time) / span : 1;
      // Easing works on each pair of keys separately, so the motion slows down at every key and
      // not just at the end of the clip.
      if (t.easeOut) u = 1 - (1 - u) * (1 - u);
      return Lerp(k[i - 1].value, k[i].value, u);
    }
  return k.back().value;
}

}  // namespace

// Built on first use and shared by all animators; the map is never changed afterwards, so pointers
// to its clips stay valid.
const std::map<std::string, Clip>& StandardClips() {
  static const std::map<std::string, Clip> clips = BuildStandardClips();
  return clips;
}

// ---- Animator ---------------------------------------------------------------

void Animator::Awake() { CaptureBaseColor(); }

// Remembers the colour that tint clips overwrite, so that "reset" can bring it back.
void Animator::CaptureBaseColor() {
  if (auto* g = object().GetComponent<Graphic>()) baseColor_ = g->color;
  baseCaptured_ = true;
}

void Animator::RestoreBaseColor() {
  if (!baseCaptured_) return;
  if (auto* g = object().GetComponent<Graphic>()) g->color = baseColor_;
}

void Animator::AddState(const std::string& name, Clip clip) { own_[name] = std::make_shared<Clip>(std::move(clip)); }

bool Animator::HasState(const std::string& name) const { return Lookup(name) != nullptr; }

// An own state hides a standard one of the same name. The pointer to an own clip lasts only until
// AddState replaces that name.
const Clip* Animator::Lookup(const std::string& name) const {
  if (auto it = own_.find(name); it != own_.end()) return it->second.get();
  const auto& std = StandardClips();
  if (auto it = std.find(name); it != std.end()) return &it->second;
  return nullptr;
}

void Animator::Play(const std::string& state, bool restartFromFirstFrame) {
  const Clip* clip = Lookup(state);
  if (!clip) {
    LogWarning("no animation state \"" + state + "\" on \"" + object().Path() + "\"");
    return;
  }
  // This also holds once the clip has finished: playing "shrink" twice without a restart does
  // nothing the second time.
  if (state == current_ && !restartFromFirstFrame) return;
  if (!baseCaptured_) CaptureBaseColor();
  log_.push_back(state);
  current_ = state;
  time_ = 0;
  // Must be set before Apply below, which takes a zero offset on a stopped clip as the end of the
  // slide.
  playing_ = clip->duration > 0;
  bool hasOffset = std::any_of(clip->tracks.begin(), clip->tracks.end(), [](const Track& t) {
    return t.property == Property::OffsetX || t.property == Property::OffsetY;
  });
  // The base is taken only when no slide is outstanding. Otherwise "move-right" after "move-left"
  // would take the shifted place as its base, start at -1440 and end at -720 instead of at the
  // original position.
  if (hasOffset && !offsetActive_) {
    basePosition_ = object().rect.anchoredPosition;
    offsetActive_ = true;
  }
  Apply(*clip, 0);
  // The range excludes its lower end, so starting from -1 lets events at time 0 fire. They run
  // after Apply, which gives an action the last word over the first frame.
  FireEvents(*clip, -1, 0);
}

void Animator::Advance(float dt) {
  if (!playing_) return;
  // Looked up by name on each step, so a clip replaced by AddState during play takes effect on the
  // next one.
  const Clip* clip = Lookup(current_);
  if (!clip) {
    playing_ = false;
    return;
  }
  float from = time_;
  time_ += dt;
  if (clip->loop && clip->duration > 0) {
    // One long step may cover several rounds. With a duration of 0.5, a time of 0.4 and a dt of
    // 0.7, it fires the events up to 0.5, then those of one full round, and goes on at 0.1.
    // Setting from to -1 includes events at time 0 in each new round.
    while (time_ > clip->duration) {
      FireEvents(*clip, from, clip->duration);
      time_ -= clip->duration;
      from = -1;
    }
  } else if (time_ >= clip->duration) {
    // Clamping makes the final frame land exactly on the clip's end, however far dt overshoots it.
    time_ = clip->duration;
    playing_ = false;
  }
  Apply(*clip, time_);
  FireEvents(*clip, from, time_);
}

void Animator::Apply(const Clip& clip, float t) {
  Object& o = object();
  Graphic* g = nullptr;
  bool offsetTouched = false;
  Vec2 offset{0, 0};
  for (const Track& tr : clip.tracks) {
    float v = Sample(tr, t);
    switch (tr.property) {
      case Property::ScaleX: o.rect.localScale.x = v; break;
      case Property::ScaleY: o.rect.localScale.y = v; break;
      case Property::Alpha: o.alpha = v; break;
      case Property::Rotation: o.rect.rotation = v; break;
      case Property::OffsetX: offset.x = v; offsetTouched = true; break;
      case Property::OffsetY: offset.y = v; offsetTouched = true; break;
      case Property::ColorR:
      case Property::ColorG:
      case Property::ColorB:
      case Property::ColorA:
        // Looked up at the first colour track and reused for the others; an object without a
        // graphic simply skips its tint.
        if (!g) g = o.GetComponent<Graphic>();
        if (!g) break;
        if (tr.property == Property::ColorR) g->color.r = v;
        if (tr.property == Property::ColorG) g->color.g = v;
        if (tr.property == Property::ColorB) g->color.b = v;
        if (tr.property == Property::ColorA) g->color.a = v;
        break;
    }
  }
  if (offsetTouched) {
    // Computed from the base and not from the current position, so offsets do not add up from
    // frame to frame. With only an X track, Y returns to its base value.
    o.rect.anchoredPosition = basePosition_ + offset;
    // The base is released once a slide has come to rest at zero. A clip that ends elsewhere, such
    // as "move-left", keeps it for the clip that follows.
    if (!playing_ && offset.x == 0 && offset.y == 0) offsetActive_ = false;
  }
}

// Fires events later than from and no later than to, so consecutive steps sharing a boundary do
// not run an event twice.
void Animator::FireEvents(const Clip& clip, float from, float to) {
  for (const ClipEvent& e : clip.events)
    if (e.time > from && e.time <= to) e.action(object());
}

}  // namespace engine
