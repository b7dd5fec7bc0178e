// The progression rules: what is unlocked, how points and solved pictures
// open further content, best scores, force unlocks and star-reward lists.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store_harness.h"

namespace marrowlark {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::StoreApp;
using testing::TempDir;
using testing::WriteContent;

// Builds a small category tree and matching questions, starts the store over them and checks what
// opens, what is reported as opening, how scores grow and which calls write the save. The fixture
// writes the content first and leaves the store unstarted, because the save a test wants has to be
// in place before the start. Tests then act on the store and read results back either from it or
// from the saved record. Table tests start a separate app for each row, so points and unlocks from
// one row cannot reach the next.
json Node(const char* id, const char* type, int need, int perAnswer = 0, json children = json::array()) {
  json n = {{"id", id}, {"name", id}, {"categoryPointsNeeded", need}, {"mixedPointsForAnswer", perAnswer}};
  if (type[0] != '\0') n["type"] = type;
  if (!children.empty()) n["categories"] = std::move(children);
  return n;
}

// mixed (container)
//   mixed.l1 (multi-mode, needs 0)  modes m1 (0), m2 (30), m3 (35), each 10 per answer
//   mixed.l2 (needs 50), mixed.l3 (needs 120)
// pics (picture container)
//   pics.level1 (0), pics.level2 (7), pics.level10 (20)
// guessing (fixed container): guessing.level1, guessing.level2
// plain (no type) with plain.l1 (no type, needs 0)
json Tree() {
  // The numbers are chosen to sit close together: m2 at 30 and m3 at 35 can both be reached by one
  // addition of 10 points from 25. Levels outside the mixed branch carry points per answer too, so
  // that a test can show these are ignored. The ids pics.level1 and pics.level10 share a prefix on
  // purpose of the counting test. Changing a threshold here means reworking the tables below.
  return {{"categories",
           json::array(
               {Node("mixed", "mixed_round_container", 0, 0,
                     json::array({Node("mixed.l1", "mixed_round_multiMode", 0, 5,
                                       json::array({Node("mixed.l1.m1", "mixed_round_mode", 0, 10),
                                                    Node("mixed.l1.m2", "mixed_round_mode", 30, 10),
                                                    Node("mixed.l1.m3", "mixed_round_mode", 35, 10)})),
                                  Node("mixed.l2", "mixed_round_multiMode", 50, 5),
                                  Node("mixed.l3", "mixed_round_multiMode", 120, 5)})),
                Node("pics", "single_round_image_container", 0, 0,
                     json::array({Node("pics.level1", "single_round_image", 0, 7),
                                  Node("pics.level2", "single_round_image", 7, 7),
                                  Node("pics.level10", "single_round_image", 20, 7)})),
                Node("guessing", "fixed_round_container", 0, 0,
                     json::array({Node("guessing.level1", "", 1, 3), Node("guessing.level2", "", 2, 3)})),
                Node("plain", "", 0, 0, json::array({Node("plain.l1", "", 0, 4)}))})}};
}

// Each uuid is the category id, a dash and a number from 1, such as pics.level2-4. The counting
// tests depend on that form, since solved pictures are matched to a category by the start of their
// id.
json PictureQuestions() {
  json list = json::array();
  auto add = [&](const std::string& category, int count) {
    for (int i = 1; i <= count; ++i)
      list.push_back({{"type", "image"}, {"answerType", "guess"}, {"category", category},
                      {"uuid", category + "-" + std::to_string(i)}, {"image", "x"}});
  };
  add("pics.level1", 9);
  add("pics.level2", 9);
  add("pics.level10", 3);
  return list;
}

// One question for each kind of category the points rule has to tell apart. The category "nowhere"
// is not in the tree, which covers a question whose category cannot be found.
json MixedQuestions() {
  json list = json::array();
  for (const char* c : {"mixed.l1.m1", "mixed.l1", "guessing.level1", "plain.l1", "nowhere"})
    list.push_back({{"category", c}, {"uuid", std::string("pick-") + c}});
  return list;
}

class ProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteContent(content_.path(), Tree(),
                 {{"imageGuessQuestions", PictureQuestions()}, {"pickEarliestQuestions", MixedQuestions()}});
    // Only constructed here. Start() launches it later, after the save has been written.
    app_ = std::make_unique<StoreApp>(StoreApp::Options{.content = content_.path()});
  }
  // Starts the store over a save holding these points and force unlocks.
  GameDataManager& Start(OrderedMap<int32_t> points = {}, std::vector<std::string> unlocked = {},
                         std::vector<std::string> completed = {}) {
    // With no arguments no save is written, so the store begins from its own defaults. When a save
    // is written, a list passed empty is left unset in the record rather than stored as an empty
    // list.
    if (!points.empty() || !unlocked.empty() || !completed.empty()) {
      UserData d;
      if (!points.empty()) d.categoryPoints = std::move(points);
      if (!unlocked.empty()) d.categoriesUnlocked = std::move(unlocked);
      if (!completed.empty()) d.singleQuestionsCompleted = std::move(completed);
      app_->PutSave(d);
    }
    return app_->Start();
  }
  // Looks the node up through the global instance, so a store has to be started first. A missing
  // id is recorded as a failure but the null is still returned to the caller.
  const Category* C(const char* id) {
    const Category* c = GameDataManager::Instance->GetCategory(id);
    EXPECT_NE(c, nullptr) << id;
    return c;
  }
  // Turns nodes into ids, keeping their order, so that expectations can check the order of the
  // report as well as its content.
  std::vector<std::string> Ids(const std::vector<const Category*>& list) {
    std::vector<std::string> out;
    for (const Category* c : list) out.push_back(c->id);
    return out;
  }
  // The save file is gone: whatever the next step saves brings it back.
  void ForgetSaveFile() { fs::remove(app_->saveFile()); }
  // Tells about writes since the last ForgetSaveFile(), which is why the tests remove the file
  // right before the call they examine.
  bool Saved() const { return fs::exists(app_->saveFile()); }

  // Declared before app_, so it is destroyed after it and the content folder outlives the app that
  // was given its path.
  TempDir content_;
  std::unique_ptr<StoreApp> app_;
};

