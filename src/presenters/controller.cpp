/*
 * Forwards a presenter's answer, verdict sounds and skip to the round's driver, doing nothing
 * while none is set, and supplies helpers for animation states, tap tests and question pictures.
 * SwapQuestionPicture releases the old picture, loads the next and passes it to
 * ShowQuestionPicture, which fits it to its frame. Without a data manager the picture widget is
 * emptied.
 */
#include "src/presenters/controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/app.h"
#include "engine/widgets.h"
#include "src/content/game_data_manager.h"
#include "src/content/question.h"

namespace marrowlark {

void Controller::SetPlayerAnswer(const Value& answer) {
  if (gameController) gameController->SetPlayerAnswer(answer);
}

void Controller::Correct() {
  if (gameController) gameController->PlayCorrect();
}

void Controller::Wrong() {
  if (gameController) gameController->PlayWrong();
}

void Controller::Skip() {
  if (gameController) gameController->SetGameplayEnabled(false);
}

void PlayState(engine::Object* o, const std::string& state, bool restartFromFirstFrame) {
  if (!o) return;
  if (auto* a = o->GetComponent<engine::Animator>())
    a->Play(state, restartFromFirstFrame);
  else
    engine::LogWarning("\"" + o->Path() + "\" has no animator for \"" + state + "\"");
}

std::string StateOf(const engine::Object* o) {
  if (!o) return "";
  auto* a = o->GetComponent<engine::Animator>();
  return a ? a->CurrentState() : "";
}

bool TapWouldReach(const engine::Object& o) {
  engine::App* app = o.app();
  if (!app || !o.activeInHierarchy()) return false;
  // Layout runs first so that the rectangle and the raycast below work on current positions.
  app->RunLayout();
  engine::Rect r = o.WorldRect();
  if (r.w <= 1 || r.h <= 1) return false;
  engine::Object* hit = app->RaycastAt(r.Center());
  // A hit on a descendant, such as a label inside a button, counts as a hit on `o` itself.
  if (!hit || !(hit == &o || hit->IsDescendantOf(&o))) return false;
  if (auto* b = o.GetComponent<engine::Button>(); b && !b->IsInteractable()) return false;
  return true;
}

}  // namespace marrowlark

namespace marrowlark {

void ShowQuestionPicture(engine::Image* image, std::shared_ptr<engine::Texture> texture) {
  if (!image) return;
  engine::Object& o = image->object();
  image->texture = texture;
  image->sprite = nullptr;
  o.rect.pivot = {0.5f, 0.5f};
  if (!texture) return;
  float w = float(texture->width()), h = float(texture->height());
  o.rect.sizeDelta = {w, h};
  float scale = 1;
  if (engine::Object* frame = o.parent(); frame && w > 0 && h > 0) {
    engine::Vec2 fs = frame->size();
    // The smaller ratio keeps the whole picture inside the frame in its proportions: 800 x 600 in
    // a 400 x 400 frame gives min(0.5, 0.67) = 0.5, shown as 400 x 300. Small pictures are
    // enlarged the same way, and without a usable frame the scale stays 1.
    if (fs.x > 0 && fs.y > 0) scale = std::min(fs.x / w, fs.y / h);
  }
  o.rect.localScale = {scale, scale};
}

void SwapQuestionPicture(engine::Image* image, const Question* previous, const Question& question) {
  GameDataManager* data = GameDataManager::Instance;
  if (previous && data) data->UnloadTexture(ToText(Lookup(previous->properties, "image")));
  std::string picture = ToText(Lookup(question.properties, "image"));
  ShowQuestionPicture(image, data ? data->LoadTexture(picture) : nullptr);
}

}  // namespace marrowlark
