// The settings panel: opening and closing, the two switches and their
// colours, the shop and link buttons, and the master-sound button.
#include <gtest/gtest.h>

#include "popup_test_scene.h"
#include "src/services/game_config.h"
#include "src/services/sound_manager.h"

namespace marrowlark {
namespace {

// Root of the panel in the scene tree; Row() builds the paths of its buttons from it.
constexpr const char* kPanel = "Settings/SettingsPanel";
// The tint a switch's image carries when on, and below it the grey for off. The tests compare
// these exactly, so a change of palette has to be made here as well.
const engine::Color kOn = engine::Color::Hex(0xFF5A6A);
const engine::Color kOff{0.5f, 0.5f, 0.5f, 1};

// Fixture holding the panel's controller and the sound manager, so that tests can compare what the
// switches show with the state behind them.
class SettingsPanelTest : public testing::PopupSceneTest {
 protected:
  void SetUp() override {
    PopupSceneTest::SetUp();
    settings = game.app().FindObjectOfType<SettingsPanelController>();
    // Read only after the base SetUp has started the scene. Both pointers are checked before any
    // test uses them.
    sound = SoundManager::Instance;
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(sound, nullptr);
  }
  // Opens the panel the way a player does, which also plays one click. Tests that count sounds
  // have to allow for it or drain it first.
  void Open() {
    ASSERT_TRUE(game.Tap("Screen/SettingsButton"));
    game.Wait(0.4f);  // the slide
  }
  // The raw list of plays with their volumes. Sounds() gives names only, which cannot tell a heard
  // click from a muted one.
  engine::RecordingAudio& audio() { return game.platform().recordingAudio(); }
  std::string Row(const char* name) const { return std::string(kPanel) + "/" + name; }

