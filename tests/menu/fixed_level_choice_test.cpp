// The fixed level list: stars, badges and colours of each level, the early
// unlock with its price, and the back paths.
#include <gtest/gtest.h>

#include "menu_scenario.h"
#include "src/services/simple_object_pool.h"

namespace marrowlark::testing::menu {
namespace {

using engine::Color;

// A missing image or sprite gives an empty name, so it fails a comparison instead of crashing the
// test.
std::string SpriteOf(const engine::Image* image) { return image && image->sprite ? image->sprite->name : ""; }

// Each comparison adds 0 or 1. The result is a count and does not tell which of the three stars is
// full.
int EarnedStars(const FixedLevelButton& b) {
  int n = 0;
  for (const engine::Image* star : {b.star1Image, b.star2Image, b.star3Image}) n += SpriteOf(star) == "star_full";
  return n;
}

// Alpha matters as much as the shade: the stars of a locked level are white like those of an open
// one and differ only by an alpha of 0.5.
void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3);
  EXPECT_NEAR(actual.g, expected.g, 1e-3);
  EXPECT_NEAR(actual.b, expected.b, 1e-3);
  EXPECT_NEAR(actual.a, expected.a, 1e-3);
}

// Stars begin at 8 points: 7 gives none, 8 one, 9 two and 10 all three. The badge turns green and
// reads "COMPLETED" only at 10, so a level with two stars is still grey with its best score.
TEST(FixedLevelChoice, BestScoresGiveStarsAndTheStateBadge) {
  struct Case {
    int points;
    int stars;
    const char* state;
    Color color;
  };
  const Color grey{0.42f, 0.42f, 0.42f, 1}, green{0, 0.56f, 0.26f, 1};
  const std::vector<Case> cases = {
      {0, 0, "BEST SCORE: 0", grey},  {7, 0, "BEST SCORE: 7", grey}, {8, 1, "BEST SCORE: 8", grey},
      {9, 2, "BEST SCORE: 9", grey}, {10, 3, "COMPLETED", green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    MenuScenario m;
    // Level 3 is locked for a fresh player, and without this its badge would read "LOCKED"
    // whatever the score.
    m.data().ForceUnlockCategory("guessing.level3");
    m.data().SetCategoryPoints("guessing.level3", c.points);
    m.OpenLevelList();
    FixedLevelButton& b = *m.levelButtons().at(2);
    EXPECT_TRUE(b.IsUnlocked());
    EXPECT_EQ(EarnedStars(b), c.stars);
    EXPECT_EQ(b.stateText->text, c.state);
    ExpectColor(b.stateImage->color, c.color);
    EXPECT_FALSE(b.unlockButtonImage->object().activeSelf());
    // On an open level even the stars not yet earned are drawn in full white; the sprite alone
    // tells them apart.
    for (const engine::Image* star : {b.star1Image, b.star2Image, b.star3Image}) ExpectColor(star->color, Color::White());
  }
}

TEST(FixedLevelChoice, EveryLevelShowsItsNumberDifficultyAndLock) {
  MenuScenario m;
  m.OpenLevelList();
  std::vector<FixedLevelButton*> buttons = m.levelButtons();
  ASSERT_EQ(buttons.size(), 4u);
  struct Row {
    const char* level;
    const char* difficulty;
    const char* colour;
    bool unlocked;
  };
  // The level buttons' own difficulty colours: "Easy" and "Medium" differ
  // from the shared table.
  const Row rows[] = {{"1", "VERY EASY", "#019137", true},
                      {"2", "EASY", "#F3BF01", false},
                      {"3", "MEDIUM", "#FF7E00", false},
                      {"4", "HARD", "#E70030", false}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    FixedLevelButton& b = *buttons[i];
    EXPECT_EQ(b.nameText->text, "LEVEL");
    EXPECT_EQ(b.levelText->text, rows[i].level);
    EXPECT_EQ(b.difficultyText->text, rows[i].difficulty);
    EXPECT_EQ(b.difficultyImage->color.ToHex(), rows[i].colour);
    EXPECT_EQ(b.IsUnlocked(), rows[i].unlocked);
    EXPECT_EQ(b.unlockButtonImage->object().activeSelf(), !rows[i].unlocked);
    // The row's number completes the id, so row "2" must hold the store's own object for
    // "guessing.level2".
    EXPECT_EQ(b.GetButtonCategory(), m.Level("guessing.level" + std::string(rows[i].level)));
    if (!rows[i].unlocked) {
      EXPECT_EQ(b.stateText->text, "LOCKED");
      ExpectColor(b.stateImage->color, Color(1, 0, 0.24f, 1));
      for (const engine::Image* star : {b.star1Image, b.star2Image, b.star3Image}) {
        ExpectColor(star->color, Color(1, 1, 1, 0.5f));
        EXPECT_EQ(SpriteOf(star), "star_empty");
      }
    }
  }
  EXPECT_EQ(m.s().TextOf(kCategoryPoints), "0");
  // None of the four levels is very hard, so that colour is asked for directly. A difficulty the
  // table does not know falls back to white.
  EXPECT_EQ(FixedLevelButton::GetDifficultyColorHex("Very hard"), "#520901");
  EXPECT_EQ(FixedLevelButton::GetDifficultyColor("Legendary"), Color::White());
}

TEST(FixedLevelChoice, ALockedLevelOffersTheEarlyUnlock) {
  MenuScenario m;
  m.OpenLevelList();
  m.s().Sounds();
  // Levels are tapped by their number from 1, while levelButtons() counts from 0, so level 2 is
  // the button at index 1.
  ASSERT_TRUE(m.TapLevel(2));
  EXPECT_EQ(m.s().Sounds(), std::vector<std::string>{"menu-locked"});
  EXPECT_TRUE(m.popup().IsOpen());
  EXPECT_EQ(m.s().TextOf(kPopupAction), "UNLOCK");
  EXPECT_EQ(m.app().sceneName(), "MenuScene");
  EXPECT_TRUE(m.s().Active(kFixedLevelChoice));
}

TEST(FixedLevelChoice, TheEarlyUnlockCosts250CreditsOrOpensTheShop) {
  struct Case {
    int credits;
    bool unlocks;
    int creditsAfter;
  };
  // The cases sit on both sides of the price: 249 buys nothing and opens the shop, 250 is just
  // enough and leaves 0, and 251 leaves 1.
  for (const Case c : {Case{249, false, 249}, Case{250, true, 0}, Case{251, true, 1}}) {
    SCOPED_TRACE(c.credits);
    MenuScenario m;
    m.data().credits = c.credits;
    // Saving now puts the starting balance in the file. In the refused case the file is compared
    // too and must still hold 249.
    m.data().SaveUserData();
    m.OpenLevelList();
    // Events from opening the list are dropped, so a "force_unlock" found later comes from this
    // offer.
    m.analytics->Clear();
    ASSERT_TRUE(m.TapLevel(2));
    m.s().Wait(0.3f);
    ASSERT_TRUE(m.s().Tap(kPopupAction));
    EXPECT_FALSE(m.popup().IsOpen());
    EXPECT_EQ(m.data().credits, c.creditsAfter);
    EXPECT_EQ(m.data().IsCategoryUnlocked("guessing.level2"), c.unlocks);
    // The shop opens exactly when the purchase fails, so a paid unlock must not bring it up.
    EXPECT_EQ(m.s().Active(kShop), !c.unlocks);

    UserData saved = m.SavedFile();
    EXPECT_EQ(saved.credits, c.creditsAfter);
    const auto& unlocked = saved.categoriesUnlocked.value();
    // Counting, rather than just searching, also catches a level that was saved twice.
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), "guessing.level2"), c.unlocks ? 1 : 0);

    const auto* e = m.analytics->Last("force_unlock");
    FixedLevelButton& b = *m.levelButtons().at(1);
    if (!c.unlocks) {
      EXPECT_EQ(e, nullptr);
      EXPECT_EQ(b.stateText->text, "LOCKED");
      // Nothing was logged in the refused case, so e is null and the checks below, which read from
      // it, have to be skipped.
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Keys(), (std::vector<std::string>{"level", "credits", "diamonds"}));
    EXPECT_EQ(e->String("level"), "guessing.level2");
    // The event carries the balance left after paying, not the price: with 251 credits it reports
    // 1.
    EXPECT_EQ(e->Int("credits"), c.creditsAfter);
    EXPECT_EQ(e->Int("diamonds"), 0);
    // The unlocked level reads as open at once; its stars keep the locked
    // look until the list is set up again.
    EXPECT_EQ(b.stateText->text, "BEST SCORE: 0");
    ExpectColor(b.stateImage->color, Color(0.42f, 0.42f, 0.42f, 1));
    EXPECT_FALSE(b.unlockButtonImage->object().activeSelf());
    ExpectColor(b.star1Image->color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(m.s().TextOf(kLevelCredits), std::to_string(c.creditsAfter));
  }
}

