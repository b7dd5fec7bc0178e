/*
 * Opens the shared feedback popup, or only plays the click when the scene has no popup window.
 * SetupContent has to come first, since it resets the window colour and clears the action button
 * that the next calls set.
 */
#include "src/popups/feedback_button.h"

#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_services.h"

namespace marrowlark {

namespace {
constexpr engine::Color kCloseButtonColor{0.3f, 0.3f, 0.3f, 1};
constexpr engine::Vec2 kCloseButtonSize{160, 70};
}  // namespace

void FeedbackButton::OpenFeedbackPopup() {
  PlaySound("menu-click");
  PopupInterfaceController* popup = PopupInterfaceController::Find();
  if (!popup) return;
  popup->SetupContent(PopupInterfaceController::PopupPrefab::LeaveFeedback);
  popup->SetWindowColor(engine::Color::White());
  popup->SetupActionButton1("Close", kCloseButtonColor, kCloseButtonSize, [popup] { popup->Close(); });
  popup->Show();
}

void FeedbackButton::OnClick() { OpenFeedbackPopup(); }

}  // namespace marrowlark
