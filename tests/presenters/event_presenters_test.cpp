// The pick-earliest and arrange-events presenters: the right button by
// "correctAnswer", the reveal, dealing the events to the rows, the drag and
// drop with its 80-unit rule, the push-out of an occupied place, the three
// card looks and the verdict with "try_again".
#include <gtest/gtest.h>

#include "presenter_harness.h"
#include "src/presenters/arrange_events_answer_button.h"
#include "src/presenters/arrange_events_answer_place.h"
#include "src/presenters/true_false_button.h"

namespace marrowlark::testing {
namespace {

using questions::Arrange;
using questions::Pick;
using Card = ArrangeEventsAnswerButton;

// Cards are dealt at random, so the tests find a card by its text and then address that exact
// object by id, in the "#12" form that Tap and Drag take beside named paths.
std::string Id(const engine::Object* o) { return "#" + std::to_string(o->id); }

// The cases pair 0 with Button1 and 1 or 7 with Button2, so a number above 1 counts as the second
// event. The value handed over is false whatever the verdict.
TEST(PickEarliestPresenter, RightButtonByCorrectAnswerBothHandOverFalse) {
  struct Case {
    int correctAnswer;
    const char* pressed;
    const char* verdict;
  };
  PresenterScenario p;
  for (Case k : {Case{0, "Button1", "correct"}, Case{0, "Button2", "wrong"}, Case{1, "Button2", "correct"},
                 Case{1, "Button1", "wrong"}, Case{7, "Button2", "correct"}}) {
    SCOPED_TRACE(std::to_string(k.correctAnswer) + " " + k.pressed);
    p.host().Clear();
    // The case before ended with "disable", on which the recording host raised the overlay. It is
    // lowered here because one scenario serves all the cases.
    p.host().overlay->SetActive(false);
    auto& c = p.Show<PickEarliestController>(p.Keep(Pick("Earlier event", "Later event", k.correctAnswer)));
    EXPECT_EQ(c.Button1Text->text, "Earlier event");
    EXPECT_EQ(c.Button2Text->text, "Later event");
    EXPECT_EQ(p.s().StateOf("PickEarliest/QuestionCircle"), "enlarge");
    EXPECT_EQ(p.s().TextOf("PickEarliest/QuestionCircle"), "Which happened first?");
    EXPECT_EQ(StateOf(c.Button1), "not-visible");
    // The two short waits bracket the reveal: at 0.19 s the buttons are still hidden and at 0.21 s
    // both have started to grow, which puts the start near 0.2 s.
    p.s().Wait(0.19f);
    EXPECT_EQ(StateOf(c.Button2), "not-visible");
    p.s().Wait(0.02f);
    EXPECT_EQ(StateOf(c.Button1), "enlarge-horizontal");
    EXPECT_EQ(StateOf(c.Button2), "enlarge-horizontal");
    p.s().Wait(0.3f);
    EXPECT_EQ(c.Button2->rect.localScale, engine::Vec2(1, 1));
    ASSERT_TRUE(p.s().Tap(std::string("PickEarliest/") + k.pressed));
    // The order is part of the check, and the indexes below rely on it: calls[0] is the answer and
    // calls[2] the verdict. ASSERT stops the test before a shorter list is indexed.
    ASSERT_EQ(p.host().Kinds(), (std::vector<std::string>{"answer", "disable", k.verdict}));
    EXPECT_FALSE(Get<bool>(p.host().calls[0].answer));
    EXPECT_TRUE(p.host().calls[2].parameters.empty());
  }
}

// With correctAnswer 1 only the second button is right, so a key that pressed Button1 would bring
// "wrong" here.
TEST(PickEarliestPresenter, KeysOneAndTwoPressTheButtons) {
  PresenterScenario p;
  p.Show<PickEarliestController>(p.Keep(Pick("First", "Second", 1)));
  p.s().Wait(0.5f);
  p.s().Key(engine::Key::Num2);
  EXPECT_EQ(p.host().Verdict(), "correct");
}

// Shows questions to one scenario and moves cards by real drags. A card is looked up again by its
// text after each showing, because the texts may have moved to other cards.
class ArrangeTest : public ::testing::Test {
 protected:
  PresenterScenario p;
  // Kept between showings, since showing the same object again is what the verdict test uses as a
  // repeat. Setting it to null makes the next ShowEvents build a new record.
  const Question* question = nullptr;
  ArrangeEventsController& ShowEvents(std::vector<std::string> events = {"First", "Second", "Third", "Fourth"}) {
    if (!question || events != std::vector<std::string>{"First", "Second", "Third", "Fourth"})
      question = &p.Keep(Arrange(std::move(events)));
    auto& c = p.Show<ArrangeEventsController>(*question);
    // Outlasts the staggered reveal, whose last card starts at about 0.5 s, so that the cards can
    // be dragged when this returns.
    p.s().Wait(0.8f);
    return c;
  }
  ArrangeEventsController& c() { return p.presenter<ArrangeEventsController>(); }
  // Gives the first card with this text, or null when there is none. Where two events share a text
  // it can reach only one of them, so that test collects its cards itself.
  engine::Object* CardWith(const std::string& text) {
    for (engine::Object* o : c().AnswerButtons)
      if (o->GetComponent<Card>()->GetAnswerText() == text) return o;
    return nullptr;
  }
  engine::Object* Place(int k) { return c().AnswerPlaces[size_t(k)]; }
  // Drags a card so that it is released `offset` away from place k.
  void DropOn(engine::Object* card, int k, engine::Vec2 offset = {0, 0}) {
    // The drag is the way from the card's present position to the wanted one, so it also works for
    // a card that was moved before. For example, a card at (0, -140) meant for a place at (300, 0)
    // with offset (79, 0) is dragged by (379, 140).
    engine::Vec2 d = Place(k)->rect.anchoredPosition + offset - card->rect.anchoredPosition;
    p.s().Drag(Id(card), d.x, d.y);
  }
};

TEST_F(ArrangeTest, EveryCardKeepsItsRowAndTheEventsAreDealtAtRandom) {
  auto& ctl = ShowEvents();
  std::set<std::string> texts;
  for (size_t k = 0; k < 4; ++k) {
    engine::Object* card = ctl.AnswerButtons[k];
    // The card objects stay in fixed rows at 0, -140, -280 and -420; only the texts on them change
    // from showing to showing.
    EXPECT_EQ(card->rect.anchoredPosition, engine::Vec2(0, -140.0f * float(k)));
    EXPECT_EQ(card->rect.sizeDelta, Card::kRestingSize);
    texts.insert(card->GetComponent<Card>()->GetAnswerText());
  }
  // Four different texts on four cards mean that no event was lost or dealt twice.
  EXPECT_EQ(texts, (std::set<std::string>{"First", "Second", "Third", "Fourth"}));
  EXPECT_EQ(p.s().TextOf("ArrangeEvents/QuestionCircle"), "Put these in order, earliest first");
  // Over several showings the first event lands in more than one row.
  std::set<engine::Object*> rowsOfFirst;
  // The same question is shown each time, so the dealing must happen per showing and not per
  // question. If the four rows were equally likely, twelve showings would all agree only once in
  // 4^11, about four million, tries.
  for (int i = 0; i < 12; ++i) {
    ShowEvents();
    rowsOfFirst.insert(CardWith("First"));
  }
  EXPECT_GT(rowsOfFirst.size(), 1u);
}

// Calls Show directly, because ShowEvents waits 0.8 s and the staggered reveal would be over
// before it could be looked at.
TEST_F(ArrangeTest, PlacesAppearAtOnceCardsOneByOne) {
  p.Show<ArrangeEventsController>(p.Keep(Arrange({"A", "B", "C", "D"})));
  auto& ctl = c();
  for (engine::Object* place : ctl.AnswerPlaces) EXPECT_EQ(StateOf(place), "enlarge");
  for (engine::Object* card : ctl.AnswerButtons) EXPECT_EQ(StateOf(card), "not-visible");
  EXPECT_EQ(StateOf(ctl.QuestionCircle), "enlarge");
  const float times[] = {0.2f, 0.3f, 0.4f, 0.5f};
  float now = 0;
  for (size_t k = 0; k < 4; ++k) {
    // Each card is looked at 0.02 s before and after its time. For the second card `now` is 0.22,
    // so the wait is 0.3 - 0.22 - 0.02 = 0.06 s, which leads to 0.28 s, and the next wait to 0.32
    // s.
    p.s().Wait(times[k] - now - 0.02f);
    EXPECT_EQ(StateOf(ctl.AnswerButtons[k]), "not-visible") << k;
    p.s().Wait(0.04f);
    EXPECT_EQ(StateOf(ctl.AnswerButtons[k]), "enlarge") << k;
    now = times[k] + 0.02f;
  }
}

// The limit is strict and measured in a straight line. Offset (48, 64) is exactly 80 long and
// misses although both parts are below 80, while (47, 63) is about 78.6 long and fills.
TEST_F(ArrangeTest, ADropCloserThan80UnitsFillsThePlace) {
  struct Case {
    engine::Vec2 offset;
    bool fills;
  };
  for (Case k : {Case{{79, 0}, true}, Case{{80, 0}, false}, Case{{0, -79}, true}, Case{{48, 64}, false},
                 Case{{47, 63}, true}}) {
    SCOPED_TRACE(std::to_string(k.offset.x) + "," + std::to_string(k.offset.y));
    ShowEvents();
    engine::Object* card = CardWith("Second");
    // Read only to drop the sounds played so far, so that the next reading holds just those of the
    // drop.
    p.s().Sounds();
    DropOn(card, 1, k.offset);
    auto* place = Place(1)->GetComponent<ArrangeEventsAnswerPlace>();
    if (k.fills) {
      EXPECT_EQ(place->GetAnswerButtonFilled(), card);
      EXPECT_EQ(card->GetComponent<Card>()->GetAnswerPlaceFilled(), Place(1));
      // The card snaps onto the place itself, even when it was released 79 units away.
      EXPECT_EQ(card->rect.anchoredPosition, Place(1)->rect.anchoredPosition);
      EXPECT_EQ(card->rect.sizeDelta, Card::kPlacedSize);
      EXPECT_EQ(card->GetComponent<Card>()->answerText->fontSize, Card::kPlacedFont);
      EXPECT_EQ(card->GetSiblingIndex(), 0u) << "a placed card is sent to the back";
      // Filling an empty place sounds "answer-unfill"; taking over an occupied one sounds
      // "answer-fill", as the push-out test checks.
      EXPECT_TRUE(Has(p.s().Sounds(), "answer-unfill"));
    } else {
      EXPECT_EQ(place->GetAnswerButtonFilled(), nullptr);
      EXPECT_EQ(card->rect.anchoredPosition, Place(1)->rect.anchoredPosition + k.offset) << "stays where released";
      EXPECT_EQ(card->rect.sizeDelta, Card::kRestingSize);
      EXPECT_FALSE(Has(p.s().Sounds(), "answer-unfill"));
    }
  }
}

TEST_F(ArrangeTest, HeldCardsAreLargerAndInFront) {
  ShowEvents();
  engine::Object* card = CardWith("Third");
  DropOn(card, 2);
  ASSERT_EQ(card->GetComponent<Card>()->GetAnswerPlaceFilled(), Place(2));
  // Press without releasing: the card leaves its place and is held.
  p.app().RunLayout();
  // The press goes to the card's centre in world coordinates, which is why the layout is run
  // first. Queued pointer events take effect in the following Frame.
  engine::Vec2 at = card->WorldRect().Center();
  p.app().input().QueuePointer({engine::PointerEvent::Press, at});
  p.s().Frame();
  EXPECT_EQ(card->rect.sizeDelta, Card::kHeldSize);
  EXPECT_EQ(card->GetComponent<Card>()->answerText->fontSize, Card::kHeldFont);
  EXPECT_EQ(card->GetSiblingIndex(), card->parent()->childCount() - 1);
  // Place and card each point at the other, and picking the card up must clear both ends. A link
  // left on one side would show a place filled by a card that is elsewhere.
  EXPECT_EQ(Place(2)->GetComponent<ArrangeEventsAnswerPlace>()->GetAnswerButtonFilled(), nullptr);
  EXPECT_EQ(card->GetComponent<Card>()->GetAnswerPlaceFilled(), nullptr);
  // Released far from every place: resting look, where it was let go.
  p.app().input().QueuePointer({engine::PointerEvent::Move, {at.x + 200, at.y + 10}});
  p.s().Frame();
  p.app().input().QueuePointer({engine::PointerEvent::Release, {at.x + 200, at.y + 10}});
  p.s().Frame();
  EXPECT_EQ(card->rect.sizeDelta, Card::kRestingSize);
  EXPECT_EQ(card->GetComponent<Card>()->answerText->fontSize, Card::kRestingFont);
  // The card follows the pointer by the same amount, here (200, 10) from the place it was picked
  // up from. That is about 200 units away, well outside the 80 that would fill the place again.
  EXPECT_EQ(card->rect.anchoredPosition, Place(2)->rect.anchoredPosition + engine::Vec2(200, 10));
}

TEST_F(ArrangeTest, ADropOnAnOccupiedPlacePushesTheOtherCardOut) {
  ShowEvents();
  engine::Object* first = CardWith("First");
  engine::Object* second = CardWith("Second");
  DropOn(first, 0);
  p.s().Sounds();
  DropOn(second, 0);
  // Kept in a variable because two checks need the same list and a second reading would no longer
  // contain it.
  auto sounds = p.s().Sounds();
  EXPECT_TRUE(Has(sounds, "answer-fill"));
  EXPECT_FALSE(Has(sounds, "answer-unfill"));
  EXPECT_EQ(Place(0)->GetComponent<ArrangeEventsAnswerPlace>()->GetAnswerButtonFilled(), second);
  EXPECT_EQ(first->GetComponent<Card>()->GetAnswerPlaceFilled(), nullptr);
  // The card pushed out is moved by a fixed step from the place, gets its resting size back and
  // goes to the front, where it can be seen and picked up.
  EXPECT_EQ(first->rect.anchoredPosition, Place(0)->rect.anchoredPosition + Card::kPushOut);
  EXPECT_EQ(first->rect.sizeDelta, Card::kRestingSize);
  EXPECT_EQ(first->GetSiblingIndex(), first->parent()->childCount() - 1);
}

TEST_F(ArrangeTest, VerdictWhenTheFourthPlaceFillsWithTryAgainOnTheFirstShowing) {
  struct Case {
    std::vector<int> order;  // place of "First", "Second", "Third", "Fourth"
    const char* verdict;
  };
  // Each number is the place for the event at that position: {1, 0, 2, 3} puts "First" in place 1
  // and "Second" in place 0, so one swapped pair is enough for "wrong".
  for (Case k : {Case{{0, 1, 2, 3}, "correct"}, Case{{1, 0, 2, 3}, "wrong"}, Case{{3, 2, 1, 0}, "wrong"}}) {
    for (bool repeat : {false, true}) {
      SCOPED_TRACE(std::string(k.verdict) + (repeat ? " repeat" : " first"));
      if (!repeat) question = nullptr;  // a new question object
      p.host().Clear();
      p.host().overlay->SetActive(false);
      auto& ctl = ShowEvents();
      // A new question starts with one trial and the same question shown again with none. That
      // count decides below whether a wrong order carries "try_again".
      EXPECT_EQ(ctl.AnswerTrials(), repeat ? 0 : 1);
      for (engine::Object* place : ctl.AnswerPlaces)
        EXPECT_EQ(place->GetComponent<ArrangeEventsAnswerPlace>()->GetAnswerButtonFilled(), nullptr);
      const char* names[] = {"First", "Second", "Third", "Fourth"};
      for (int e = 0; e < 3; ++e) DropOn(CardWith(names[e]), k.order[size_t(e)]);
      EXPECT_EQ(p.host().Verdict(), "") << "three places filled: no verdict";
      p.s().Sounds();
      DropOn(CardWith(names[3]), k.order[3]);
      ASSERT_EQ(p.host().Kinds(), (std::vector<std::string>{"disable", k.verdict}));
      EXPECT_TRUE(Has(p.s().Sounds(), k.verdict == std::string("correct") ? "answer-correct" : "answer-wrong"));
      std::vector<std::string> expected;
      // The parameter comes only with a wrong order on the first showing. A wrong repeat and a
      // correct order both leave the list empty.
      if (k.verdict == std::string("wrong") && !repeat) expected = {"try_again"};
      EXPECT_EQ(p.host().calls[1].parameters, expected);
      EXPECT_EQ(p.host().Count("answer"), 0) << "nothing is handed over";
    }
  }
}

// The order must be judged by the texts and not by which card lies where. The two cards reading
// "Same" go to places 0 and 1 in one pass and the other way round in the next, and both passes
// must be correct.
TEST_F(ArrangeTest, EventsWithEqualTextsAreInterchangeable) {
  for (int swap = 0; swap < 2; ++swap) {
    p.host().Clear();
    p.host().overlay->SetActive(false);
    auto& ctl = ShowEvents({"Same", "Same", "Third", "Fourth"});
    std::vector<engine::Object*> same;
    for (engine::Object* o : ctl.AnswerButtons)
      if (o->GetComponent<Card>()->GetAnswerText() == "Same") same.push_back(o);
    ASSERT_EQ(same.size(), 2u);
    DropOn(same[size_t(swap)], 0);
    DropOn(same[size_t(1 - swap)], 1);
    DropOn(CardWith("Third"), 2);
    DropOn(CardWith("Fourth"), 3);
    EXPECT_EQ(p.host().Verdict(), "correct");
  }
}

}  // namespace
}  // namespace marrowlark::testing
