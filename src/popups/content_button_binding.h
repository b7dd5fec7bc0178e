// Buttons inside popup content templates call the controller of their own
// copy: the binding is made when a copy first wakes, by looking up the
// controller on the button's ancestors, so a template never calls itself
// and every copy calls its own controller.
#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/widgets.h"

namespace marrowlark {

class ContentButtonBinding : public engine::Behaviour<ContentButtonBinding> {
 public:
  // Receives the button's object when it wakes; adds the listener.
  std::function<void(engine::Object& button)> bind;
  void Awake() override {
    if (bind) bind(object());
  }
};

// The nearest T on `o` or one of its ancestors, or null.
template <class T>
T* FindInParents(engine::Object* o) {
  for (; o; o = o->parent())
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

// Makes a tap on `button` (an object with an engine::Button) run
// `handler` of the controller T found above it in its own copy.
template <class T>
void BindContentButton(engine::Object* button, void (T::*handler)()) {
  auto* b = button->AddComponent<ContentButtonBinding>();
  b->bind = [handler](engine::Object& self) {
    auto* btn = self.GetComponent<engine::Button>();
    if (!btn) return;
    btn->AddListener([&self, handler] {
      if (T* t = FindInParents<T>(&self)) (t->*handler)();
    });
  };
}

}  // namespace marrowlark
