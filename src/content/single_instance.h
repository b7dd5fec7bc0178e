// The one-instance rule of the game's long-lived services (the content
// store, sound, adverts, analytics): the first instance to wake becomes
// T::Instance and its object survives every scene load; a later one (the
// first scene loaded again) destroys its own object at once.
#pragma once

#include "engine/app.h"
#include "engine/object.h"

namespace marrowlark {

// What a later instance does with its object before destroying it.
enum class OnDuplicate {
  Destroy,                // just destroys it
  DeactivateAndDestroy,   // switches it off first, so it runs nothing more
};

// From Awake: true when `self` is (now) the instance and should go on
// starting up; false when it is a duplicate and has destroyed its object.
template <class T>
bool ClaimSingleInstance(T& self, OnDuplicate duplicate = OnDuplicate::DeactivateAndDestroy) {
  if (T::Instance != nullptr && T::Instance != &self) {
    if (duplicate == OnDuplicate::DeactivateAndDestroy) self.object().SetActive(false);
    self.object().Destroy();
    return false;
  }
  T::Instance = &self;
  self.app().DontDestroyOnLoad(self.object());
  return true;
}

// From OnDestroy: true when `self` was the instance (it is cleared then).
template <class T>
bool ReleaseSingleInstance(T& self) {
  if (T::Instance != &self) return false;
  T::Instance = nullptr;
  return true;
}

}  // namespace marrowlark
