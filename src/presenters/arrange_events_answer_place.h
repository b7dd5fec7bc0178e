// A drop place of the arrange-events presenter (first event to last).
#pragma once

#include "engine/object.h"

namespace marrowlark {

class ArrangeEventsController;

class ArrangeEventsAnswerPlace : public engine::Behaviour<ArrangeEventsAnswerPlace> {
 public:
  ArrangeEventsController* controller = nullptr;  // set in the layout

  // Puts `card` (an object with an ArrangeEventsAnswerButton) in the place,
  // pushing out the card that lay there ("answer-fill"), or "answer-unfill"
  // when the place was empty.
  void FillAnswerButton(engine::Object* card);
  void Unfill() { answerButtonFilled = nullptr; }
  engine::Object* GetAnswerButtonFilled() const { return answerButtonFilled; }

  void RemapReferences(const engine::CloneMap& m) override;

 private:
  engine::Object* answerButtonFilled = nullptr;
};

}  // namespace marrowlark
