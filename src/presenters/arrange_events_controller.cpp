/*
 * Deals a question's four events onto cards in random rows, snaps dropped cards into places and
 * judges the order once all places are taken. ShowQuestion has to run first, as it sets the
 * question that CheckAnswer compares with; that question is kept by pointer and must stay alive
 * while it is played. A drop runs through DropAnswerButton, FillAnswerPlace and CheckAnswer, which
 * ends in Correct or Wrong when the board is full.
 */
#include "src/presenters/arrange_events_controller.h"

#include "src/presenters/arrange_events_answer_button.h"
#include "src/presenters/arrange_events_answer_place.h"
#include "src/services/utility.h"

namespace marrowlark {

namespace {
ArrangeEventsAnswerButton* Card(engine::Object* o) { return o ? o->GetComponent<ArrangeEventsAnswerButton>() : nullptr; }
ArrangeEventsAnswerPlace* Place(engine::Object* o) { return o ? o->GetComponent<ArrangeEventsAnswerPlace>() : nullptr; }
const char* const kEventKeys[4] = {"event1", "event2", "event3", "event4"};
}  // namespace

void ArrangeEventsController::ShowQuestion(const Question& question) {
  currentQuestion = &question;
  std::vector<int> order{0, 1, 2, 3};
  Utility::ShuffleList(order);
  for (int k = 0; k < 4; ++k) {
    // Event k goes to card order[k]: with {2, 0, 3, 1}, event1 is shown by card 2 at y = -280.
    // Setup also detaches the card from its place, which empties the board for the new question.
    int row = order[size_t(k)];
    if (auto* card = Card(AnswerButtons[size_t(row)]))
      card->Setup(row, ToText(Lookup(question.answer.properties, kEventKeys[k])));
  }
  PlayState(QuestionCircle, "enlarge");
  for (engine::Object* card : AnswerButtons) PlayState(card, "not-visible");
  StartRoutine(SetupButtons());
  // Showing the same Question object twice in a row gives 0, so Wrong adds "try_again" only when
  // the question differs from the one shown just before. Addresses are compared, not contents.
  answerTrials = (&question == previousQuestion) ? 0 : 1;
  previousQuestion = &question;
}

engine::Routine ArrangeEventsController::SetupButtons() {
  for (engine::Object* place : AnswerPlaces) PlayState(place, "enlarge");
  co_await engine::Wait(0.2f);
  PlayState(AnswerButtons[0], "enlarge");
  for (size_t i = 1; i < AnswerButtons.size(); ++i) {
    co_await engine::Wait(0.1f);
    PlayState(AnswerButtons[i], "enlarge");
  }
}

void ArrangeEventsController::DropAnswerButton(engine::Object* card) {
  if (!card) return;
  // The loop goes on after a hit, but by then the card has snapped to that place. The layout sets
  // places 140 apart, so a card released midway, 70 from two of them, takes the earlier one and is
  // then 140 from the next, beyond kDropDistance.
  for (engine::Object* place : AnswerPlaces) {
    if (!place) continue;
    engine::Vec2 d = card->rect.anchoredPosition - place->rect.anchoredPosition;
    if (d.Length() < kDropDistance) {
      FillAnswerPlace(place, card);
      CheckAnswer();
    }
  }
}

void ArrangeEventsController::FillAnswerPlace(engine::Object* place, engine::Object* card) {
  card->rect.anchoredPosition = place->rect.anchoredPosition;
  if (auto* c = Card(card)) c->FillAnswerPlace(place);
  if (auto* p = Place(place)) p->FillAnswerButton(card);
}

void ArrangeEventsController::CheckAnswer() {
  for (engine::Object* place : AnswerPlaces) {
    auto* p = Place(place);
    if (!p || !p->GetAnswerButtonFilled()) return;
  }
  bool inOrder = true;
  for (size_t i = 0; i < 4; ++i) {
    // The loop above has made sure that each place and its card object exist. Texts are compared,
    // not cards, so two events with equal text may be swapped.
    auto* card = Card(Place(AnswerPlaces[i])->GetAnswerButtonFilled());
    std::string expected = currentQuestion ? ToText(Lookup(currentQuestion->answer.properties, kEventKeys[i])) : "";
    if (!card || card->GetAnswerText() != expected) inOrder = false;
  }
  if (inOrder)
    Correct();
  else
    Wrong();
}

void ArrangeEventsController::Correct() {
  TrueFalseController::Correct();
  if (gameController) gameController->Correct();
}

void ArrangeEventsController::Wrong() {
  TrueFalseController::Wrong();
  std::vector<std::string> parameters;
  if (answerTrials > 0) parameters.push_back("try_again");
  if (gameController) gameController->Wrong(parameters);
}

void ArrangeEventsController::RemapReferences(const engine::CloneMap& m) {
  TrueFalseController::RemapReferences(m);
  m(CategoryImage);
  m(QuestionCircle);
  for (auto*& o : AnswerButtons) m(o);
  for (auto*& o : AnswerPlaces) m(o);
}

}  // namespace marrowlark