TEST(FixedLevelChoice, AnUnlockedLevelStartsAtOnceAndADoubleTapPaysOnce) {
  MenuScenario m;
  // 600 covers the price twice, so a second payment could go through and would leave 100 instead
  // of 350.
  m.data().credits = 600;
  m.OpenLevelList();
  ASSERT_TRUE(m.TapLevel(3));
  m.s().Wait(0.3f);
  // Two taps on the offer before it has shrunk away.
  ASSERT_TRUE(m.s().Tap(kPopupAction));
  // The result is not checked, since the closing offer may or may not still take the tap; what
  // counts is that no second payment follows.
  m.s().Tap(kPopupAction);
  EXPECT_EQ(m.data().credits, 350);
  EXPECT_EQ(m.analytics->Names(), std::vector<std::string>{"force_unlock"});

  m.s().Wait(0.3f);
  m.s().Sounds();
  ASSERT_TRUE(m.TapLevel(3));
  EXPECT_EQ(m.s().Sounds(), std::vector<std::string>{"menu-click"});
  GameDataManager& data = m.data();
  EXPECT_EQ(ToText(data.getProperty("game_state")), "game");
  // The fallback is deliberately the other mode, so a property that is missing or holds another
  // type fails the check.
  EXPECT_EQ(GetOr<GameMode>(data.getProperty("game_mode"), GameMode::MIXED_ROUND), GameMode::FIXED_ROUND);
  EXPECT_EQ(GetOr<const Category*>(data.getProperty("game_category"), nullptr), m.Level("guessing.level3"));
  EXPECT_TRUE(IsNone(data.getProperty("game_result")));
  // The property has to exist and hold nothing: the start of a level writes an empty result, which
  // differs from never setting one.
  EXPECT_TRUE(data.hasProperty("game_result"));
  EXPECT_EQ(m.app().sceneName(), "GameScene");
}

