// The arrange-events panel: the prompt, four numbered drop places on the
// left (earliest at the top) and four event cards resting on the right.
#include "src/presenters/arrange_events_answer_button.h"
#include "src/presenters/arrange_events_answer_place.h"
#include "src/presenters/arrange_events_controller.h"
#include "src/presenters/presenter_layout_parts.h"
#include "src/presenters/presenter_layouts.h"

namespace marrowlark {

using namespace presenter_layout;

namespace {
// Cards rest at x = 0 of the board; the places stand this far to the left.
constexpr float kPlacesX = -346;
constexpr float kBoardTop = 236;   // centre of the first row, from the panel's top
constexpr float kBoardX = 168;     // the cards' column, from the panel's centre
}  // namespace

ArrangeEventsController* BuildArrangeEvents(Node parent) {
  Node panel = Panel(parent, "ArrangeEvents");
  auto* ctl = panel->AddComponent<ArrangeEventsController>();
  ctl->QuestionCircle = PromptBadge(panel, "Put these in order, earliest first", 36);

  Node column = panel.Child("EarliestLabel").Anchors({0, 1}, {0, 1}).Pivot(0.5f, 0.5f).At(182, -164).Size(300, 32)
                    .Label("EARLIEST", 22, style::kHighlight, style::kHeadingFont).NoRaycast();
  (void)column;
  panel.Child("LatestLabel").Anchors({0, 1}, {0, 1}).Pivot(0.5f, 0.5f).At(182, -(kBoardTop + 3 * 140 + 72)).Size(300, 32)
      .Label("LATEST", 22, style::kHighlight, style::kHeadingFont).NoRaycast();

  // Cards and places share the board, a point at the top of the cards'
  // column: positions are compared there.
  Node board = panel.Child("Board").AnchorAt(0.5f, 1).At(kBoardX, -kBoardTop).Size(0, 0);
  for (int k = 0; k < 4; ++k) {
    Node place = board.Child("AnswerPlace" + std::to_string(k + 1)).AnchorAt(0.5f, 0.5f)
                     .At(kPlacesX, -140.0f * float(k)).Size(316, 116).Sprite("outline_24", style::kTextOnDark).Anim();
    place.image()->raycastTarget = false;
    place.image()->color = Color::Hex(0xFFFFFF, 0.55f);
    Node number = place.Child("Number").AnchorAt(0, 1).At(8, -8).Size(44, 44).Sprite("circle", style::kHighlight)
                      .NoRaycast();
    number.Child("Text").Stretch().Label(std::to_string(k + 1), 24, style::kTextOnLight, style::kHeadingFont)
        .NoRaycast();
    auto* p = place->AddComponent<ArrangeEventsAnswerPlace>();
    p->controller = ctl;
    ctl->AnswerPlaces[size_t(k)] = place;
  }
  for (int k = 0; k < 4; ++k) {
    Node card = board.Child("AnswerButton" + std::to_string(k + 1)).AnchorAt(0.5f, 0.5f).At(0, -140.0f * float(k))
                    .Size(320, 120).Sprite("rounded_18", style::kCard).Anim();
    card->AddComponent<engine::PointerHandler>();
    auto* c = card->AddComponent<ArrangeEventsAnswerButton>();
    c->controller = ctl;
    Node grip = card.Child("Grip").AnchorAt(0, 0.5f).At(22, 0).Size(10, 48).Sprite("pill", Color::Hex(0x0C4094, 0.3f))
                    .NoRaycast();
    (void)grip;
    Node text = card.Child("Text").Stretch(40, 8, 14, 8).Label("", 20, style::kTextOnLight, style::kTextBoldFont);
    text.text()->minFontSize = 12;
    text.NoRaycast();
    c->answerText = text.text();
    card.Scale(0);
    ctl->AnswerButtons[size_t(k)] = card;
  }
  Node mark = panel.Child("CategoryImage").Size(0, 0).NoRaycast();
  mark->AddComponent<engine::Image>()->raycastTarget = false;
  ctl->CategoryImage = mark.image();
  return ctl;
}

}  // namespace marrowlark
