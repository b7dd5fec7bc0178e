/*
 * Turns text commands into input events and frames of a running app, and answers in text. Run
 * reads lines and passes them to Execute, which finds the object, calls Tap, Drag, PressKey or
 * Advance, and builds the reply. Input is queued on the app's Input and takes effect when Frame
 * ticks the app, so commands that send input also move the clock on. Lookups cover two trees, the
 * scene root and the persistent root.
 */
#include "engine/driver.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/anim/animator.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/widgets.h"

namespace engine {

namespace {

// Searches depth first and does not skip inactive objects, so callers that need an active one must
// check for themselves, as Execute does.
Object* FindById(Object& o, uint64_t id) {
  if (o.id == id) return &o;
  for (auto& c : o.children())
    if (Object* f = FindById(*c, id)) return f;
  return nullptr;
}

// The whole plain text must be equal, not just a part of it. An inactive object hides its subtree
// from the match.
bool TextMatches(const Object& o, const std::string& text) {
  if (!o.activeSelf()) return false;
  if (auto* t = o.GetComponent<Text>(); t && t->PlainText() == text) return true;
  for (auto& c : o.children())
    if (TextMatches(*c, text)) return true;
  return false;
}

bool Visible(const Object& o) {
  if (!o.activeInHierarchy()) return false;
  // Alpha and scale are checked on the object and all its ancestors, since a faded or zero-scaled
  // parent hides what is below it. The small threshold treats the tail of a fade-out as hidden.
  for (const Object* a = &o; a; a = a->parent()) {
    if (a->alpha <= 0.001f || a->rect.localScale.x == 0 || a->rect.localScale.y == 0) return false;
    if (auto* g = a->GetComponent<CanvasGroup>(); g && g->alpha <= 0.001f) return false;
  }
  return true;
}

// Tests an object before its children, so when a tappable panel contains a tappable button with
// the text, the panel is returned.
Object* FindTappable(Object& o, const std::string& text) {
  if (!o.activeSelf() || o.destroyed()) return nullptr;
  bool tappable = o.GetComponent<Button>() || o.GetComponent<PointerHandler>();
  if (tappable && Visible(o) && TextMatches(o, text)) return &o;
  for (auto& c : o.children())
    if (Object* f = FindTappable(*c, text)) return f;
  return nullptr;
}

// Names are matched without regard to case, and a single letter or digit stands for its own key.
// Anything else gives Key::None, which Execute reports as an error.
Key ParseKey(std::string name) {
  for (auto& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  if (name == "escape" || name == "back") return Key::Escape;
  if (name == "backspace") return Key::Backspace;
  if (name == "return" || name == "enter") return Key::Return;
  if (name == "space") return Key::Space;
  if (name.size() == 1) return KeyFromChar(name[0]);
  return Key::None;
}

nlohmann::json NodeJson(const Object& o) {
  nlohmann::json j;
  j["id"] = o.id;
  j["name"] = o.name;
  j["path"] = o.Path();
  j["active"] = o.activeInHierarchy();
  if (auto* t = o.GetComponent<Text>()) j["text"] = t->text;
  if (auto* b = o.GetComponent<Button>()) j["interactable"] = b->IsInteractable();
  if (auto* a = o.GetComponent<Animator>()) j["state"] = a->CurrentState();
  Rect r = o.WorldRect();
  // Rounded to a tenth of a unit to keep the output short and steady: 12.34 becomes 123.4, then
  // 123, then 12.3.
  j["rect"] = {std::round(r.x * 10) / 10, std::round(r.y * 10) / 10, std::round(r.w * 10) / 10,
               std::round(r.h * 10) / 10};
  nlohmann::json kids = nlohmann::json::array();
  // Inactive children stay in the tree with "active" false; children already destroyed are left
  // out.
  for (auto& c : o.children())
    if (!c->destroyed()) kids.push_back(NodeJson(*c));
  j["children"] = std::move(kids);
  return j;
}

}  // namespace

// A Text on the object itself settles the answer even when it is empty. Otherwise the first active
// child with non-empty text supplies it, depth first.
std::string VisibleText(const Object& o) {
  if (auto* t = o.GetComponent<Text>()) return t->PlainText();
  for (auto& c : o.children())
    if (c->activeSelf())
      if (auto s = VisibleText(*c); !s.empty()) return s;
  return {};
}

Object* Driver::Resolve(const std::string& ref) const {
  if (!ref.empty() && ref[0] == '#') {
    // Without leading digits strtoull gives 0, which matches no object because ids are handed out
    // from 1.
    uint64_t id = std::strtoull(ref.c_str() + 1, nullptr, 10);
    if (Object* o = FindById(app_.sceneRoot(), id)) return o;
    return FindById(app_.persistentRoot(), id);
  }
  // The scene wins when both trees hold the path. An empty path yields the scene root itself,
  // since Find then returns the object it was called on.
  if (Object* o = app_.sceneRoot().Find(ref)) return o;
  return app_.persistentRoot().Find(ref);
}

Object* Driver::FindByText(const std::string& text) const {
  // Drawing order: the surviving objects are drawn last, so they come last.
  if (Object* o = FindTappable(app_.sceneRoot(), text)) {
    // An object drawn later (on top) wins when both match.
    if (Object* top = FindTappable(app_.persistentRoot(), text)) return top;
    return o;
  }
  return FindTappable(app_.persistentRoot(), text);
}

void Driver::TapAt(Vec2 p) {
  // Press and release are queued together, so the app receives both in the one frame that follows.
  app_.input().QueuePointer({PointerEvent::Press, p});
  app_.input().QueuePointer({PointerEvent::Release, p});
  Frame();
}

bool Driver::Tap(Object& o, std::string* why) {
  // Brings the layout up to date first, because the centre and the raycast below depend on current
  // rectangles.
  app_.RunLayout();
  Vec2 c = o.WorldRect().Center();
  Object* hit = app_.RaycastAt(c);
  std::string reason;
  if (!hit)
    reason = "nothing takes a tap at the centre of \"" + o.Path() + "\"";
  else if (hit != &o && !hit->IsDescendantOf(&o))
    reason = "the tap on \"" + o.Path() + "\" is taken by \"" + hit->Path() + "\"";
  else if (auto* b = o.GetComponent<Button>(); b && !b->IsInteractable())
    reason = "\"" + o.Path() + "\" is not interactable";
  // The tap is sent even when a reason was found. The reason is worked out beforehand because the
  // tap may change or destroy the object, so o must not be used after this line.
  TapAt(c);
  if (why) *why = reason;
  return reason.empty();
}

void Driver::PressKey(Key k) {
  app_.input().QueueKey(k);
  Frame();
}

void Driver::Drag(Object& o, float dx, float dy) {
  app_.RunLayout();
  // Taken once, so the pointer's path stays put even if the object follows the pointer.
  Vec2 start = o.WorldRect().Center();
  app_.input().QueuePointer({PointerEvent::Press, start});
  Frame();
  // The longer axis sets the number of steps, at most 8 units apart: dx = 100, dy = 20 gives 12.5,
  // so 13 steps. With the press and the release that makes 15 frames. A zero drag still sends one
  // move.
  int steps = std::max(1, int(std::ceil(std::max(std::abs(dx), std::abs(dy)) / 8)));
  for (int i = 1; i <= steps; ++i) {
    float t = float(i) / float(steps);
    app_.input().QueuePointer({PointerEvent::Move, {start.x + dx * t, start.y + dy * t}});
    Frame();
  }
  app_.input().QueuePointer({PointerEvent::Release, {start.x + dx, start.y + dy}});
  Frame();
}

void Driver::Advance(float seconds) {
  // Rounds to whole frames: 0.5 s is 30 frames, while 0.008 s is 0.48 of a frame and runs none.
  int frames = int(std::lround(seconds * 60));
  for (int i = 0; i < frames; ++i) Frame();
}

nlohmann::json Driver::Tree() const {
  nlohmann::json roots = nlohmann::json::array();
  roots.push_back(NodeJson(app_.sceneRoot()));
  roots.push_back(NodeJson(app_.persistentRoot()));
  return {{"scene", app_.sceneName()}, {"roots", roots}};
}

int Driver::Run(std::istream& in, std::ostream& out, std::ostream& err, RunMode mode) {
  std::string line;
  int lineNo = 0;
  // The quit checks come before getline, so no line is taken from the input once a quit was asked
  // for.
  while (!quit_ && !appQuit() && std::getline(in, line)) {
    ++lineNo;
    std::string reply = Execute(line);
    if (mode == RunMode::Drive) {
      // Flushed after each reply so that a program driving the app through a pipe can wait for the
      // answer before sending more.
      out << reply << "\n" << std::flush;
      continue;
    }
    // The trailing space matters: a bare "ok" carries no data and prints nothing in a script run.
    if (reply.rfind("ok ", 0) == 0) out << reply.substr(3) << "\n";
    if (reply.rfind("error", 0) == 0) {
      err << "line " << lineNo << ": " << line << "\n" << reply << "\n";
      return 1;
    }
  }
  return 0;
}

std::string Driver::Execute(const std::string& rawLine) {
  std::string line = rawLine;
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  size_t start = line.find_first_not_of(' ');
  // The comment test looks at the start of the line, so "#12" still works as an argument, as in
  // "tap #12".
  if (start == std::string::npos || line[start] == '#') return "ok";  // blank or a comment
  line = line.substr(start);
  size_t sp = line.find(' ');
  std::string cmd = line.substr(0, sp);
  // Everything after the first space is one argument, so paths and texts may contain spaces.
  std::string args = sp == std::string::npos ? "" : line.substr(sp + 1);
  try {
    if (cmd == "tap") {
      Object* o = Resolve(args);
      if (!o) return "error no object \"" + args + "\"";
      if (!o->activeInHierarchy()) return "error \"" + args + "\" is not active";
      std::string why;
      if (!Tap(*o, &why)) return "error " + why;
      return "ok";
    }
    if (cmd == "tap-text") {
      Object* o = FindByText(args);
      if (!o) return "error nothing tappable shows \"" + args + "\"";
      std::string why;
      if (!Tap(*o, &why)) return "error " + why;
      return "ok";
    }
    if (cmd == "key") {
      Key k = ParseKey(args);
      if (k == Key::None) return "error unknown key \"" + args + "\"";
      PressKey(k);
      return "ok";
    }
    if (cmd == "drag") {
      std::istringstream in(args);
      std::string ref;
      float dx = 0, dy = 0;
      // Here the reference ends at the first space, unlike in "tap"; an object with a space in its
      // path has to be given by #ID.
      if (!(in >> ref >> dx >> dy)) return "error usage: drag PATH|#ID DX DY";
      Object* o = Resolve(ref);
      if (!o || !o->activeInHierarchy()) return "error no active object \"" + ref + "\"";
      Drag(*o, dx, dy);
      return "ok";
    }
    if (cmd == "wait") {
      char* end = nullptr;
      double s = std::strtod(args.c_str(), &end);
      // Rejects text without a leading number. The upper limit of 3600 s keeps one command to
      // 216000 frames.
      if (end == args.c_str() || s < 0 || s > 3600) return "error usage: wait SECONDS";
      Advance(float(s));
      return "ok";
    }
    if (cmd == "tree") return "ok " + Tree().dump();
    if (cmd == "screenshot") {
      if (args.empty()) return "error usage: screenshot FILE";
      return SaveScreenshot(app_, args) ? "ok" : "error cannot write \"" + args + "\"";
    }
    if (cmd == "sounds") return "ok " + nlohmann::json(TakeSounds()).dump();
    if (cmd == "quit") {
      quit_ = true;
      app_.Quit();
      return "ok";
    }
    // Looked up after the built-in commands, so an added command with a built-in name is not
    // reached. Exceptions thrown by a handler become error replies like those of the built-ins.
    if (auto it = commands_.find(cmd); it != commands_.end()) return it->second(args);
  } catch (const std::exception& e) {
    return std::string("error ") + e.what();
  }
  return "error unknown command \"" + cmd + "\"";
}

}  // namespace engine
