// Desktop keys of the buttons of a presenter: a key press acts as a tap on
// its button when a tap could reach it.
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/app.h"
#include "engine/widgets.h"
#include "src/presenters/controller.h"

namespace marrowlark {

inline void PressButtonsByKeys(engine::App& app, std::initializer_list<std::pair<engine::Key, engine::Object*>> keys) {
  for (engine::Key k : app.input().KeysDown())
    for (auto& [key, object] : keys)
      if (k == key && object && TapWouldReach(*object))
        if (auto* b = object->GetComponent<engine::Button>()) {
          b->Click();
          return;  // one press per frame: the verdict blocks the rest
        }
}

}  // namespace marrowlark