TEST(FixedLevelChoice, TheListIsRebuiltFromThePoolWithoutLeftovers) {
  MenuScenario m(MultiContent());
  m.OpenLevelList();
  auto* pool = m.levelChoice().levelButtonObjectPool;
  // These pointers are kept to show later that the rebuilt list uses the very same objects in the
  // same order.
  std::vector<engine::Object*> first = m.levelChoice().LevelButtons();
  ASSERT_EQ(first.size(), 4u);

  // An early unlock, then out to the category choice and back in.
  m.data().credits = 250;
  ASSERT_TRUE(m.TapLevel(4));
  m.s().Wait(0.3f);
  ASSERT_TRUE(m.s().Tap(kPopupAction));
  // The list ignores the back key during its first second, so the test waits past that before
  // leaving.
  m.s().Wait(1.1f);
  ASSERT_TRUE(m.s().Tap(kLevelBack));
  EXPECT_TRUE(m.s().Active(kCategoryChoice));
  m.s().Wait(0.7f);
  ASSERT_TRUE(m.s().Tap(CategoryButtonPath(1)));

  // The same four items, in return order, freshly set up; nothing new made.
  EXPECT_EQ(m.levelChoice().LevelButtons(), first);
  // An empty pool together with four children means that every item was taken back out and none
  // was added beside them.
  EXPECT_TRUE(pool->waiting().empty());
  EXPECT_EQ(m.levelChoice().levelButtonParent->childCount(), 4u);
  FixedLevelButton& fourth = *m.levelButtons().at(3);
  // The purchase alone leaves the stars half transparent; full white here shows that the reused
  // item was set up again.
  ExpectColor(fourth.star1Image->color, Color::White());
  EXPECT_EQ(fourth.stateText->text, "BEST SCORE: 0");
  // Level 2 stays locked although level 4 was bought, so no state moved from one reused button to
  // another.
  EXPECT_EQ(m.levelButtons().at(1)->stateText->text, "LOCKED");
}

