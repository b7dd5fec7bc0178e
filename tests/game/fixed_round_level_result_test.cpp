// The level result after a fixed round: the score lines, the stars unlocking
// one after another, and claims that pay each earned star exactly once.
#include <algorithm>

#include "fixed_round_play.h"

namespace marrowlark::testing {
namespace {

// Drives level one to its level result and checks the panel against the clock, the saved file and
// the credits. PlayToResult returns as soon as the panel shows, so the tests time the star
// animation from there with their own waits. Sounds() is used as the sounds since its last call: a
// bare call throws away what came before, and Played searches the next batch. Claims are tried
// through the button and also by calling the controller, since a disabled button alone would not
// prove that the controller refuses.
bool Played(const std::vector<std::string>& sounds, const std::string& name) {
  return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
}

// Plays level one to the level result with the given answers.
void PlayToResult(FixedRoundPlay& play, const std::vector<bool>& answers) {
  play.Start("guessing.level1");
  play.Play(answers);
  // A settle time of 0 skips the default 0.3 s wait, which would eat into the star timings.
  play.WaitFor("LevelResult", 0);
}

TEST(FixedRoundLevelResult, NewStarsUnlockOneAfterAnotherAndTheNextButtonWaitsForThem) {
  FixedRoundPlay play;
  PlayToResult(play, std::vector<bool>(10, true));
  play.scenario.Sounds();
  // Stored and saved before any animation.
  EXPECT_EQ(play.Saved()->categoryRewards->at("guessing.level1"), (std::vector<std::string>{"1s", "2s", "3s"}));
  EXPECT_NE(play.Markup("LevelResult", "ScoreText").find("<color=#6fff42>10</color>"), std::string::npos);
  EXPECT_EQ(play.Text("LevelResult", "TitleText"), "ROUND COMPLETE");

  // One checkpoint of the animation. Times are absolute, so the loop waits for the difference to
  // the checkpoint before.
  struct Step {
    float at;  // seconds after set-up
    const char* states[3];
    bool next;
    const char* sound;
  };
  // Checkpoints come in pairs, 0.05 s either side of the unlocks at about 1.2, 2.0 and 2.8 s. The
  // first of a pair shows that the star is not early, the second that it is not late. A null sound
  // means that no sound is checked.
  const Step steps[] = {
      {1.15f, {"set-locked", "set-locked", "set-locked"}, false, nullptr},
      {1.25f, {"unlock", "set-locked", "set-locked"}, false, "star1-received"},
      {1.95f, {"unlock", "set-locked", "set-locked"}, false, nullptr},
      {2.05f, {"unlock", "unlock", "set-locked"}, false, "star2-received"},
      {2.75f, {"unlock", "unlock", "set-locked"}, false, nullptr},
      {2.85f, {"unlock", "unlock", "unlock"}, true, "star3-received"},
  };
  const char* panels[3] = {"OneStarPanel", "TwoStarsPanel", "ThreeStarsPanel"};
  const char* claims[3] = {"OneStarClaimButton", "TwoStarsClaimButton", "ThreeStarsClaimButton"};
  float now = 1.0f / 60;  // the frame after the last answer's
  for (const Step& step : steps) {
    // The first wait is 1.15 - 1/60, about 1.13 s; the second is 0.1 s.
    play.scenario.Wait(step.at - now);
    now = step.at;
    SCOPED_TRACE(step.at);
    // Read at every checkpoint, even where no sound is expected, so that an earlier star's sound
    // cannot pass for a later one's.
    auto sounds = play.scenario.Sounds();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(play.State("LevelResult", panels[i]), step.states[i]);
      // A claim is open only while its star is in the unlock state. The std::string makes this
      // compare characters; two plain pointers would compare addresses.
      EXPECT_EQ(play.Interactable("LevelResult", claims[i]), std::string(step.states[i]) == "unlock");
    }
    EXPECT_EQ(play.Interactable("LevelResult", "NextButton"), step.next);
    if (step.sound) {
      EXPECT_TRUE(Played(sounds, step.sound)) << step.sound;
    }
  }
  // Each unlock bursts its sparks once.
  for (const char* panel : panels) {
    auto* sparks = play.Named("LevelResult", panel)->GetComponentInChildren<engine::ParticleEffect>(true);
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->playCount(), 1);
  }
}

