/*
 * Plays a click, logs a feedback event filled with the game state, then opens the feedback mail
 * link.
 */
#include "src/popups/general_leave_feedback.h"

#include "src/popups/popup_services.h"

namespace marrowlark {

void General_LeaveFeedback::OnClickSendFeedback() {
  PlaySound("menu-click");
  AnalyticsManager::Event e(AnalyticsManager::EventType::SEND_FEEDBACK);
  AddGameStateParameters(e);
  LogAnalyticsEvent(e);
  OpenGameLink(GameLink::FeedbackMail);
}

}  // namespace marrowlark