TEST(FixedLevelChoice, TheBackKeyWaitsForTheSetUpAndForThePopup) {
  MenuScenario m(MultiContent());
  m.s().Tap(kStartButton);
  m.s().Wait(0.7f);
  ASSERT_TRUE(m.s().Tap(CategoryButtonPath(1)));
  ASSERT_TRUE(m.s().Active(kFixedLevelChoice));

  // During the first second the key does nothing.
  m.s().Wait(0.9f);
  m.s().Escape();
  EXPECT_TRUE(m.s().Active(kFixedLevelChoice));
  // This brings the total to 1.1 seconds, just past the second in which the key is ignored.
  m.s().Wait(0.2f);

  // With the unlock offer open it closes the offer only.
  ASSERT_TRUE(m.TapLevel(2));
  m.s().Escape();
  EXPECT_FALSE(m.popup().IsOpen());
  EXPECT_TRUE(m.s().Active(kFixedLevelChoice));

  // With the shop open it closes the shop only (its second page first).
  ASSERT_TRUE(m.s().Tap("FixedLevelChoice/HeadingButtonContainer/BalanceButton"));
  ASSERT_TRUE(m.s().Active(kShop));
  m.s().Escape();
  m.s().Escape();
  EXPECT_FALSE(m.s().Active(kShop));
  EXPECT_TRUE(m.s().Active(kFixedLevelChoice));

  // Then it goes back to the category choice, which the key leaves only
  // once its own set-up is done.
  m.s().Sounds();
  m.s().Escape();
  EXPECT_EQ(m.s().Sounds(), std::vector<std::string>{"menu-click"});
  EXPECT_TRUE(m.s().Active(kCategoryChoice));
  EXPECT_FALSE(m.s().Active(kFixedLevelChoice));
  // Pressed right after the return, the key finds the category choice still setting up and must
  // not carry on to the title.
  m.s().Escape();
  EXPECT_TRUE(m.s().Active(kCategoryChoice));
}

// The default content has a single top-level category, so there is nothing to choose and going
// back skips that screen.
TEST(FixedLevelChoice, WithOneTopLevelCategoryBackLeadsToTheTitle) {
  MenuScenario m;
  m.OpenLevelList();
  m.s().Escape();
  EXPECT_TRUE(m.s().Active(kMainMenu));
  EXPECT_TRUE(m.s().Active(kMainMenuBackground));
  EXPECT_FALSE(m.s().Active(kFixedLevelChoice));
  EXPECT_FALSE(m.s().Active(kCategoryChoice));
}

TEST(FixedLevelChoice, TheNoDiamondsOfferLeadsToTheShop) {
  MenuScenario m;
  m.OpenLevelList();
  // The offer is raised by a direct call, as the early unlock in these tests is paid in credits
  // and never asks for diamonds.
  m.levelChoice().ShowNoDiamondsPopup();
  m.s().Wait(0.3f);
  EXPECT_EQ(m.s().TextOf(kPopupAction), "GET MORE");
  ASSERT_TRUE(m.s().Tap(kPopupAction));
  EXPECT_TRUE(m.s().Active(kShop));
  EXPECT_FALSE(m.popup().IsOpen());
}

}  // namespace
}  // namespace marrowlark::testing::menu
