#include "src/menu/background_controller.h"

#include "engine/anim/animator.h"

namespace marrowlark {

namespace {
void PlayOn(engine::Object* o, const char* state) {
  if (!o) return;
  if (auto* a = o->GetComponent<engine::Animator>()) a->Play(state, true);
}
}  // namespace

void BackgroundController::MoveLeft() {
  PlayOn(BackgroundImage, "move-left");
  PlayOn(BackgroundStatueImage, "move-left-statue");
}

void BackgroundController::MoveRight() {
  PlayOn(BackgroundImage, "move-right");
  PlayOn(BackgroundStatueImage, "move-right-statue");
}

void BackgroundController::RemapReferences(const engine::CloneMap& m) {
  m(BackgroundImage);
  m(BackgroundStatueImage);
}

}  // namespace marrowlark
