/*
 * Moves one event card through press, drag and release and keeps its link to the place it lies in.
 * A press detaches the card from its place, a drag moves it, and a release hands it to the
 * controller, which may link it again through FillAnswerPlace. Card and place point at each other,
 * so both links are cleared together.
 */
#include "src/presenters/arrange_events_answer_button.h"

#include "src/popups/popup_services.h"
#include "src/presenters/arrange_events_answer_place.h"
#include "src/presenters/arrange_events_controller.h"

namespace marrowlark {

void ArrangeEventsAnswerButton::Setup(int buttonIndex, const std::string& answer) {
  if (answerText) answerText->text = answer;
  ResetButton(buttonIndex);
}

void ArrangeEventsAnswerButton::ResetButton(int buttonIndex) {
  // Unfill shifts the card by kPushOut, so the row position has to be set after it; row 2 rests at
  // y = -280.
  Unfill();
  object().rect.anchoredPosition = {0, -kRowPitch * float(buttonIndex)};
}

void ArrangeEventsAnswerButton::ClearLinks() {
  // The place's Unfill just drops its own pointer and does not call the card back, so the two
  // cannot recurse.
  if (answerPlaceFilled)
    if (auto* place = answerPlaceFilled->GetComponent<ArrangeEventsAnswerPlace>()) place->Unfill();
  answerPlaceFilled = nullptr;
}

void ArrangeEventsAnswerButton::Unfill() {
  ClearLinks();
  object().SetAsLastSibling();
  // The shift is relative: a card pushed out of a place at (-346, 0) lands at (-196, -50).
  object().rect.anchoredPosition = object().rect.anchoredPosition + kPushOut;
  SetLook(kRestingSize, kRestingFont);
}

void ArrangeEventsAnswerButton::FillAnswerPlace(engine::Object* place) {
  answerPlaceFilled = place;
  object().SetAsFirstSibling();
  SetLook(kPlacedSize, kPlacedFont);
}

std::string ArrangeEventsAnswerButton::GetAnswerText() const { return answerText ? answerText->text : ""; }

void ArrangeEventsAnswerButton::SetLook(engine::Vec2 size, float fontSize) {
  object().rect.sizeDelta = size;
  if (answerText) answerText->fontSize = fontSize;
}

void ArrangeEventsAnswerButton::OnPointerDown(engine::Vec2 p) {
  pressPointer = p;
  pressPosition = object().rect.anchoredPosition;
  object().SetAsLastSibling();
  if (answerPlaceFilled) {
    SetLook(kRestingSize, kRestingFont);
    ClearLinks();
  }
  SetLook(kHeldSize, kHeldFont);
}

void ArrangeEventsAnswerButton::OnDrag(engine::Vec2 p) {
  // The card follows the pointer: moved by every movement since the press,
  // summed up (as one step, so no rounding piles up along the way).
  object().rect.anchoredPosition = pressPosition + (p - pressPointer);
}

void ArrangeEventsAnswerButton::OnPointerUp(engine::Vec2) {
  // The resting look must come before the drop, because a place that takes the card sets the
  // placed look during that call. With no place in reach the card stays where it was released.
  SetLook(kRestingSize, kRestingFont);
  if (controller) controller->DropAnswerButton(gameObject());
}

void ArrangeEventsAnswerButton::Awake() {
  auto* handler = object().GetComponent<engine::PointerHandler>();
  if (!handler) handler = object().AddComponent<engine::PointerHandler>();
  handler->onPress = [this](engine::Vec2 p) { OnPointerDown(p); };
  handler->onDrag = [this](engine::Vec2 p) { OnDrag(p); };
  handler->onRelease = [this](engine::Vec2 p) { OnPointerUp(p); };
}

void ArrangeEventsAnswerButton::RemapReferences(const engine::CloneMap& m) {
  m(controller);
  m(answerText);
  m(answerPlaceFilled);
}

}  // namespace marrowlark
