// The menu screens' way of starting an animation: restarts the state on the
// object's animator; nothing when there is no object or no animator.
#pragma once

#include "engine/anim/animator.h"
#include "engine/object.h"

namespace marrowlark {

inline void PlayAnimation(engine::Object* o, const char* state) {
  if (!o) return;
  if (auto* a = o->GetComponent<engine::Animator>()) a->Play(state, true);
}

}  // namespace marrowlark