// A typed mixed node opens when its parent's points reach its need, or when it is on the unlocked
// list. Other nodes open by the list alone, however many points there are.
TEST_F(ProgressionTest, IsCategoryUnlocked) {
  struct Case {
    const char* id;
    int32_t parentPoints;  // points of mixed.l1 and of mixed
    bool forced;
    bool unlocked;
  };
  const Case cases[] = {
      {"mixed.l1.m1", 0, false, true},    // needs 0: open from the start
      {"mixed.l1.m2", 29, false, false},  // needs 30
      {"mixed.l1.m2", 30, false, true},
      {"mixed.l1.m2", 31, false, true},
      {"mixed.l1.m2", 0, true, true},  // bought early
      {"mixed.l2", 49, false, false},
      {"mixed.l2", 50, false, true},
      {"guessing.level2", 1000, false, false},  // fixed levels open only by the list
      {"guessing.level2", 0, true, true},
      {"guessing.level1", 0, false, true},  // always on the list
      {"pics.level1", 1000, false, false},  // so do picture levels
      {"pics.level1", 0, true, true},
      {"plain.l1", 1000, false, false},  // no type: only the list
      {"unknown.id", 1000, false, false},
      {"unknown.id", 0, true, true},
      {"mixed", 0, false, true},  // a top-level mixed node needing 0 has nothing to wait for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.parentPoints) + (c.forced ? " forced" : ""));
    StoreApp app({.content = content_.path()});
    UserData d;
    // Both possible parents get the same points: mixed.l1.m2 is measured against mixed.l1, while
    // mixed.l2 is measured against mixed. One column can therefore serve rows at either depth.
    d.categoryPoints = OrderedMap<int32_t>{{"mixed", c.parentPoints}, {"mixed.l1", c.parentPoints}};
    if (c.forced) d.categoriesUnlocked = std::vector<std::string>{c.id};
    app.PutSave(d);
    GameDataManager& store = app.Start();
    EXPECT_EQ(store.IsCategoryUnlocked(c.id), c.unlocked);
    // Opening by points does not count as a force unlock: mixed.l2 at 50 points is unlocked, yet
    // this must be false for it. The first level is the exception, being on the list without
    // having been put there by the row.
    EXPECT_EQ(store.IsCategoryForceUnlocked(c.id), c.forced || std::string(c.id) == kFirstLevelId);
  }
}

