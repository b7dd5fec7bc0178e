// An event card of the arrange-events presenter: pressed, dragged and
// dropped by the pointer.
#pragma once

#include "engine/widgets.h"

namespace marrowlark {

class ArrangeEventsController;

class ArrangeEventsAnswerButton : public engine::Behaviour<ArrangeEventsAnswerButton> {
 public:
  // Card geometry: resting in its row, held by the pointer, lying in a place.
  static constexpr engine::Vec2 kRestingSize{320, 120};
  static constexpr float kRestingFont = 20;
  static constexpr engine::Vec2 kHeldSize{352, 132};
  static constexpr float kHeldFont = 22;
  static constexpr engine::Vec2 kPlacedSize{300, 100};
  static constexpr float kPlacedFont = 16;
  static constexpr float kRowPitch = 140;
  static constexpr engine::Vec2 kPushOut{150, -50};

  ArrangeEventsController* controller = nullptr;  // set in the layout
  engine::Text* answerText = nullptr;

  void Setup(int buttonIndex, const std::string& answer);
  void ResetButton(int buttonIndex);
  void Unfill();
  void FillAnswerPlace(engine::Object* place);
  std::string GetAnswerText() const;
  engine::Object* GetAnswerPlaceFilled() const { return answerPlaceFilled; }

  // Pointer callbacks (canvas units).
  void OnPointerDown(engine::Vec2 p);
  void OnDrag(engine::Vec2 p);
  void OnPointerUp(engine::Vec2 p);

  // Binds the object's PointerHandler to the three callbacks above.
  void Awake() override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  void SetLook(engine::Vec2 size, float fontSize);
  void ClearLinks();
  engine::Object* answerPlaceFilled = nullptr;
  engine::Vec2 pressPointer{0, 0};
  engine::Vec2 pressPosition{0, 0};
};

}  // namespace marrowlark
