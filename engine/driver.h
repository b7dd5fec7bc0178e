// Plays an app by commands, one per line: the same machinery serves
// `--drive`, `--script` and the scenario tests.
//
//   tap PATH | tap #ID        press and release at the object's centre
//   tap-text TEXT             the first visible tappable object showing TEXT
//   key escape|backspace|a…   a key press
//   drag PATH|#ID DX DY       press, move in small steps, release
//   wait SECONDS              advance the clock in frames of 1/60 s
//   tree                      the object tree as JSON
//   screenshot FILE           the current frame as a PNG
//   sounds                    effect names played since the last call
//   quit
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app.h"

namespace engine {

class Driver {
 public:
  using Command = std::function<std::string(const std::string& args)>;
  static constexpr float kFrame = 1.0f / 60;

  explicit Driver(App& app) : app_(app) {}

  // Returns "ok", "ok <json>" or "error <message>".
  std::string Execute(const std::string& line);
  // Runs commands line by line until the input ends, `quit`, or the game
  // asks to quit. Drive: every reply is written. Script: only the data of
  // "ok <json>" replies is written, and the first error stops the run
  // (returning 1, with the line and reply on `err`).
  enum class RunMode { Drive, Script };
  int Run(std::istream& in, std::ostream& out, std::ostream& err, RunMode mode);
  // Extra commands of the game (name, handler returning the reply).
  void AddCommand(const std::string& name, Command handler) { commands_[name] = std::move(handler); }
  bool quit() const { return quit_; }
  // The game itself asked to quit (for example Escape on its first screen).
  bool appQuit() const { return app_.quitRequested(); }

  // The building blocks, also used directly by tests.
  Object* Resolve(const std::string& pathOrId) const;
  Object* FindByText(const std::string& text) const;
  // Taps an object; false with a reason when something else takes the tap.
  bool Tap(Object& o, std::string* why = nullptr);
  void TapAt(Vec2 p);
  void PressKey(Key k);
  void Drag(Object& o, float dx, float dy);
  void Advance(float seconds);
  void Frame() { app_.Tick(kFrame); }
  nlohmann::json Tree() const;
  std::vector<std::string> TakeSounds() { return app_.audio().TakePlayed(); }

 private:
  App& app_;
  std::map<std::string, Command> commands_;
  bool quit_ = false;
};

// Visible text of an object: its own text or that of a child.
std::string VisibleText(const Object& o);

}  // namespace engine