// A threshold is reported when it is above the current points and at most the points after the
// addition. Each depth reports no more than one node. With 25 on the level, 45 on the container
// and 10 added, the level goes to 35 and passes m2 at 30, and the container goes to 55 and passes
// mixed.l2 at 50.
TEST_F(ProgressionTest, CategoriesUnlockedByPointsAddition) {
  struct Case {
    const char* name;
    int32_t levelPoints, containerPoints;
    std::vector<std::string> forced;
    int32_t add;
    std::vector<std::string> reported;
  };
  const Case cases[] = {
      {"only the first threshold crossed is reported", 25, 25, {}, 10, {"mixed.l1.m2"}},
      {"a forced child is skipped", 25, 25, {"mixed.l1.m2"}, 10, {"mixed.l1.m3"}},
      {"a threshold equal to the current value was already open", 30, 30, {}, 5, {"mixed.l1.m3"}},
      {"nothing crossed", 0, 0, {}, 10, {}},
      {"the node's child first, then the ancestors'", 25, 45, {}, 10, {"mixed.l1.m2", "mixed.l2"}},
      {"exactly reaching a threshold counts", 20, 40, {}, 10, {"mixed.l1.m2", "mixed.l2"}},
      {"a jump over two thresholds reports the first", 0, 0, {}, 200, {"mixed.l1.m2", "mixed.l2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreApp app({.content = content_.path()});
    UserData d;
    d.categoryPoints = OrderedMap<int32_t>{{"mixed.l1", c.levelPoints}, {"mixed", c.containerPoints}};
    std::vector<std::string> unlocked = c.forced;
    unlocked.push_back(kFirstLevelId);
    d.categoriesUnlocked = unlocked;
    app.PutSave(d);
    GameDataManager& store = app.Start();
    // The addition is only a question put to the store: c.add is passed in, while the points
    // themselves come from the save written above.
    EXPECT_EQ(Ids(store.GetCategoriesUnlockedByPointsAddition(store.GetCategory("mixed.l1"), c.add)), c.reported);
  }
}

// mixed.l1.m1 has no children, so the answer has to come from its parent's children. Adding 10 to
// the 28 points of mixed.l1 gives 38, which passes m2 at 30. The container holds no points, so its
// nearest threshold, 50, is too far away to matter.
TEST_F(ProgressionTest, AChildlessNodeStillAsksItsAncestors) {
  GameDataManager& store = Start(OrderedMap<int32_t>{{"mixed.l1", 28}});
  EXPECT_EQ(Ids(store.GetCategoriesUnlockedByPointsAddition(C("mixed.l1.m1"), 10)),
            std::vector<std::string>{"mixed.l1.m2"});
  EXPECT_EQ(store.GetPointsNeededToUnlockNewContent(C("mixed.l1.m1")), 2) << "mixed.l1.m2 needs 2 more";
}

// The result is the smallest gap still open among the node's children and those of its ancestors,
// leaving out forced and reached ones. With 40 and 110 points, m2, m3 and mixed.l2 are all
// reached, so only mixed.l3 remains, at 120 - 110 = 10. When no gap is left the constant
// kNothingLeftToUnlock is returned.
TEST_F(ProgressionTest, PointsNeededToUnlockNewContent) {
  struct Case {
    const char* name;
    int32_t levelPoints, containerPoints;
    std::vector<std::string> forced;
    int32_t needed;
  };
  const Case cases[] = {
      {"the parent's threshold when nearer", 25, 48, {}, 2},  // m2 at 30: 5; mixed.l2 at 50: 2
      {"the level's own threshold when nearer", 25, 40, {}, 5},  // m2 at 30: 5; mixed.l2 at 50: 10
      {"forced children are not counted", 25, 40, {"mixed.l1.m2"}, 10},  // m3: 10, mixed.l2: 10
      {"reached thresholds are not counted", 40, 110, {}, 10},        // only mixed.l3 at 120
      {"nothing left", 40, 130, {}, kNothingLeftToUnlock},
      {"nothing left once all are forced", 0, 0, {"mixed.l1.m2", "mixed.l1.m3", "mixed.l2", "mixed.l3"},
       kNothingLeftToUnlock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreApp app({.content = content_.path()});
    UserData d;
    d.categoryPoints = OrderedMap<int32_t>{{"mixed.l1", c.levelPoints}, {"mixed", c.containerPoints}};
    if (!c.forced.empty()) d.categoriesUnlocked = c.forced;
    app.PutSave(d);
    GameDataManager& store = app.Start();
    EXPECT_EQ(store.GetPointsNeededToUnlockNewContent(store.GetCategory("mixed.l1")), c.needed);
  }
}

// Passing true as the last argument measures solved pictures instead of stored points. Six are
// solved and pics.level2 needs 7, so one more opens it.
TEST_F(ProgressionTest, SingleRoundMeasuresSolvedPicturesUnderTheContainer) {
  std::vector<std::string> solved;
  for (int i = 1; i <= 6; ++i) solved.push_back("pics.level1-" + std::to_string(i));
  GameDataManager& store = Start({}, {}, solved);
  const Category* pics = C("pics");
  EXPECT_EQ(store.GetSingleQuestionsCompletedInCategory(pics), 6);
  EXPECT_EQ(store.GetPointsNeededToUnlockNewContent(pics, true), 1);
  EXPECT_EQ(Ids(store.GetCategoriesUnlockedByPointsAddition(pics, 1, true)), std::vector<std::string>{"pics.level2"});
  // The level itself (needing 0) counts as reached, never reported.
  store.CompleteSingleQuestion("pics.level1-7");
  EXPECT_TRUE(store.GetCategoriesUnlockedByPointsAddition(pics, 0, true).empty());
  // Seven pictures are now solved, which leaves 20 - 7 = 13 for the next level.
  EXPECT_EQ(store.GetPointsNeededToUnlockNewContent(pics, true), 13);  // pics.level10 at 20
}

// The match is on the start of the id alone, so "pics.level1" also takes in "pics.level10-1" and
// "pics.level10-2": 1 + 2 = 3. For "pics" the distinct entries add up to 1 + 2 + 1 = 4, and
// "not-a-question" belongs to no category. A stricter match would change these counts.
TEST_F(ProgressionTest, SolvedQuestionsAreCountedByIdPrefix) {
  GameDataManager& store = Start({}, {},
                                 {"pics.level1-1", "pics.level1-1", "pics.level10-1", "pics.level10-2",
                                  "pics.level2-1", "not-a-question"});
  struct Case {
    const char* id;
    int32_t count;
  };
  const Case cases[] = {
      {"pics", 4},         // all levels
      {"pics.level1", 3},  // its own (a doubled entry counts once) and those of pics.level10
      {"pics.level10", 2},
      {"pics.level2", 1},
      {"mixed", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(store.GetSingleQuestionsCompletedInCategory(C(c.id)), c.count) << c.id;
}

// Completing the same question twice stores it twice, so it takes two removals before it reads as
// unsolved. Removing an id that is not there does nothing. Since none of these calls writes the
// save, a caller that wants the change kept has to save afterwards.
TEST_F(ProgressionTest, CompleteAndUncompleteSingleQuestionsDoNotSave) {
  GameDataManager& store = Start();
  ForgetSaveFile();
  store.CompleteSingleQuestion("pics.level1-1");
  store.CompleteSingleQuestion("pics.level1-1");
  EXPECT_TRUE(store.IsSingleQuestionCompleted("pics.level1-1"));
  store.UncompleteSingleQuestion("pics.level1-1");  // the first occurrence only
  EXPECT_TRUE(store.IsSingleQuestionCompleted("pics.level1-1"));
  store.UncompleteSingleQuestion("pics.level1-1");
  EXPECT_FALSE(store.IsSingleQuestionCompleted("pics.level1-1"));
  store.UncompleteSingleQuestion("never-there");
  EXPECT_FALSE(Saved());
}

// SetCategoryPoints keeps the higher of the old and the new score, and writes the save only when
// the stored value changes or the id is new.
TEST_F(ProgressionTest, BestScoreIsKeptAndOnlyARaiseSaves) {
  GameDataManager& store = Start();
  EXPECT_EQ(store.GetCategoryPoints("guessing.level1"), 0);
  store.SetCategoryPoints("guessing.level1", 9);
  EXPECT_EQ(app_->SavedRecord().categoryPoints->at("guessing.level1"), 9);

  struct Case {
    int32_t score;
    int32_t best;
    bool saves;
  };
  // The rows run in order on one store: 10 replaces the best of 9, and the final 0 is then
  // compared with 10. Reordering them changes the expected values.
  const Case cases[] = {{6, 9, false}, {9, 9, false}, {10, 10, true}, {0, 10, false}};
  for (const Case& c : cases) {
    ForgetSaveFile();
    store.SetCategoryPoints("guessing.level1", c.score);
    EXPECT_EQ(store.GetCategoryPoints("guessing.level1"), c.best) << c.score;
    EXPECT_EQ(Saved(), c.saves) << c.score;
  }
  // A new id is stored (and saved) whatever the value.
  ForgetSaveFile();
  // The points of guessing.level2 must not be read before this call. Reading would create an entry
  // of 0, and setting 0 again would then be no raise.
  store.SetCategoryPoints("guessing.level2", 0);
  EXPECT_TRUE(Saved());
}

// Reading an unknown id has a side effect: an entry of 0 appears in memory and goes out with the
// next save, though the read itself writes nothing.
TEST_F(ProgressionTest, GetCategoryPointsCreatesAnEntryWithoutSaving) {
  GameDataManager& store = Start();
  ForgetSaveFile();
  EXPECT_EQ(store.GetCategoryPoints("mixed.l3"), 0);
  EXPECT_FALSE(Saved());
  EXPECT_TRUE(store.BuildUserData().categoryPoints->contains("mixed.l3"));
}

TEST_F(ProgressionTest, AddPointsToCategoryWithAndWithoutParents) {
  GameDataManager& store = Start(OrderedMap<int32_t>{{"mixed", 5}});
  store.AddPointsToCategory(C("mixed.l1.m2"), 20);
  EXPECT_EQ(store.GetCategoryPoints("mixed.l1.m2"), 20);
  EXPECT_EQ(store.GetCategoryPoints("mixed.l1"), 0);
  store.AddPointsToCategory(C("mixed.l1"), 30, true);
  EXPECT_EQ(store.GetCategoryPoints("mixed.l1"), 30);
  EXPECT_EQ(store.GetCategoryPoints("mixed"), 35);
  const UserData saved = app_->SavedRecord();
  EXPECT_EQ(saved.categoryPoints->at("mixed.l1"), 30);
  EXPECT_EQ(saved.categoryPoints->at("mixed"), 35);
  EXPECT_EQ(store.GetProgressOverall(), 20 + 30 + 35);
  // Points never overflow into negatives.
  store.AddPointsToCategory(C("mixed.l2"), 2147483000);
  // Twice 2147483000 does not fit in 32 bits, so the sum stops at 2147483647. The overall total
  // adds up all entries and has to stop at the same limit, as it already held 85 from the others.
  store.AddPointsToCategory(C("mixed.l2"), 2147483000);
  EXPECT_EQ(store.GetCategoryPoints("mixed.l2"), 2147483647);
  EXPECT_EQ(store.GetProgressOverall(), 2147483647);
}

// The second unlock writes the file again but does not add the id twice. The list begins with the
// first level, which a fresh store already holds.
TEST_F(ProgressionTest, ForceUnlockSavesEvenWhenAlreadyUnlocked) {
  GameDataManager& store = Start();
  ForgetSaveFile();
  store.ForceUnlockCategory("guessing.level2");
  EXPECT_TRUE(Saved());
  ForgetSaveFile();
  store.ForceUnlockCategory("guessing.level2");
  EXPECT_TRUE(Saved());
  EXPECT_EQ(store.GetCategoriesForceUnlocked(), (std::vector<std::string>{"guessing.level1", "guessing.level2"}));
}

TEST_F(ProgressionTest, RewardListsAreTheStoredListsAndSetDoesNotSave) {
  GameDataManager& store = Start();
  ForgetSaveFile();
  // Returns a reference to the stored list, creating an empty one for a new id. Pushing to it
  // therefore changes the store directly, and the change reaches the disk only through a later
  // save.
  std::vector<std::string>& rewards = store.GetCategoryRewards("guessing.level1");
  EXPECT_TRUE(rewards.empty());
  rewards.push_back("1s");
  EXPECT_EQ(store.GetCategoryRewards("guessing.level1"), std::vector<std::string>{"1s"});
  store.SetCategoryRewards("guessing.level2", {"1s-collected", "2s"});
  EXPECT_EQ(store.GetCategoryRewards("guessing.level2"), (std::vector<std::string>{"1s-collected", "2s"}));
  EXPECT_FALSE(Saved());
  store.SaveUserData();
  EXPECT_EQ(app_->SavedRecord().categoryRewards->at("guessing.level1"), std::vector<std::string>{"1s"});
}

// Only mixed nodes pay out per answer. The tree gives guessing.level1 3 points and plain.l1 4, yet
// both must yield 0, as must an unknown category and a null question.
TEST_F(ProgressionTest, PointsForAnswerComeFromMixedNodesOnly) {
  GameDataManager& store = Start();
  std::map<std::string, int32_t> expected = {
      {"pick-mixed.l1.m1", 10}, {"pick-mixed.l1", 5}, {"pick-guessing.level1", 0}, {"pick-plain.l1", 0},
      {"pick-nowhere", 0}};
  // The store also holds the picture questions, which have no expected value and are passed over.
  for (const Question& q : store.questions)
    if (expected.count(q.uuid)) {
      EXPECT_EQ(store.PointsForAnswer(&q), expected[q.uuid]) << q.uuid;
    }
  EXPECT_EQ(store.PointsForAnswer(nullptr), 0);
}

}  // namespace
}  // namespace marrowlark
