/*
 * Switches the mascot between its poses and shows its lines. Say fills and fades in the bubble and
 * schedules HideBubble, which fades it out and restores the idle pose.
 */
#include "src/popups/main_character_controller.h"

#include "engine/anim/animator.h"
#include "engine/app.h"

namespace marrowlark {

MainCharacterController* MainCharacterController::Find() {
  engine::App* app = engine::App::Current();
  return app ? app->FindObjectOfType<MainCharacterController>(true) : nullptr;
}

void MainCharacterController::SetPose(const char* sprite) {
  if (!CharacterImage) return;
  // An unknown sprite name keeps the current picture.
  if (auto s = app().resources().GetSprite(sprite)) CharacterImage->sprite = s;
}

void MainCharacterController::Say(const std::string& text, float duration) {
  if (!DialogueBubble) return;
  if (auto* t = DialogueBubble->GetComponentInChildren<engine::Text>(true)) t->text = text;
  if (auto* a = DialogueBubble->GetComponent<engine::Animator>()) a->Play("fade-in");
  bubbleVisible = true;
  SetPose("lark_talk");
  // Each line schedules its own hide; an earlier one may end a later line.
  Invoke("HideBubble", duration, [this] { HideBubble(); });
}

void MainCharacterController::HideBubble() {
  // With several hides pending, those that find the bubble already hidden stop here, without
  // another fade-out or pose change.
  if (!bubbleVisible) return;
  if (DialogueBubble)
    if (auto* a = DialogueBubble->GetComponent<engine::Animator>()) a->Play("fade-out");
  bubbleVisible = false;
  SetPose("lark_idle");
}

void MainCharacterController::Cheer() { SetPose("lark_cheer"); }

}  // namespace marrowlark
