// The player's data: defaults, loading a save over them, saving, recovery
// from a damaged file, and the gameplay properties.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store_harness.h"

namespace marrowlark {
namespace {

namespace fs = std::filesystem;
using testing::FixtureContentMulti;
using testing::StoreApp;

TEST(PlayerDataTest, FirstStartDefaultsAreSavedAtOnce) {
  // This content has three top-level categories, so three ids appear in the points below. The
  // other tests start without it and expect "guessing" alone.
  StoreApp app({.content = FixtureContentMulti()});
  GameDataManager& store = app.Start();
  EXPECT_EQ(store.credits, 120);
  EXPECT_EQ(store.diamonds, 0);
  EXPECT_EQ(store.showRatePopupCounter, 0);
  EXPECT_FALSE(store.supported);
  EXPECT_TRUE(store.IsCategoryUnlocked("guessing.level1"));
  EXPECT_EQ(store.GetCategoriesForceUnlocked(), std::vector<std::string>{"guessing.level1"});

  UserData expected;
  expected.categoryPoints = OrderedMap<int32_t>{{"guessing", 0}, {"mixed", 0}, {"pictures", 0}};
  expected.categoryRewards = OrderedMap<std::vector<std::string>>{};
  expected.categoriesUnlocked = std::vector<std::string>{"guessing.level1"};
  expected.singleQuestionsCompleted = std::vector<std::string>{};
  expected.categoryQuestionsAsked = OrderedMap<std::vector<std::string>>{};
  expected.credits = 120;
  expected.diamonds = 0;
  expected.showRatePopupCounter = 0;
  expected.supported = false;
  expected.firstOpen = false;  // the file always says false, even on the first start
  // The test has not called SaveUserData, so the record on disk must have been written by Start.
  EXPECT_EQ(app.SavedRecord(), expected);
  EXPECT_EQ(store.BuildUserData(), expected);
  EXPECT_EQ(store.GetProgressOverall(), 0);
}

TEST(PlayerDataTest, ASecondStartReadsBackTheSameState) {
  StoreApp app;
  {
    GameDataManager& store = app.Start();
    store.credits = 345;
    store.diamonds = 6;
    // A negative counter, to show that loading does not clamp it or take it for a missing value.
    store.showRatePopupCounter = -1;
    store.supported = true;
    store.SetCategoryPoints("guessing.level1", 9);
    store.ForceUnlockCategory("guessing.level2");
    // The getter returns a reference into the store, so assigning to it changes the rewards that
    // will be saved.
    store.GetCategoryRewards("guessing.level1") = {"1s", "2s-collected"};
    store.CompleteSingleQuestion("fx-img-guess-01");
    store.categoryQuestionsAsked["mixed.level1"] = {"fx-pick-01"};
    ASSERT_TRUE(store.SaveUserData());
  }
  // Read while the first store still exists, so this is what SaveUserData wrote and not something
  // written during its destruction.
  const UserData saved = app.SavedRecord();
  app.app().persistentRoot().child(0)->Destroy();  // the store goes; a new one starts from the file
  app.app().Tick(1.0f / 60);
  // Instance has to be cleared first; otherwise the second Start might be checked against the old
  // store's memory and not against the file.
  ASSERT_EQ(GameDataManager::Instance, nullptr);
  GameDataManager& again = app.Start();
  EXPECT_EQ(again.BuildUserData(), saved);
  EXPECT_EQ(again.credits, 345);
  EXPECT_EQ(again.showRatePopupCounter, -1);
  EXPECT_EQ(again.GetCategoryPoints("guessing.level1"), 9);
  EXPECT_TRUE(again.IsCategoryUnlocked("guessing.level2"));
  EXPECT_EQ(again.GetCategoryRewards("guessing.level1"), (std::vector<std::string>{"1s", "2s-collected"}));
  EXPECT_TRUE(again.IsSingleQuestionCompleted("fx-img-guess-01"));
  EXPECT_EQ(again.categoryQuestionsAsked["mixed.level1"], std::vector<std::string>{"fx-pick-01"});
}

// What a saved record turns into after loading (the defaults where it is silent).
struct MergeCase {
  const char* name;
  // Written as the save before the store starts. A member left unset is absent from it.
  UserData file;
  // What the store must hold, and must have saved again, once loading is done.
  UserData merged;
};

// The state after a start without a save, for content whose one top-level category is "guessing".
// It includes what loading adds, so it differs from InitializeUserData, which leaves the points
// empty.
UserData Defaults() {
  UserData d;
  d.categoryPoints = OrderedMap<int32_t>{{"guessing", 0}};
  d.categoryRewards = OrderedMap<std::vector<std::string>>{};
  d.categoriesUnlocked = std::vector<std::string>{"guessing.level1"};
  d.singleQuestionsCompleted = std::vector<std::string>{};
  d.categoryQuestionsAsked = OrderedMap<std::vector<std::string>>{};
  d.credits = 120;
  d.diamonds = 0;
  d.showRatePopupCounter = 0;
  d.supported = false;
  d.firstOpen = false;
  return d;
}

// Each case starts from an empty file and the full defaults, then changes both sides by the same
// rule. What a case leaves alone in `merged` is therefore a claim too: the default must survive.
std::vector<MergeCase> MergeCases() {
  std::vector<MergeCase> cases;
  {
    MergeCase c{"every member absent keeps the defaults", UserData{}, Defaults()};
    cases.push_back(c);
  }
  {
    MergeCase c{"unlocked list without the first level gets it appended", UserData{}, Defaults()};
    // The first level has to end up unlocked whatever the file says. It goes at the end, so the
    // order of the saved entries is kept.
    c.file.categoriesUnlocked = std::vector<std::string>{"guessing.level3", "mixed.l2"};
    c.merged.categoriesUnlocked = std::vector<std::string>{"guessing.level3", "mixed.l2", "guessing.level1"};
    cases.push_back(c);
  }
  {
    MergeCase c{"an empty points dictionary gets the top-level ids at 0", UserData{}, Defaults()};
    // An empty dictionary is treated like an absent one here, so `merged` stays as it was and
    // "guessing" comes back at 0.
    c.file.categoryPoints = OrderedMap<int32_t>{};
    cases.push_back(c);
  }
  {
    MergeCase c{"a points dictionary with entries keeps exactly them", UserData{}, Defaults()};
    // One entry is enough to turn the filling off: "guessing" is not added, and an id that the
    // content no longer has is kept with its points.
    c.file.categoryPoints = OrderedMap<int32_t>{{"guessing.level2", 8}, {"gone.from.content", 3}};
    c.merged.categoryPoints = c.file.categoryPoints;
    cases.push_back(c);
  }
  {
    MergeCase c{"no value for credits leaves 120, other values replace", UserData{}, Defaults()};
    c.file.diamonds = 4;
    c.file.showRatePopupCounter = 2;
    c.file.supported = true;
    c.merged.diamonds = 4;
    c.merged.showRatePopupCounter = 2;
    c.merged.supported = true;
    cases.push_back(c);
  }
  {
    MergeCase c{"collections replace the defaults whole", UserData{}, Defaults()};
    // A stored 0 is a value and replaces the 120; only an absent member leaves the default.
    c.file.credits = 0;
    c.file.categoryRewards = OrderedMap<std::vector<std::string>>{{"guessing.level1", {"1s", "1s-collected"}}};
    // Repeated entries stay repeated, here and in the unlocked list below. That list already has
    // the first level, so nothing is appended to it.
    c.file.singleQuestionsCompleted = std::vector<std::string>{"a", "a", "b"};
    c.file.categoryQuestionsAsked = OrderedMap<std::vector<std::string>>{{"mixed.l1", {"x"}}, {"mixed.l2", {}}};
    c.file.categoriesUnlocked = std::vector<std::string>{"guessing.level1", "guessing.level1"};
    c.merged.credits = 0;
    c.merged.categoryRewards = c.file.categoryRewards;
    c.merged.singleQuestionsCompleted = c.file.singleQuestionsCompleted;
    c.merged.categoryQuestionsAsked = c.file.categoryQuestionsAsked;
    c.merged.categoriesUnlocked = c.file.categoriesUnlocked;
    cases.push_back(c);
  }
  return cases;
}

TEST(PlayerDataTest, LoadingMergesTheFileOverTheDefaults) {
  for (const MergeCase& c : MergeCases()) {
    SCOPED_TRACE(c.name);
    // A new app for each case, so that no save or backup is carried over from the case before.
    StoreApp app;
    app.PutSave(c.file);
    GameDataManager& store = app.Start();
    EXPECT_EQ(store.BuildUserData(), c.merged);
    EXPECT_EQ(app.SavedRecord(), c.merged) << "the merged state is saved at once";
  }
}

TEST(PlayerDataTest, ADamagedFileIsSetAsideAndTheBackupRestored) {
  StoreApp app;
  UserData older = Defaults();
  older.credits = 500;
  UserData newer = Defaults();
  newer.credits = 600;
  app.PutSave(older);
  app.PutSave(newer);  // the older save is now the backup
  // Writes to the file directly and not through PutSave, which would have moved the newer save
  // into the backup. So the backup still holds 500, and the 600 is lost with the damaged file.
  testing::WriteText(app.saveFile(), "garbage, not a save");

  GameDataManager& store = app.Start();
  EXPECT_EQ(store.credits, 500);
  // Both phrases must occur in the same line; two lines with one phrase each do not count.
  bool logged = false;
  for (const std::string& line : app.logLines())
    logged = logged || (line.find("cannot be read") != std::string::npos && line.find("backup") != std::string::npos);
  EXPECT_TRUE(logged) << "one line tells what happened";

  // The damaged file's new name has a varying end, so it is found by its beginning. Exactly one is
  // expected, and its content must be untouched.
  int aside = 0;
  for (const auto& e : fs::directory_iterator(app.dataDir()))
    if (e.path().filename().string().starts_with("userData.dat.damaged-")) {
      ++aside;
      EXPECT_EQ(testing::ReadText(e.path()).value_or(""), "garbage, not a save") << "kept as it was";
    }
  EXPECT_EQ(aside, 1);
  EXPECT_EQ(app.SavedRecord().credits, 500) << "the restored state is saved";
}

TEST(PlayerDataTest, ADamagedFileWithoutBackupStartsFromTheDefaults) {
  StoreApp app;
  // The length is given because the first byte is zero: without it the string would end there and
  // the file would be empty.
  testing::WriteText(app.saveFile(), std::string("\x00\x01\x02", 3));
  GameDataManager& store = app.Start();
  EXPECT_EQ(store.BuildUserData(), Defaults());
  EXPECT_EQ(app.SavedRecord(), Defaults());
  EXPECT_FALSE(app.logLines().empty());
}

TEST(PlayerDataTest, AFailedSaveIsReportedAndLogged) {
  StoreApp app;
  GameDataManager& store = app.Start();
  // A folder where the file should be: the save cannot replace it.
  fs::remove(app.saveFile());
  fs::create_directory(app.saveFile());
  // Counted after Start, so lines from loading do not matter and the failed save must add exactly
  // one.
  const size_t before = app.logLines().size();
  EXPECT_FALSE(store.SaveUserData());
  // ASSERT, because the next line calls back(), which is undefined on an empty list.
  ASSERT_EQ(app.logLines().size(), before + 1);
  EXPECT_NE(app.logLines().back().find("could not be saved"), std::string::npos) << app.logLines().back();
}

TEST(PlayerDataTest, InitializeUserDataResetsEveryField) {
  StoreApp app;
  GameDataManager& store = app.Start();
  // These values all differ from the defaults, so a field that the reset forgets shows up in the
  // comparison.
  store.credits = 1;
  store.diamonds = 2;
  store.supported = true;
  store.ForceUnlockCategory("guessing.level4");
  store.CompleteSingleQuestion("x");
  store.categoryQuestionsAsked["m"] = {"y"};
  store.InitializeUserData();
  UserData expected = Defaults();
  expected.categoryPoints = OrderedMap<int32_t>{};  // filled by loading, not by the defaults
  EXPECT_EQ(store.BuildUserData(), expected);
}

TEST(GameplayPropertiesTest, NoneVersusAbsent) {
  StoreApp app;
  GameDataManager& store = app.Start();
  EXPECT_EQ(ToText(store.getProperty("game_state")), "menu");
  // Reading a property that was never set gives none, the same as one set to none later on. Only
  // hasProperty tells the two apart.
  EXPECT_TRUE(IsNone(store.getProperty("game_mode")));
  EXPECT_FALSE(store.hasProperty("game_mode"));

  const Category* level = store.GetCategory("guessing.level2");
  store.setProperty("game_mode", GameMode::FIXED_ROUND);
  store.setProperty("game_category", level);
  store.setProperty("game_categories", std::vector<const Category*>{level, level});
  // A stored false must still be a bool and must not be taken for none.
  store.setProperty("game_stars_received", false);
  // The fallback differs from the stored mode, so the check cannot pass on the fallback if the
  // value is missing or has another type.
  EXPECT_EQ(GetOr<GameMode>(store.getProperty("game_mode"), GameMode::MIXED_ROUND), GameMode::FIXED_ROUND);
  EXPECT_EQ(GetOr<const Category*>(store.getProperty("game_category"), nullptr), level);
  EXPECT_EQ(Get<std::vector<const Category*>>(store.getProperty("game_categories")).size(), 2u);
  EXPECT_TRUE(Is<bool>(store.getProperty("game_stars_received")));

  store.setProperty("game_mode", kNone);
  EXPECT_TRUE(IsNone(store.getProperty("game_mode")));
  EXPECT_TRUE(store.hasProperty("game_mode")) << "storing none keeps the key";
  store.setProperty("game_state", std::string("game"));
  EXPECT_EQ(ToText(store.getProperty("game_state")), "game");

  // The properties are never saved.
  EXPECT_EQ(app.SavedRecord(), store.BuildUserData());
}

}  // namespace
}  // namespace marrowlark
