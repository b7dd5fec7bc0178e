#include "src/menu/main_menu_animations_controller.h"

#include "engine/anim/animator.h"

namespace marrowlark {

namespace {
void PlayOn(engine::Object* o, const char* state) {
  if (!o) return;
  if (auto* a = o->GetComponent<engine::Animator>()) a->Play(state, true);
}
}  // namespace

engine::Routine MainMenuAnimationsController::ShowButtons() {
  if (ShopButtonContainer) ShopButtonContainer->SetActive(true);
  PlayOn(PlayContainer, "play-show");
  co_await engine::Wait(0.2f);
  PlayOn(RateMoreContainer, "rate-more-show");
  PlayOn(ShopButtonContainer, "shop-show");
  co_await engine::Wait(0.5f);
}

engine::Routine MainMenuAnimationsController::HideButtons() {
  PlayOn(PlayContainer, "play-hide");
  co_await engine::Wait(0.2f);
  PlayOn(RateMoreContainer, "rate-more-hide");
  PlayOn(ShopButtonContainer, "shop-hide");
  co_await engine::Wait(0.8f);
}

void MainMenuAnimationsController::RemapReferences(const engine::CloneMap& m) {
  m(PlayContainer);
  m(RateMoreContainer);
  m(ShopButtonContainer);
}

}  // namespace marrowlark
