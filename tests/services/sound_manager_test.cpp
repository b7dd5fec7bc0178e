// Effects by name, the two switches, muting for adverts, and one service for
// the whole run however often the scene is loaded.
#include <gtest/gtest.h>

#include "service_scene.h"
#include "src/content/game_data_manager.h"
#include "src/services/analytics_manager.h"
#include "src/services/sound_manager.h"

namespace marrowlark {
namespace {

using testing::Scenario;

// Loading the scene is what sets SoundManager::Instance, so the pointer is fetched only after
// Load. It stays usable across later loads because the service outlives the scene.
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Load(testing::kServicesScene);
    sound = SoundManager::Instance;
    ASSERT_NE(sound, nullptr);
  }
  engine::RecordingAudio& audio() { return game.platform().recordingAudio(); }
  // Gives -1 when nothing has played, which matches neither the 0 nor the 1 the tests expect, so a
  // missing play fails the check.
  float lastPlayVolume() { return audio().plays.empty() ? -1 : audio().plays.back().volume; }

  Scenario game{testing::ServicesSetup()};
  SoundManager* sound = nullptr;
};

// The recorded clip names must match GameClips in order as well as in number. The music's 0.3 is
// separate from the master volume and from the effect players, which all start at 1.
TEST_F(SoundManagerTest, StartsWithOnePlayerPerClipAndTheMusicPlaying) {
  EXPECT_EQ(sound->PlayerCount(), SoundManager::GameClips().size());
  EXPECT_EQ(audio().clipNames, SoundManager::GameClips());
  for (const std::string& clip : SoundManager::GameClips()) {
    SCOPED_TRACE(clip);
    EXPECT_TRUE(game.app().audio().HasClip(clip)) << "the clip ships with the game";
    ASSERT_NE(sound->PlayerFor(clip), nullptr);
    EXPECT_EQ(sound->PlayerFor(clip)->volume(), 1.0f);
  }
  EXPECT_TRUE(sound->IsSoundOn());
  EXPECT_TRUE(sound->IsMusicOn());
  EXPECT_EQ(game.app().audio().masterVolume(), 1.0f);
  EXPECT_FLOAT_EQ(game.app().audio().musicVolume(), 0.3f);
  EXPECT_NE(audio().music.find("theme.ogg"), std::string::npos);
}

TEST_F(SoundManagerTest, PlaysEffectsByNameAndNothingForAnUnknownName) {
  // The comparison below must hold just the plays made after this line, so earlier ones are taken
  // out here and dropped.
  game.Sounds();
  sound->Play("answer-correct");
  sound->Play("menu-click");
  sound->Play("menu-click");
  // An unknown name neither throws nor leaves a record, so the last recorded volume is still that
  // of the second click.
  sound->Play("no-such-sound");
  EXPECT_EQ(game.Sounds(), (std::vector<std::string>{"answer-correct", "menu-click", "menu-click"}));
  EXPECT_EQ(lastPlayVolume(), 1.0f);
}

// The switch works through the players' volumes and does not block Play. A silent effect is still
// recorded as played, so a test for silence must look at the volume and not at the list of sounds.
TEST_F(SoundManagerTest, WithEffectsOffPlaysStillStartAtVolumeZero) {
  sound->ToggleSound();
  EXPECT_FALSE(sound->IsSoundOn());
  game.Sounds();
  sound->Play("menu-locked");
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-locked"});
  EXPECT_EQ(lastPlayVolume(), 0.0f);
  for (const std::string& clip : SoundManager::GameClips()) EXPECT_EQ(sound->PlayerFor(clip)->volume(), 0.0f);

  sound->ToggleSound();
  EXPECT_TRUE(sound->IsSoundOn());
  sound->Play("menu-locked");
  EXPECT_EQ(lastPlayVolume(), 1.0f);
}

