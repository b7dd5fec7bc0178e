/*
 * Records which card lies in a place and pushes out the previous one when a different card
 * arrives.
 */
#include "src/presenters/arrange_events_answer_place.h"

#include "src/popups/popup_services.h"
#include "src/presenters/arrange_events_answer_button.h"
#include "src/presenters/arrange_events_controller.h"

namespace marrowlark {

void ArrangeEventsAnswerPlace::FillAnswerButton(engine::Object* card) {
  if (answerButtonFilled && answerButtonFilled != card) {
    PlaySound("answer-fill");
    if (auto* other = answerButtonFilled->GetComponent<ArrangeEventsAnswerButton>()) other->Unfill();
  } else {
    PlaySound("answer-unfill");
  }
  // Set last, because the pushed-out card's Unfill calls this place's Unfill, which would clear
  // the new link.
  answerButtonFilled = card;
}

void ArrangeEventsAnswerPlace::RemapReferences(const engine::CloneMap& m) {
  m(controller);
  m(answerButtonFilled);
}

}  // namespace marrowlark
