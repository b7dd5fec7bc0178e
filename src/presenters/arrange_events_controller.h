// Four events of a singer's career, dragged onto four places from first to
// last; the verdict comes when the fourth place is filled.
#pragma once

#include <array>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "src/presenters/true_false_controller.h"

namespace marrowlark {

class ArrangeEventsController : public engine::Behaviour<ArrangeEventsController, TrueFalseController> {
 public:
  // A card dropped closer than this to a place falls into it.
  static constexpr float kDropDistance = 80;

  engine::Image* CategoryImage = nullptr;
  engine::Object* QuestionCircle = nullptr;
  std::array<engine::Object*, 4> AnswerButtons{};  // each with an ArrangeEventsAnswerButton; card k rests in row k
  std::array<engine::Object*, 4> AnswerPlaces{};   // each with an ArrangeEventsAnswerPlace; first to last
  const Question* currentQuestion = nullptr;

  void ShowQuestion(const Question& question);
  engine::Routine SetupButtons();
  void DropAnswerButton(engine::Object* card);
  void FillAnswerPlace(engine::Object* place, engine::Object* card);
  void CheckAnswer();
  void Correct() override;
  void Wrong() override;

  int AnswerTrials() const { return answerTrials; }
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  int answerTrials = 1;
  const Question* previousQuestion = nullptr;
};

}  // namespace marrowlark
