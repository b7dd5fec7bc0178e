// The whole fixed-round journey played through the real scenes: the title,
// the level list, a round of ten right answers, its result, summary and
// new-level panel, and back to the level list with the progress shown and
// saved.
#include <gtest/gtest.h>

#include "menu_scenario.h"
#include "src/content/question.h"
#include "src/game/fixed_round_level_result_controller.h"
#include "src/game/gameplay_fixed_round_controller.h"

namespace marrowlark::testing::menu {
namespace {

// Answers the question the round shows now, rightly.
void AnswerRightly(MenuScenario& m) {
  auto* round = m.Find<GameplayFixedRoundController>(false);
  ASSERT_NE(round, nullptr);
  ASSERT_FALSE(round->GetRoundQuestions().empty());
  const Question& q = *round->GetRoundQuestions().front();
  Value right = q.GetCorrectAnswerObject();
  if (q.answerType == answer_type::kTextAbcd) {
    ASSERT_TRUE(m.s().TapText(ToText(right))) << q.uuid;
  } else if (q.answerType == answer_type::kTrueFalse) {
    ASSERT_TRUE(m.s().TapText(Get<bool>(right) ? "TRUE" : "FALSE")) << q.uuid;
  } else if (q.answerType == answer_type::kGuess) {
    // The desktop keyboard types on the letter keys.
    for (char c : Get<std::string>(right))
      if (c != ' ') m.s().Key(engine::KeyFromChar(c));
  } else {
    FAIL() << "a fixed round never asks " << q.answerType;
  }
}

TEST(FixedRoundJourney, ARoundOfTenRightAnswersLeadsBackToTheListWithItsProgress) {
  MenuScenario m;
  Scenario& s = m.s();
  ASSERT_EQ(m.data().credits, 120);

  // Title -> level list -> level 1.
  m.OpenLevelList();
  ASSERT_TRUE(m.TapLevel(1));
  s.Frame();
  ASSERT_EQ(m.app().sceneName(), "GameScene");
  s.Wait(1.0f);

  // Ten right answers, each followed by the answer result panel; after the
  // tenth its button finishes the round.
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i + 1);
    s.Wait(1.0f);
    AnswerRightly(m);
    if (::testing::Test::HasFatalFailure()) return;
    s.Wait(2.0f);
    ASSERT_TRUE(s.TapText(i < 9 ? "NEXT QUESTION" : "FINISH ROUND"));
  }

  // The level result: three stars earned one after another; claim the first.
  s.Wait(3.5f);
  auto* result = m.Find<FixedRoundLevelResultController>(false);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(s.Tap("#" + std::to_string(result->OneStarClaimButton->gameObject()->id)));
  s.Wait(0.5f);
  ASSERT_TRUE(s.Tap(kPopupAction));  // "OK"
  EXPECT_EQ(m.data().credits, 125);
  s.Wait(0.5f);
  ASSERT_TRUE(s.Tap("#" + std::to_string(result->NextButton->gameObject()->id)));

  // The summary, then the new-level panel, whose reward leads to the menu.
  s.Wait(1.0f);
  ASSERT_TRUE(s.TapText("NEXT"));
  s.Wait(1.0f);
  ASSERT_TRUE(s.TapText("COLLECT"));
  EXPECT_EQ(m.data().credits, 140);
  s.Wait(0.5f);
  ASSERT_TRUE(s.TapText("CONTINUE"));
  s.Frame();

  // Back on the level list of the category, not on the title.
  ASSERT_EQ(m.app().sceneName(), "MenuScene");
  EXPECT_TRUE(s.Active(kFixedLevelChoice));
  EXPECT_FALSE(s.Active(kMainMenu));
  EXPECT_EQ(s.TextOf(kLevelCredits), "140");
  std::vector<FixedLevelButton*> buttons = m.levelButtons();
  ASSERT_EQ(buttons.size(), 4u);
  EXPECT_EQ(buttons[0]->stateText->text, "COMPLETED");
  for (auto* star : {buttons[0]->star1Image, buttons[0]->star2Image, buttons[0]->star3Image})
    EXPECT_EQ(star->sprite->name, "star_full");
  EXPECT_TRUE(buttons[1]->IsUnlocked());
  EXPECT_EQ(buttons[1]->stateText->text, "BEST SCORE: 0");
  EXPECT_FALSE(buttons[1]->unlockButtonImage->object().activeSelf());
  EXPECT_FALSE(buttons[2]->IsUnlocked());

  // The unlock brings the rate prompt on the next frame (a new player).
  s.Frame();
  EXPECT_TRUE(m.popup().IsOpen());
  EXPECT_EQ(m.data().showRatePopupCounter, 2);

  // What was saved.
  UserData saved = m.SavedFile();
  EXPECT_EQ(saved.credits, 140);
  EXPECT_EQ(saved.categoryPoints->at("guessing.level1"), 10);
  const auto& unlocked = *saved.categoriesUnlocked;
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "guessing.level2"), unlocked.end());
  EXPECT_EQ(saved.categoryRewards->at("guessing.level1"), (std::vector<std::string>{"2s", "3s", "1s-collected"}));
  EXPECT_EQ(saved.showRatePopupCounter, 2);

  // What was logged.
  const auto* end = m.analytics->Last("level_end");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->String("level"), "guessing.level1");
  EXPECT_EQ(end->Int("score"), 10);
  EXPECT_NE(m.analytics->Last("level_start"), nullptr);

  // The next level starts from here at once.
  s.Escape();  // closes the prompt
  s.Wait(1.1f);
  ASSERT_TRUE(m.TapLevel(2));
  s.Frame();
  EXPECT_EQ(m.app().sceneName(), "GameScene");
  EXPECT_EQ(GetOr<const Category*>(m.data().getProperty("game_category"), nullptr), m.Level("guessing.level2"));
}

}  // namespace
}  // namespace marrowlark::testing::menu
