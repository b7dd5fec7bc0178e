// Pointer and key input collected by a backend and dispatched once a frame.
#pragma once

#include <vector>

#include "engine/core.h"

namespace engine {

enum class Key {
  None, Escape, Backspace, Return, Space,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
};

// The letter or digit a key types, or 0.
char KeyChar(Key k);
Key KeyFromChar(char c);

struct PointerEvent {
  enum Kind { Press, Move, Release, Wheel } kind;
  Vec2 position;  // canvas units, y up
  int pointerId = 0;
  float wheel = 0;
};

class Input {
 public:
  // True in the frame the key went down.
  bool GetKeyDown(Key k) const;
  // Takes a key press out of this frame, so components updated later do not
  // see it (a full-screen layer on top keeps the back key to itself).
  void ConsumeKey(Key k);
  const std::vector<Key>& KeysDown() const { return keysThisFrame_; }
  // The game switches this off; the UI follows one pointer either way.
  bool multiTouchEnabled = true;

  // Backends queue events; the app drains them at the start of a frame.
  void QueueKey(Key k) { pendingKeys_.push_back(k); }
  void QueuePointer(PointerEvent e) { pendingPointer_.push_back(e); }

 private:
  friend class App;
  std::vector<Key> pendingKeys_, keysThisFrame_;
  std::vector<PointerEvent> pendingPointer_;
};

}  // namespace engine
