// The new-level panel after an unlocking round: its announcement, its
// 15-credit reward (paid once) and the way back to the menu.
#include <algorithm>

#include "fixed_round_play.h"

namespace marrowlark::testing {
namespace {

// Passes level one with a perfect score as a new player, for whom level two is still locked, so
// the summary's next button leads to the new-level panel. The earlier sounds are thrown away
// before that last tap, which leaves the unlock sound for the test to find. Both tests then show
// that the reward is tied to the panel's button, while the popup only reports it and leads to the
// menu.
void PlayToNewLevel(FixedRoundPlay& play) {
  play.Start("guessing.level1");
  play.Play(std::vector<bool>(10, true));
  play.WaitForLevelResult();
  play.Tap("LevelResult", "NextButton");
  play.scenario.Sounds();
  play.Tap("LevelSummary", "NextButton");
}

TEST(FixedRoundNewLevel, AnnouncesTheLevelAndPaysItsRewardBeforeThePopup) {
  FixedRoundPlay play;
  PlayToNewLevel(play);
  EXPECT_FALSE(play.Shown("LevelSummary"));
  EXPECT_TRUE(play.Shown("NewUnlockedPanel"));
  EXPECT_EQ(play.Text("NewUnlockedPanel", "NextLevelNameText"), "Level Two");
  EXPECT_EQ(play.Text("MainCharacter", "DialogueBubble"), "AWESOME!");
  auto sounds = play.scenario.Sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "level-unlocked"), sounds.end());

  // Taken with the panel already up, so the 15 is measured apart from anything the round itself
  // changed.
  const int before = play.data().credits;
  play.Tap("NewUnlockedPanel", "NextButton");
  // Checked before any time passes: the credits are paid and saved on the tap, not when the popup
  // opens or closes.
  EXPECT_EQ(play.data().credits, before + 15);
  EXPECT_EQ(play.Saved()->credits, before + 15);
  play.scenario.Wait(0.4f);
  EXPECT_EQ(play.Text("Popup", "CreditsPanel"), "x 15");
  EXPECT_FALSE(play.Shown("Popup", "DiamondsPanel"));

  // A tap outside the window does nothing; the only button leaves.
  ASSERT_EQ(play.app().RaycastAt({600, 40}), play.Named("Popup", "UntouchableOverlay"));
  // The check above makes sure that the point hits the overlay, so this tap tests the overlay and
  // does not simply miss.
  play.scenario.driver().TapAt({600, 40});
  play.scenario.Wait(0.4f);
  EXPECT_TRUE(play.Shown("Popup", "PopupWindow"));
  EXPECT_EQ(play.app().sceneName(), "GameScene");
  play.Tap("Popup", "ActionButton1");
  play.scenario.Frame();
  EXPECT_EQ(play.app().sceneName(), "MenuScene");
  // Neither the tap outside nor the OK button paid again.
  EXPECT_EQ(play.data().credits, before + 15);
}

TEST(FixedRoundNewLevel, TheRewardIsPaidOnceEvenWhenThePopupIsClosedWithTheBackKey) {
  FixedRoundPlay play;
  PlayToNewLevel(play);
  const int before = play.data().credits;
  play.Tap("NewUnlockedPanel", "NextButton");
  play.scenario.Wait(0.4f);
  play.scenario.Escape();  // closes the popup, stays in the game
  play.scenario.Wait(0.4f);
  EXPECT_EQ(play.app().sceneName(), "GameScene");
  EXPECT_TRUE(play.Shown("NewUnlockedPanel"));

  // The panel is still there, so its button can be tapped again. The popup comes back with the
  // same amount, but the credits stay at before + 15.
  play.Tap("NewUnlockedPanel", "NextButton");
  EXPECT_EQ(play.data().credits, before + 15);
  play.scenario.Wait(0.4f);
  EXPECT_EQ(play.Text("Popup", "CreditsPanel"), "x 15");
  play.Tap("Popup", "ActionButton1");
  play.scenario.Frame();
  EXPECT_EQ(play.app().sceneName(), "MenuScene");
  EXPECT_EQ(play.Saved()->credits, before + 15);
}

}  // namespace
}  // namespace marrowlark::testing
