// The rate prompt: after the player unlocked new content the game now and
// then asks whether they like it, spaced out by a counter in the player's
// data. Lives on the menu scene's popup object and uses that popup.
#pragma once

#include <string>

#include "engine/object.h"
#include "src/popups/popup_interface_controller.h"

namespace marrowlark {

class RatePopupController : public engine::Behaviour<RatePopupController> {
 public:
  // The prompt is shown in the next frame (when due by the counter).
  void QueueShowing() { toShow = true; }
  bool IsQueued() const { return toShow; }
  // Applies the counter rule; true when the prompt was shown.
  bool Show();

  void OnClickLikeYes();
  void OnClickLikeNo();
  void OnClickRateYes();
  void OnClickRateLater();
  void OnClickRateNever();
  void OnClickSendFeedback();
  void OnClickClose();
  void LogUserAnswer(const std::string& answer);

  void Update(float dt) override;

 private:
  PopupInterfaceController* Popup() const;
  // The popup with the step's content bound to this controller, on a white
  // window, not shown yet; null without a popup.
  PopupInterfaceController* SetupStep(PopupInterfaceController::PopupPrefab prefab);
  void ShowStep(PopupInterfaceController::PopupPrefab prefab);
  void NeverAskAgain();

  bool toShow = false;
};

}  // namespace marrowlark
