// The level summary: a header card with the level score and the news about
// the next level, a scrolling list of question rows (pooled), and the menu
// and next buttons along the bottom, right of the mascot.
#include "engine/anim/animator.h"
#include "src/game/fixed_round_layout.h"
#include "src/game/fixed_round_level_summary_controller.h"
#include "src/game/level_summary_question_controller.h"
#include "src/services/simple_object_pool.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {

using engine::Align;
using engine::Color;
using engine::ui::Node;
using namespace style;

constexpr float kRowHeight = 140;

engine::Object* HiddenPrice(Node button, const std::string& name) {
  Node price = button.Child(name).AnchorAt(0.5f, 0).At(0, -6).Size(70, 30).Sprite("pill", kHighlight).NoRaycast()
                   .Active(false);
  price.Child("Text").Stretch().Label("0", 20, kTextOnLight, kHeadingFont).NoRaycast();
  return price;
}

// One row: a verdict mark, the question with the player's answer, the right
// answer once revealed, and the learn-more and reveal buttons on the right.
Node BuildRowTemplate(Node parent) {
  Node row = Card(parent, "LevelSummaryQuestionController", kCard, false);
  row.Size(0, kRowHeight).NoRaycast();
  auto* ctl = row.get()->AddComponent<LevelSummaryQuestionController>();

  Node mark = row.Child("VerdictBadge").AnchorAt(0, 1).At(44, -44).Size(48, 48).Sprite("circle", kCorrect).NoRaycast();
  Node icon = mark.Child("Icon").Stretch(10, 10, 10, 10).Sprite("icon_tick").NoRaycast();
  ctl->VerdictBadge = mark.image();
  ctl->VerdictIcon = icon.image();

  Node text = row.Child("QuestionAnswerText").Stretch(84, 46, 212, 14)
                  .Label("", 24, kTextOnLight, kTextFont, Align::TopLeft).NoRaycast();
  text.text()->minFontSize = 16;
  ctl->QuestionAnswerText = text.text();
  Node correct = row.Child("CorrectAnswerText").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).At(0, 8).Size(0, 36)
                     .Label("", 22, kTextOnLight, kTextBoldFont, Align::Left).NoRaycast().Active(false);
  correct.get()->rect.anchoredPosition.x = (84 - 212) / 2.0f;
  correct.get()->rect.sizeDelta.x = -(84 + 212);
  correct.text()->minFontSize = 15;
  correct.text()->wrap = false;
  ctl->CorrectAnswerText = correct.text();

  // The row binds its two buttons to itself when it wakes (rows are copies).
  Node learn = IconButton(row, "LearnMoreButton", "icon_info", nullptr, kAction, 88);
  learn.AnchorAt(1, 0.5f).At(-152, 0);
  ctl->LearnMoreButton = learn;
  ctl->LearnMorePrice = HiddenPrice(learn, "LearnMorePrice");
  Node reveal = IconButton(row, "RevealAnswerButton", "icon_eye", nullptr, kWrong, 88);
  reveal.AnchorAt(1, 0.5f).At(-56, 0);
  ctl->RevealAnswerButton = reveal;
  ctl->RevealAnswerPrice = HiddenPrice(reveal, "RevealAnswerPrice");
  return row;
}

}  // namespace

FixedRoundLevelSummaryController* BuildFixedRoundLevelSummary(Node parent) {
  Node root = BuildFixedRoundPanelRoot(parent, "LevelSummary", 0.82f);
  auto* ctl = root.get()->AddComponent<FixedRoundLevelSummaryController>();

  // Header.
  Node header = BuildFixedRoundDarkCard(root, "Header");
  header.AnchorAt(0.5f, 1).Pivot(0.5f, 1).At(0, -20).Size(656, 214);
  header.Child("Title").Top(50, 20, 32).Label("ROUND SUMMARY", kPanelTitleSize, kHighlight, kHeadingFont).NoRaycast();
  Node score = header.Child("LevelScoreText").Top(50, 78, 32).Label("LEVEL SCORE: 0 / 10", 40, kTextOnDark, kHeadingFont)
                   .NoRaycast();
  score.text()->wrap = false;
  ctl->LevelScoreText = score.text();
  Node next = header.Child("NextLevelText").Top(64, 136, 32).Label("", 26, kTextOnDarkSecondary, kTextBoldFont)
                  .NoRaycast();
  next.text()->minFontSize = 20;
  ctl->NextLevelText = next.text();

  // The rows scroll between the header and the buttons.
  Node view = root.Child("Questions").Anchors({0, 0}, {1, 1}).Stretch(32, 200, 32, 254);
  auto* scroll = view.get()->AddComponent<engine::ScrollView>();
  view.Color(Color::Clear());
  Node content = view.Child("LevelSummaryQuestionParent").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, 0).Size(0, 0);
  auto* list = content.get()->AddComponent<engine::VerticalLayout>();
  list->spacing = 12;
  list->fitHeight = true;
  scroll->content = content;
  ctl->LevelSummaryQuestionParent = content;

  Node pool = root.Child("LevelSummaryQuestionObjectPool").Size(0, 0);
  auto* objectPool = pool.get()->AddComponent<SimpleObjectPool>();
  Node rowTemplate = BuildRowTemplate(pool);
  rowTemplate.Active(false);
  objectPool->prefab = rowTemplate;
  ctl->LevelSummaryQuestionObjectPool = objectPool;

  // The buttons, right of the mascot.
  Node menu = ActionButton(root, "MenuButton", "MENU", [ctl] { ctl->OnClickMenu(); }, kDarkCard);
  menu.AnchorAt(1, 0).Pivot(1, 0).At(-294, 40).Size(170, kTouchHeight);
  ctl->MenuButton = menu;
  Node nextButton = ActionButton(root, "NextButton", "PLAY AGAIN", [ctl] { ctl->OnClickNext(); }, kAction);
  nextButton.AnchorAt(1, 0).Pivot(1, 0).At(-32, 40).Size(250, kTouchHeight);
  ctl->NextButtonText = nextButton->Find("Text")->GetComponent<engine::Text>();

  root.Active(false);
  return ctl;
}

}  // namespace marrowlark
