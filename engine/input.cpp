/*
 * Converts between keys and characters and answers for the key presses of the current frame. The
 * conversions count on A to Z and Num0 to Num9 being unbroken, ordered runs in Key.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

char KeyChar(Key k) {
  if (k >= Key::A && k <= Key::Z) return char('A' + (int(k) - int(Key::A)));
  if (k >= Key::Num0 && k <= Key::Num9) return char('0' + (int(k) - int(Key::Num0)));
  return 0;
}

Key KeyFromChar(char c) {
  if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return Key(int(Key::A) + (c - 'A'));
  if (c >= '0' && c <= '9') return Key(int(Key::Num0) + (c - '0'));
  return Key::None;
}

bool Input::GetKeyDown(Key k) const {
  return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), k) != keysThisFrame_.end();
}

void Input::ConsumeKey(Key k) {
  // Removes duplicates too, should a key be listed twice.
  keysThisFrame_.erase(std::remove(keysThisFrame_.begin(), keysThisFrame_.end(), k), keysThisFrame_.end());
}

}  // namespace engine