// The steps run in order on one service, each starting from the state the last one left. Switch
// and mute are kept apart, and the music is heard at 0.3 only when it is switched on and not
// muted. Unmuting after an advert must therefore not bring back music the player has turned off.
TEST_F(SoundManagerTest, TheMusicSwitchAndMutingForAdverts) {
  auto& a = game.app().audio();
  struct Step {
    const char* what;
    void (*action)(SoundManager&);
    bool musicOn;
    float volume;
  };
  const Step steps[] = {
      {"mute", [](SoundManager& m) { m.MuteMusic(); }, true, 0},
      {"unmute", [](SoundManager& m) { m.UnmuteMusic(); }, true, 0.3f},
      {"switch off", [](SoundManager& m) { m.ToggleMusic(); }, false, 0},
      {"mute while off", [](SoundManager& m) { m.MuteMusic(); }, false, 0},
      {"unmute keeps it silent", [](SoundManager& m) { m.UnmuteMusic(); }, false, 0},
      {"switch on", [](SoundManager& m) { m.ToggleMusic(); }, true, 0.3f},
      {"mute again", [](SoundManager& m) { m.MuteMusic(); }, true, 0},
      {"unmute again", [](SoundManager& m) { m.UnmuteMusic(); }, true, 0.3f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.action(*sound);
    // IsMusicOn reports the switch and not what is heard: after "mute" it is still true while the
    // volume is 0.
    EXPECT_EQ(sound->IsMusicOn(), s.musicOn);
    EXPECT_FLOAT_EQ(a.musicVolume(), s.volume);
    EXPECT_FLOAT_EQ(audio().musicVolume, s.volume) << "what the player hears";
  }
  EXPECT_TRUE(sound->IsSoundOn()) << "the music switch leaves the effects alone";
}

// Stopping is a further state beside the switch and the mute: unmuting does not undo it, only
// PlayMusic does.
TEST_F(SoundManagerTest, StoppedMusicStaysSilentUntilPlayedAgain) {
  sound->StopMusic();
  EXPECT_FALSE(sound->IsMusicPlaying());
  sound->UnmuteMusic();
  EXPECT_FLOAT_EQ(game.app().audio().musicVolume(), 0);
  sound->PlayMusic();
  EXPECT_TRUE(sound->IsMusicPlaying());
  EXPECT_FLOAT_EQ(game.app().audio().musicVolume(), 0.3f);
}

TEST_F(SoundManagerTest, ReloadingTheSceneKeepsEveryServiceAndMakesNoSecondSetOfPlayers) {
  // Leaves a mark on the running service. A replacement would start with its effects on and so be
  // noticed at the end.
  sound->ToggleSound();
  void* services[] = {SoundManager::Instance, AdManager::Instance, AnalyticsManager::Instance,
                      GameDataManager::Instance};
  for (int i = 0; i < 3; ++i) {
    game.Load(testing::kServicesScene);
    // Gives duplicates made by the load a frame to go away before the objects are counted.
    game.Frame();
  }
  EXPECT_EQ(SoundManager::Instance, services[0]);
  EXPECT_EQ(AdManager::Instance, services[1]);
  EXPECT_EQ(AnalyticsManager::Instance, services[2]);
  EXPECT_EQ(GameDataManager::Instance, services[3]);
  // The count covers the scene's root and the persistent one, so a duplicate left in either place
  // would make it 2.
  for (const char* name : {"SoundManager", "AdManager", "AnalyticsManager", "GameDataManager"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(testing::CountTopLevel(game.app(), name), 1);
  }
  EXPECT_EQ(audio().clipNames.size(), SoundManager::GameClips().size()) << "no players were made again";
  EXPECT_FALSE(SoundManager::Instance->IsSoundOn()) << "the switch lives as long as the service";
  EXPECT_EQ(game.app().FindObjectOfType<SoundManager>(), SoundManager::Instance);
}

// Needs two app runs one after the other, so it does not use the fixture. The inner block ends the
// first run, which must clear the static Instance before the second one starts.
TEST(SoundManagerRestart, EveryLaunchStartsWithEffectsAndMusicOn) {
  {
    Scenario first(testing::ServicesSetup());
    first.Load(testing::kServicesScene);
    SoundManager::Instance->ToggleSound();
    SoundManager::Instance->ToggleMusic();
  }
  EXPECT_EQ(SoundManager::Instance, nullptr);
  Scenario second(testing::ServicesSetup());
  second.Load(testing::kServicesScene);
  EXPECT_TRUE(SoundManager::Instance->IsSoundOn());
  EXPECT_TRUE(SoundManager::Instance->IsMusicOn());
  EXPECT_FLOAT_EQ(second.app().audio().musicVolume(), 0.3f);
}

}  // namespace
}  // namespace marrowlark
