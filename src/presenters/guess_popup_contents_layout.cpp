// The controllers of the typed-answer hint menu and skip confirmation, put
// on the popup's templates so every copy has its own.
#include "src/popups/content_button_binding.h"
#include "src/popups/popup_interface_controller.h"
#include "src/presenters/game_skip_question_sure.h"
#include "src/presenters/game_use_guess_hint_controller.h"
#include "src/presenters/presenter_layouts.h"

namespace marrowlark {

namespace {

// The first object named `name` in the subtree (depth first).
engine::Object* Named(engine::Object* root, const std::string& name) {
  // The null check also guards the recursion, so a missing root or child counts as "not found".
  if (!root) return nullptr;
  if (root->name == name) return root;
  // A match deep in an earlier child wins over a direct later child. With children A (holding its
  // own "Icon") and "Icon", a search for "Icon" returns the one inside A, so names should be
  // unique within a template.
  for (auto& child : root->children())
    if (engine::Object* found = Named(child.get(), name)) return found;
  return nullptr;
}

// Null when the object is missing and also when it has no text component.
engine::Text* TextNamed(engine::Object* root, const std::string& name) {
  engine::Object* o = Named(root, name);
  return o ? o->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Call once per popup, since nothing here checks for a controller already added. Either template
// may be absent, and the other is still set up.
void AttachGuessPopupContents(PopupInterfaceController* popup) {
  if (!popup) return;
  if (engine::Object* hint = popup->Prefab_UseGuessHint) {
    auto* ctl = hint->AddComponent<Game_UseGuessHintController>();
    ctl->RemoveUselessPriceText = TextNamed(hint, "RemoveUselessPriceText");
    ctl->RemoveUselessPriceIcon = Named(hint, "RemoveUselessPriceIcon");
    ctl->FillInPriceText = TextNamed(hint, "FillInPriceText");
    ctl->FillInPriceIcon = Named(hint, "FillInPriceIcon");
    // The binding names a controller type and method, not the instance made above.
    if (engine::Object* b = Named(hint, "HintRemoveUselessButton"))
      BindContentButton<Game_UseGuessHintController>(b, &Game_UseGuessHintController::OnClickHintRemoveUseless);
    else
      engine::LogWarning("the hint menu has no \"HintRemoveUselessButton\"");
    if (engine::Object* b = Named(hint, "HintFillInButton"))
      BindContentButton<Game_UseGuessHintController>(b, &Game_UseGuessHintController::OnClickHintFillIn);
    else
      engine::LogWarning("the hint menu has no \"HintFillInButton\"");
  }
  if (engine::Object* skip = popup->Prefab_SkipQuestionSure) {
    skip->AddComponent<Game_SkipQuestionSure>();
    // Missing buttons are passed over without a warning here, unlike in the hint menu.
    if (engine::Object* b = Named(skip, "YesButton"))
      BindContentButton<Game_SkipQuestionSure>(b, &Game_SkipQuestionSure::OnClickYes);
    if (engine::Object* b = Named(skip, "CancelButton"))
      BindContentButton<Game_SkipQuestionSure>(b, &Game_SkipQuestionSure::OnClickCancel);
  }
}

}  // namespace marrowlark
