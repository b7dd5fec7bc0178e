// The configuration file: advert ids, the fail-to-load setting and the links.
#include <gtest/gtest.h>

#include "src/services/game_config.h"
#include "support/scenario.h"

namespace marrowlark {
namespace {

TEST(GameConfig, TheShippedFileConfiguresTheAdvertsAndTheLinks) {
  testing::Scenario game;
  const GameConfig& config = GameConfig::Get();
  // The advert ids need only be present, so they can change in the file without touching this
  // test. The links are compared in full, and a changed link has to be changed here too.
  EXPECT_FALSE(config.ads.applicationId.empty());
  EXPECT_FALSE(config.ads.shopRewardedAdUnitId.empty());
  EXPECT_FALSE(config.ads.testDeviceId.empty());
  EXPECT_FALSE(config.ads.failToLoad);
  EXPECT_EQ(config.links.storePage, "https://play.google.com/store/apps/details?id=game.marrowlark");
  EXPECT_EQ(config.links.publisherSearch, "https://play.google.com/store/search?q=pub:Marrowlark%20Games");
  EXPECT_EQ(config.links.feedbackMail, "mailto:feedback@marrowlark.game?subject=Feedback:%20Marrowlark");
}

// Each text value is different, so two fields read from each other's keys would be noticed.
TEST(GameConfig, ParsesEveryValue) {
  GameConfig c = GameConfig::Parse(R"({
    "ads": {"applicationId": "app~1", "shopRewardedAdUnitId": "app/2", "testDeviceId": "DEV", "failToLoad": true},
    "links": {"storePage": "https://a", "publisherSearch": "https://b", "feedbackMail": "mailto:c"}
  })");
  EXPECT_EQ(c.ads.applicationId, "app~1");
  EXPECT_EQ(c.ads.shopRewardedAdUnitId, "app/2");
  EXPECT_EQ(c.ads.testDeviceId, "DEV");
  EXPECT_TRUE(c.ads.failToLoad);
  // The switch is off here, so the answer comes from the parsed setting.
  EXPECT_TRUE(c.ads.ShouldFailToLoad());
  EXPECT_EQ(c.links.storePage, "https://a");
  EXPECT_EQ(c.links.publisherSearch, "https://b");
  EXPECT_EQ(c.links.feedbackMail, "mailto:c");
}

TEST(GameConfig, MissingOrWrongValuesKeepTheDefaults) {
  const GameConfig defaults;
  // The texts go wrong at different depths: no valid JSON, an array at the top, sections that are
  // not objects, and single values of the wrong type. Parse must return defaults for all of them
  // and may not throw.
  for (const char* text : {"", "{", "[]", "{}", R"({"ads": 3, "links": "x"})",
                           R"({"ads": {"failToLoad": "yes", "applicationId": 7}, "links": {"storePage": null}})"}) {
    SCOPED_TRACE(text);
    GameConfig c = GameConfig::Parse(text);
    EXPECT_EQ(c.ads.applicationId, defaults.ads.applicationId);
    // The text "yes" is not taken for true.
    EXPECT_EQ(c.ads.failToLoad, false);
    EXPECT_EQ(c.links.storePage, defaults.links.storePage);
    EXPECT_EQ(c.links.feedbackMail, defaults.links.feedbackMail);
  }
  // The fallback works field by field: the given setting is used while the missing unit id keeps
  // its default.
  GameConfig partial = GameConfig::Parse(R"({"ads": {"failToLoad": true}})");
  EXPECT_TRUE(partial.ads.failToLoad);
  EXPECT_EQ(partial.ads.shopRewardedAdUnitId, defaults.ads.shopRewardedAdUnitId);
  // A file that cannot be opened counts like an empty one.
  EXPECT_EQ(GameConfig::Load("/nonexistent/config.json").links.publisherSearch, defaults.links.publisherSearch);
}

TEST(GameConfig, TheSwitchForcesFailuresWhateverTheSetting) {
  AdConfig ads;
  EXPECT_FALSE(ads.ShouldFailToLoad());
  // The switch belongs to the class, so it also affects an object made before it was thrown.
  AdConfig::ForceFailToLoad();
  EXPECT_TRUE(ads.ShouldFailToLoad());
  // The switch outlasts this test, so it has to be turned off again or later loads in the same run
  // would fail.
  AdConfig::ForceFailToLoad(false);
  EXPECT_FALSE(ads.ShouldFailToLoad());
}

}  // namespace
}  // namespace marrowlark
