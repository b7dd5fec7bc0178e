// The mascot's speech bubble: lines shown for a time, overlapping lines,
// and hiding.
#include <gtest/gtest.h>

#include <algorithm>

#include "popup_test_scene.h"

namespace marrowlark {
namespace {

constexpr const char* kBubble = "MainCharacter/DialogueBubble";

class MascotTest : public testing::PopupSceneTest {
 protected:
  // The base SetUp loads the scene, so it has to run before the mascot can be found.
  void SetUp() override {
    PopupSceneTest::SetUp();
    mascot = MainCharacterController::Find();
    ASSERT_NE(mascot, nullptr);
  }
  // The log keeps every state played since the scene was loaded, so tests can count repeats that
  // the current state alone would hide.
  std::vector<std::string> BubbleStates() const {
    return game.Get(kBubble).GetComponent<engine::Animator>()->playLog();
  }
  std::string Pose() const { return mascot->CharacterImage->sprite ? mascot->CharacterImage->sprite->name : ""; }

  MainCharacterController* mascot = nullptr;
};

// The line lasts 2 s: at 1.9 s the bubble is still up, and at 2.1 s it has begun to fade and the
// idle pose is back.
TEST_F(MascotTest, StartsSilentAndSaysALineForItsDuration) {
  EXPECT_FALSE(mascot->IsBubbleVisible());
  EXPECT_EQ(game.Get(kBubble).alpha, 0.0f) << "no bubble before the first line";
  EXPECT_EQ(Pose(), "lark_idle");

  mascot->Say("HELLO THERE!", 2);
  EXPECT_EQ(game.TextOf(kBubble), "HELLO THERE!");
  EXPECT_EQ(game.StateOf(kBubble), "fade-in");
  EXPECT_TRUE(mascot->IsBubbleVisible());
  EXPECT_EQ(Pose(), "lark_talk");
  game.Wait(1.9f);
  EXPECT_TRUE(mascot->IsBubbleVisible());
  game.Wait(0.2f);
  EXPECT_FALSE(mascot->IsBubbleVisible());
  EXPECT_EQ(game.StateOf(kBubble), "fade-out");
  EXPECT_EQ(Pose(), "lark_idle");
  game.Wait(0.3f);
  EXPECT_EQ(game.Get(kBubble).alpha, 0.0f);
}

// Each line keeps its own delay, and a new line does not cancel the earlier one. The first ends at
// 1.5 s and hides the bubble although the second, said at 1.0 s, would run to 4.0 s. The last wait
// reaches 4.6 s, past that second delay, and the single "fade-out" shows that hiding did not
// happen twice.
TEST_F(MascotTest, ASecondLineReplacesTheFirstAndTheFirstDelayStillHidesIt) {
  mascot->Say("CORRECT!", 1.5f);
  game.Wait(1.0f);
  mascot->Say("AWESOME!", 3);
  EXPECT_EQ(game.TextOf(kBubble), "AWESOME!") << "replaced at once";
  game.Wait(0.6f);  // 1.6 s: the first line's time is up
  EXPECT_FALSE(mascot->IsBubbleVisible()) << "hidden before the second line's 3 s";
  game.Wait(3.0f);  // the second delay finds the bubble hidden
  std::vector<std::string> states = BubbleStates();
  EXPECT_EQ(std::count(states.begin(), states.end(), "fade-out"), 1);
}

TEST_F(MascotTest, HidingAHiddenBubblePlaysNothing) {
  mascot->HideBubble();
  EXPECT_TRUE(BubbleStates().empty());
  mascot->Say("WRONG!", 1.5f);
  mascot->HideBubble();
  mascot->HideBubble();
  EXPECT_EQ(BubbleStates(), (std::vector<std::string>{"fade-in", "fade-out"}));
}

// Cheering replaces the talking pose without touching the bubble's timer, so the line's own 3 s
// decide when the idle pose returns.
TEST_F(MascotTest, CheeringShowsTheCheeringPoseUntilTheBubbleHides) {
  mascot->Say("AWESOME!", 3);
  mascot->Cheer();
  EXPECT_EQ(Pose(), "lark_cheer");
  game.Wait(3.1f);
  EXPECT_EQ(Pose(), "lark_idle");
}

// The line lasts 5 s, so the bubble is still up when the ray is cast. Hitting nothing or an object
// outside the mascot both pass.
TEST_F(MascotTest, TheBubbleNeverTakesATap) {
  mascot->Say("HELLO THERE!", 5);
  game.Wait(0.3f);
  engine::Object* hit = game.app().RaycastAt(game.Get(kBubble).WorldRect().Center());
  EXPECT_TRUE(hit == nullptr || !hit->IsDescendantOf(&mascot->object()));
}

}  // namespace
}  // namespace marrowlark
