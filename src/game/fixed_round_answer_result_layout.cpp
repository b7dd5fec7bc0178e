// The answer result panel: a dimmed screen with a white card that shows the
// verdict with its emblem, the question count and, when the lives are gone,
// three empty hearts; below them the next button, the free retry, the
// revealed answer and the learn-more button. The card grows with the buttons
// it shows and stays above the mascot, who says the verdict.
#include "engine/anim/animator.h"
#include "src/game/fixed_round_answer_result_controller.h"
#include "src/game/fixed_round_layout.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {

using engine::Align;
using engine::Color;
using engine::ui::Node;
using namespace style;

// A hidden price label at a button's right end (these actions are free).
engine::Object* PriceLabel(Node button, const std::string& name, const std::string& icon) {
  Node price = button.Child(name).AnchorAt(1, 0.5f).Pivot(1, 0.5f).At(-14, 0).Size(96, 44)
                   .Sprite("pill", Color::Hex(0x000000, 0.25f)).NoRaycast().Active(false);
  price.Child("Icon").AnchorAt(0, 0.5f).At(24, 0).Size(32, 32).Sprite(icon).NoRaycast();
  price.Child("Text").Stretch(44, 0, 8, 0).Label("0", 24, kTextOnDark, kHeadingFont).NoRaycast();
  return price;
}

// A full-width button of the column with an icon left of its caption.
Node ColumnButton(Node column, const std::string& name, const std::string& label, const std::string& icon,
                  Color color, std::function<void()> onClick, float fontSize = kButtonSize) {
  Node b = ActionButton(column, name, label, std::move(onClick), color, fontSize);
  b.Size(0, kTouchHeight);
  b.Child("Icon").AnchorAt(0, 0.5f).At(48, 0).Size(44, 44).Sprite(icon).NoRaycast();
  engine::Object* text = b->Find("Text");
  text->rect.sizeDelta.x -= 120;
  text->GetComponent<engine::Text>()->minFontSize = 22;
  text->GetComponent<engine::Text>()->wrap = false;
  return b;
}

}  // namespace

FixedRoundAnswerResultController* BuildFixedRoundAnswerResult(Node parent) {
  Node root = BuildFixedRoundPanelRoot(parent, "AnswerResult", 0.72f);
  auto* ctl = root.get()->AddComponent<FixedRoundAnswerResultController>();
  // The round hides the panel with "not-visible" (scale 0); its fade-in
  // brings the scale back as well as the opacity.
  engine::Clip fadeIn;
  fadeIn.duration = 0.25f;
  fadeIn.Scale({{0, 1}}).AlphaTrack({{0, 0}, {0.25f, 1}});
  root.animator()->AddState("fade-in", fadeIn);

  Node card = Card(root, "Card", kCard);
  card.AnchorAt(0.5f, 1).Pivot(0.5f, 1).At(0, -84).Size(640, 600);

  Node column = card.Child("Column").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, 0).Size(0, 0);
  auto* list = column.get()->AddComponent<engine::VerticalLayout>();
  list->spacing = 16;
  list->fitHeight = true;
  list->paddingLeft = list->paddingRight = 40;
  list->paddingTop = 0;
  auto* fit = card.get()->AddComponent<FixedRoundCardFit>();
  fit->content = column;
  fit->extra = 40;

  // Header: the verdict, the round's progress and the lives notice.
  Node header = column.Child("Header").Size(0, 262);
  FixedRoundEmblem badge = BuildFixedRoundEmblem(header, "ResultBadge", 132, Color::White(), kCorrect, "icon_tick",
                                                 Color::White(), 4);
  ctl->ResultBadge = badge.fill;
  ctl->ResultIcon = badge.icon;

  Node result = header.Child("ResultText").Top(68, 78, 0).Label("CORRECT!", kScreenTitleSize, kCorrect, kHeadingFont)
                    .NoRaycast();
  result.text()->wrap = false;
  result.text()->minFontSize = 36;
  ctl->ResultText = result.text();

  Node index = header.Child("QuestionIndex").AnchorAt(0.5f, 1).Pivot(0.5f, 1).At(0, -156).Size(270, 50)
                   .Sprite("pill", Color::Hex(0x0C4094, 0.1f)).NoRaycast();
  index.Child("Caption").Stretch(24, 0, 120, 0).Label("QUESTION", 22, kTextOnLightSecondary, kHeadingFont, Align::Left)
      .NoRaycast();
  Node indexText = index.Child("QuestionIndexText").Stretch(140, 0, 24, 0)
                       .Label("1 / 10", 30, kTextOnLight, kHeadingFont, Align::Right).NoRaycast();
  indexText.text()->wrap = false;
  ctl->QuestionIndexText = indexText.text();

  // While lives are left a thin divider; without lives three empty hearts.
  Node separator = header.Child("SeparatorPanel").AnchorAt(0.5f, 0).At(0, 22).Size(480, 4)
                       .Sprite("pill", Color::Hex(0x0C4094, 0.14f)).NoRaycast();
  ctl->SeparatorPanel = separator;
  Node noLives = header.Child("NoLivesPanel").AnchorAt(0.5f, 0).At(0, 26).Size(240, 48).NoRaycast().Active(false);
  for (int i = 0; i < 3; ++i)
    noLives.Child("Heart" + std::to_string(i)).AnchorAt(0.5f, 0.5f).At(-64 + 64.0f * i, 0).Size(46, 46)
        .Sprite("icon_heart_empty", kWrong).NoRaycast();
  ctl->NoLivesPanel = noLives;

  // The actions; hidden ones close up.
  Node next = ColumnButton(column, "NextButton", "NEXT QUESTION", "icon_next", kAction, [ctl] { ctl->OnClickNext(); });
  ctl->NextButtonText = next->Find("Text")->GetComponent<engine::Text>();

  Node retry = ColumnButton(column, "RetryButton", "TRY AGAIN", "icon_retry", kCorrect, [ctl] { ctl->OnClickRetry(); });
  retry.Active(false);
  ctl->RetryButton = retry;
  ctl->RetryAdPrice = PriceLabel(retry, "RetryAdPrice", "icon_video");
  ctl->RetryCoinsPrice = PriceLabel(retry, "RetryCoinsPrice", "coin");

  Node reveal = ColumnButton(column, "RevealAnswerButton", "SHOW THE ANSWER", "icon_eye", kWrong,
                             [ctl] { ctl->OnClickRevealAnswer(); });
  reveal.Active(false);
  ctl->RevealAnswerButton = reveal;
  ctl->RevealAnswerPrice = PriceLabel(reveal, "RevealAnswerPrice", "coin");

  Node learn = ColumnButton(column, "LearnMoreButton", "LEARN MORE", "icon_info", kDarkCard,
                            [ctl] { ctl->OnClickLearnMore(); });
  ctl->LearnMorePrice = PriceLabel(learn, "LearnMorePrice", "coin");

  root.Active(false);
  return ctl;
}

}  // namespace marrowlark