  SettingsPanelController* settings = nullptr;
  SoundManager* sound = nullptr;
};

TEST_F(SettingsPanelTest, TheGearOpensThePanelAndItsCloseButtonClosesIt) {
  EXPECT_FALSE(settings->IsOpen());
  EXPECT_FALSE(game.Active("Settings/UntouchableOverlay"));
  Open();
  EXPECT_TRUE(settings->IsOpen());
  EXPECT_EQ(game.StateOf(kPanel), "settings-show");
  EXPECT_TRUE(game.Active("Settings/UntouchableOverlay"));
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-click"});
  // The panel is on screen and its buttons take taps.
  engine::Rect panel = game.Get(kPanel).WorldRect();
  // Checks the right edge after the slide, with half a unit of tolerance for rounding. A panel
  // still on its way in would stick out of the canvas.
  EXPECT_LE(panel.x + panel.w, engine::kCanvasWidth + 0.5f);

  ASSERT_TRUE(game.Tap(Row("Header/CloseButton")));
  // The state flips with the tap itself; no wait for the closing slide is needed before it reads
  // as closed.
  EXPECT_FALSE(settings->IsOpen());
  EXPECT_EQ(game.StateOf(kPanel), "settings-hide");
  EXPECT_FALSE(game.Active("Settings/UntouchableOverlay"));
}

TEST_F(SettingsPanelTest, TheOverlaySwallowsTapsWhileThePanelIsOpen) {
  Open();
  // A tap on the screen beneath reaches the overlay, which closes the panel.
  ASSERT_EQ(game.app().RaycastAt({60, 640}), game.Find("Settings/UntouchableOverlay"));
  // The raycast above settles what lies under this point, so the tap is known to go to the overlay
  // and not to something on the screen below.
  game.driver().TapAt({60, 640});
  EXPECT_FALSE(settings->IsOpen());
}

// The order inside the switch matters: the click has to start before effects are muted, otherwise
// the player would get no response to turning them off.
TEST_F(SettingsPanelTest, TurningEffectsOffLetsItsOwnClickBeTheLastOneHeard) {
  Open();
  EXPECT_EQ(settings->SoundsButtonImage->color, kOn);
  // Drops the click made by opening the panel, so that index 0 below is the switch's own click.
  audio().plays.clear();
  ASSERT_TRUE(game.Tap(Row("SoundsButtonRow/SoundsButton")));
  EXPECT_FALSE(sound->IsSoundOn());
  EXPECT_EQ(settings->SoundsButtonImage->color, kOff);
  ASSERT_EQ(audio().plays.size(), 1u);
  EXPECT_EQ(audio().plays[0].volume, 1.0f) << "the switch's click, heard";

  ASSERT_TRUE(game.Tap(Row("MusicButtonRow/MusicButton")));
  EXPECT_FALSE(sound->IsMusicOn());
  EXPECT_EQ(settings->MusicButtonImage->color, kOff);
  // A muted click is still played and recorded, only at volume 0. The count therefore goes from 1
  // to 2 although nothing is heard.
  ASSERT_EQ(audio().plays.size(), 2u);
  EXPECT_EQ(audio().plays[1].volume, 0.0f) << "effects are off now";

  ASSERT_TRUE(game.Tap(Row("SoundsButtonRow/SoundsButton")));
  EXPECT_TRUE(sound->IsSoundOn());
  EXPECT_EQ(settings->SoundsButtonImage->color, kOn);
}

// The colours are not tied to the sound manager directly; the panel repaints them when it opens
// and when it closes. Each half of the test changes the music behind the panel's back and then
// triggers one of the two.
TEST_F(SettingsPanelTest, SwitchColoursFollowTheStateOnEveryOpeningAndClosing) {
  sound->ToggleMusic();  // switched elsewhere while the panel was closed
  Open();
  EXPECT_EQ(settings->MusicButtonImage->color, kOff);
  EXPECT_EQ(settings->SoundsButtonImage->color, kOn);
  sound->ToggleMusic();
  // The panel is open here, so this call closes it, and the closing repaint picks up the music
  // that was switched back on.
  settings->ToggleSettings();
  EXPECT_EQ(settings->MusicButtonImage->color, kOn);
}

TEST_F(SettingsPanelTest, TheShopButtonClosesThePanelAndOpensTheShop) {
  Open();
  ASSERT_TRUE(game.Tap(Row("ShopButton")));
  EXPECT_FALSE(settings->IsOpen());
  EXPECT_TRUE(shop->IsShown());
  EXPECT_EQ(analytics->Names().back(), "open_shop");
}

// A link button and the config field it should open. The pointer to member delays reading the link
// until the test runs, since the table itself is built before the game starts.
struct LinkCase {
  const char* name;
  const char* button;
  std::string LinksConfig::*link;
};

class SettingsLinkTest : public SettingsPanelTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SettingsLinkTest, LinkButtonsOpenTheirConfiguredLinkOnly) {
  Open();
  // Discards the click from opening the panel, leaving just the link button's click to be
  // compared.
  game.Sounds();
  ASSERT_TRUE(game.Tap(Row(GetParam().button)));
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-click"});
  // Comparing the whole list proves that exactly one link was opened as well as which one.
  EXPECT_EQ(game.Links(), std::vector<std::string>{GameConfig::Get().links.*GetParam().link});
  EXPECT_TRUE(settings->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Links, SettingsLinkTest,
                         ::testing::Values(LinkCase{"Rate", "RateButton", &LinksConfig::storePage},
                                           LinkCase{"MoreGames", "MoreGamesButton", &LinksConfig::publisherSearch}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the two link buttons, this one opens no link by itself; it only brings up the popup.
TEST_F(SettingsPanelTest, TheFeedbackButtonOpensTheFeedbackPopupOverThePanel) {
  Open();
  ASSERT_TRUE(game.Tap(Row("FeedbackButton")));
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(ContentName(), "LeaveFeedback");
  EXPECT_EQ(WindowColor(), engine::Color::White());
  EXPECT_EQ(engine::VisibleText(*popup->ActionButton1->gameObject()), "Close");
  EXPECT_TRUE(game.Links().empty()) << "the popup's own button writes the mail";
}

// ---- The master-sound button ----------------------------------------------------

TEST_F(SettingsPanelTest, TheMasterSoundButtonSwitchesAllAudioAndClicksOnlyWhenSwitchingOn) {
  auto* button = game.app().FindObjectOfType<SoundButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->IconImage->sprite, button->soundsOnSprite);

  ASSERT_TRUE(game.Tap("Screen/SoundButton"));
  // This button works on the master volume, a level above the effects and music switches, and
  // leaves their stored state as it is.
  EXPECT_EQ(game.app().audio().masterVolume(), 0.0f);
  EXPECT_EQ(button->IconImage->sprite, button->soundsOffSprite);
  EXPECT_TRUE(game.Sounds().empty());
  EXPECT_TRUE(sound->IsSoundOn()) << "independent of the effects switch";

  ASSERT_TRUE(game.Tap("Screen/SoundButton"));
  EXPECT_EQ(game.app().audio().masterVolume(), 1.0f);
  EXPECT_EQ(button->IconImage->sprite, button->soundsOnSprite);
  // Only the second tap clicks. The check after switching off had already found the list empty, so
  // this single entry belongs to switching on.
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-click"});
}

}  // namespace
}  // namespace marrowlark