TEST(FixedRoundLevelResult, EachEarnedStarPaysItsCreditsOnce) {
  struct Case {
    const char* button;
    const char* panel;
    const char* reward;
    int credits;
  };
  for (const Case& c : {Case{"OneStarClaimButton", "OneStarPanel", "1s", 5},
                        Case{"TwoStarsClaimButton", "TwoStarsPanel", "2s", 10},
                        Case{"ThreeStarsClaimButton", "ThreeStarsPanel", "3s", 15}}) {
    SCOPED_TRACE(c.reward);
    // A new game per star, so that no claim starts from credits or rewards changed by the one
    // before.
    FixedRoundPlay play;
    PlayToResult(play, std::vector<bool>(10, true));
    // Past the last unlock at about 2.8 s, so all three stars can be claimed.
    play.scenario.Wait(3);
    const int before = play.data().credits;
    play.scenario.Sounds();

    play.Tap("LevelResult", c.button);
    EXPECT_EQ(play.data().credits, before + c.credits);
    // Read before the popup is dealt with: the payment must be in the file from the tap itself,
    // not from closing the popup.
    auto saved = play.Saved();
    EXPECT_EQ(saved->credits, before + c.credits);
    const auto& rewards = saved->categoryRewards->at("guessing.level1");
    // Claiming renames the entry and neither adds nor removes one. After claiming the second star
    // the list holds 1s, 2s-collected and 3s, still three entries.
    EXPECT_EQ(std::count(rewards.begin(), rewards.end(), c.reward), 0);
    EXPECT_EQ(std::count(rewards.begin(), rewards.end(), std::string(c.reward) + "-collected"), 1);
    EXPECT_EQ(rewards.size(), 3u);
    EXPECT_EQ(play.State("LevelResult", c.panel), "set-claimed");
    EXPECT_EQ(play.Text("LevelResult", c.button), "CLAIMED");
    EXPECT_EQ(play.Text("TopBar", "CreditsText"), std::to_string(before + c.credits));

    // The received-items popup: credits only, closed by its button alone.
    play.scenario.Wait(0.4f);
    EXPECT_TRUE(play.Shown("Popup", "PopupWindow"));
    EXPECT_TRUE(play.Shown("Popup", "CreditsPanel"));
    EXPECT_EQ(play.Text("Popup", "CreditsPanel"), "x " + std::to_string(c.credits));
    EXPECT_FALSE(play.Shown("Popup", "DiamondsPanel"));
    EXPECT_TRUE(Played(play.scenario.Sounds(), "popup-items-received"));
    EXPECT_EQ(play.Text("Popup", "ActionButton1"), "OK");
    play.Tap("Popup", "ActionButton1");
    // Gives the popup time to close, so that the refusal below is down to the claim button and not
    // to something in front of it.
    play.scenario.Wait(0.5f);

    // A second claim of the same star is refused, by the button and in code.
    EXPECT_FALSE(play.Interactable("LevelResult", c.button));
    std::string why;
    EXPECT_FALSE(play.scenario.driver().Tap(*play.Named("LevelResult", c.button), &why));
    // Goes past the disabled button to show that the controller itself refuses a star already
    // collected.
    play.app().FindObjectOfType<FixedRoundLevelResultController>()->OnClickClaimReward(c.reward);
    EXPECT_EQ(play.data().credits, before + c.credits);
    EXPECT_EQ(play.Saved()->credits, before + c.credits);
  }
}

TEST(FixedRoundLevelResult, AStarNotEarnedCannotBeClaimed) {
  FixedRoundPlay play;
  PlayToResult(play, {true, false, true, true, true, true, false, true, true, true});  // 8 points
  // The first star unlocks at about 1.2 s, so it is open by now.
  play.scenario.Wait(2);
  EXPECT_EQ(play.Text("LevelResult", "TitleText"), "ROUND COMPLETE") << "8 points pass";
  EXPECT_EQ(play.State("LevelResult", "OneStarPanel"), "unlock");
  EXPECT_EQ(play.State("LevelResult", "TwoStarsPanel"), "set-locked");
  EXPECT_EQ(play.State("LevelResult", "ThreeStarsPanel"), "set-locked");
  const int before = play.data().credits;
  std::string why;
  EXPECT_FALSE(play.scenario.driver().Tap(*play.Named("LevelResult", "ThreeStarsClaimButton"), &why));
  auto* result = play.app().FindObjectOfType<FixedRoundLevelResultController>();
  // Two stars that were not earned, then a name that is none of the three. No call may pay, change
  // the reward list or open the popup.
  result->OnClickClaimReward("3s");
  result->OnClickClaimReward("2s");
  result->OnClickClaimReward("4s");
  EXPECT_EQ(play.data().credits, before);
  EXPECT_EQ(play.data().GetCategoryRewards("guessing.level1"), (std::vector<std::string>{"1s"}));
  EXPECT_FALSE(play.Shown("Popup", "PopupWindow"));
}

TEST(FixedRoundLevelResult, AStarClaimedEarlierShowsClaimedAndQueuesNothing) {
  // The record already holds 8 points and the first star as collected, and the round below scores
  // 8 again, so it earns nothing new.
  FixedRoundPlay play(Progress({"guessing.level1", "guessing.level2"}, {{"guessing.level1", 8}},
                               {{"guessing.level1", {"1s-collected"}}}));
  PlayToResult(play, {true, false, true, true, true, true, false, true, true, true});  // 8 points
  play.scenario.Sounds();
  // Well before the 1.2 s of a first unlock: with no star queued, the next button must not wait.
  play.scenario.Wait(0.42f);
  EXPECT_TRUE(play.Interactable("LevelResult", "NextButton"));
  EXPECT_EQ(play.State("LevelResult", "OneStarPanel"), "set-claimed");
  EXPECT_EQ(play.Text("LevelResult", "OneStarClaimButton"), "CLAIMED");
  EXPECT_FALSE(play.Interactable("LevelResult", "OneStarClaimButton"));
  // Brings the total to about 3.4 s, past all three unlock times, so a late star sound would be
  // caught.
  play.scenario.Wait(3);
  EXPECT_FALSE(Played(play.scenario.Sounds(), "star1-received"));
  // Comparing the whole list shows that no new 1s was added beside the collected one.
  EXPECT_EQ(play.Saved()->categoryRewards->at("guessing.level1"), (std::vector<std::string>{"1s-collected"}));
  EXPECT_EQ(play.Text("LevelResult", "BestScoreText"), "YOUR BEST SCORE: 8 / 10");
}

}  // namespace
}  // namespace marrowlark::testing
