// The content store: its life as a single surviving instance, the loading of
// the tree and the two question groups, the lookups, the picture cache and
// the refresh of the top bar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store_harness.h"

namespace marrowlark {
namespace {

using testing::FixtureContent;
using testing::FixtureContentMulti;
using testing::StoreApp;
using testing::TempDir;
using testing::WriteContent;
using nlohmann::json;

// Starts a GameDataManager inside a StoreApp, on a content folder made for the test or on a
// fixture, and checks the state it ends up in. Starting it loads the category tree and the
// guessing group of questions; the trivia group is appended only when a test asks for it. The
// lookups hand out pointers into the store's own tree and question list, so several checks compare
// addresses and not just values. Later tests cover the picture cache, VerifyImages, and the top
// bar, which is refreshed when progress is saved.
std::vector<std::string> Uuids(const GameDataManager& store) {
  std::vector<std::string> out;
  for (const Question& q : store.questions) out.push_back(q.uuid);
  return out;
}

// Two questions in each of the nine files, named after their file.
json TwoQuestions(std::string_view resource) {
  json list = json::array();
  // The uuids read like "textAbcdQuestions-1" and "textAbcdQuestions-2", so a list of uuids shows
  // which file each question came from and in what order.
  for (int i = 1; i <= 2; ++i)
    list.push_back({{"uuid", std::string(resource) + "-" + std::to_string(i)}, {"category", "guessing.level1"}});
  return list;
}

class StoreLoadingTest : public ::testing::Test {
 protected:
  // Writes the folder only. Each test starts its own app on it, and start-up then reads six
  // guessing files of two questions each, 12 in all.
  void SetUp() override {
    std::map<std::string, json> files;
    for (const QuestionFile& f : kQuestionFiles) files[std::string(f.resource)] = TwoQuestions(f.resource);
    WriteContent(content_.path(),
                 json{{"categories", json::array({{{"id", "guessing"}, {"categories", json::array({{{"id", "guessing.level1"}}})}}})}},
                 files);
  }
  TempDir content_;
};

TEST_F(StoreLoadingTest, StartUpLoadsTheGuessingGroupThenTriviaIsAppendedOnce) {
  StoreApp app({.content = content_.path()});
  GameDataManager& store = app.Start();
  EXPECT_TRUE(store.guessingLoaded());
  EXPECT_FALSE(store.triviaLoaded());
  const std::vector<std::string> guessing = {
      "textImageAbcdQuestions-1", "textImageAbcdQuestions-2", "pickEarliestQuestions-1",  "pickEarliestQuestions-2",
      "arrangeEventsQuestions-1", "arrangeEventsQuestions-2", "imageGuessQuestions-1",    "imageGuessQuestions-2",
      "imageTextAbcdQuestions-1", "imageTextAbcdQuestions-2", "imageTrueFalseQuestions-1", "imageTrueFalseQuestions-2"};
  EXPECT_EQ(Uuids(store), guessing);

  // GetCategoryQuestions returns pointers into this list, so an append that moved its elements
  // would leave earlier results dangling.
  const Question* first = &store.questions.front();
  store.LoadGuessingQuestions();  // already there: nothing happens
  EXPECT_EQ(Uuids(store), guessing);

  store.LoadTriviaQuestions();
  EXPECT_TRUE(store.triviaLoaded());
  std::vector<std::string> all = guessing;
  // The trivia questions follow the guessing ones, file by file in the order of their group.
  for (const char* f : {"textAbcdQuestions", "textTrueFalseQuestions", "textGuessQuestions"})
    for (int i = 1; i <= 2; ++i) all.push_back(std::string(f) + "-" + std::to_string(i));
  EXPECT_EQ(Uuids(store), all);
  EXPECT_EQ(first, &store.questions.front()) << "appending must not move the questions already loaded";

  store.LoadTriviaQuestions();
  EXPECT_EQ(Uuids(store), all);
}

TEST_F(StoreLoadingTest, LoadGameDataStartsTheListAgain) {
  StoreApp app({.content = content_.path()});
  GameDataManager& store = app.Start();
  store.LoadTriviaQuestions();
  // Reloading has to drop the old content first. The size is back to 12, not 18 or more, the tree
  // has one root and not two, and the trivia flag is cleared along with its questions.
  store.LoadGameData();
  EXPECT_EQ(store.questions.size(), 12u);
  EXPECT_FALSE(store.triviaLoaded());
  EXPECT_EQ(store.categories.size(), 1u);
}

TEST_F(StoreLoadingTest, SingleFileLoadersAppendTheirFile) {
  StoreApp app({.content = content_.path()});
  GameDataManager& store = app.Start();
  const size_t before = store.questions.size();
  store.LoadTextGuessQuestions();
  store.LoadPickEarliestQuestions();
  // Unlike the group loaders, these do not look at what is already loaded. The pick-earliest
  // questions came in at start-up, so they are now in the list twice; two files of two questions
  // make 4 more.
  ASSERT_EQ(store.questions.size(), before + 4);
  EXPECT_EQ(store.questions[before].uuid, "textGuessQuestions-1");
  EXPECT_EQ(store.questions[before + 2].uuid, "pickEarliestQuestions-1");
}

TEST(StoreStartUpTest, AMissingOrBrokenTriviaFileLeavesTheStoreAsItWas) {
  TempDir content;
  WriteContent(content.path(), json{{"categories", json::array({{{"id", "guessing"}}})}},
               {{"textAbcdQuestions", TwoQuestions("textAbcdQuestions")}});
  // Leaves the file in place but cuts its JSON short, so reading it fails in the parser.
  testing::WriteText(content.path() / "textGuessQuestions.json", "{ not json");
  StoreApp app({.content = content.path()});
  GameDataManager& store = app.Start();
  const size_t before = store.questions.size();
  EXPECT_THROW(store.LoadTriviaQuestions(), ContentError);
  // textAbcdQuestions comes earlier in the group and holds two good questions, yet none of them
  // may stay behind: the group is added whole or not at all.
  EXPECT_EQ(store.questions.size(), before);
  EXPECT_FALSE(store.triviaLoaded());
  ASSERT_FALSE(app.logLines().empty());
  EXPECT_NE(app.logLines().back().find("textGuessQuestions.json"), std::string::npos) << app.logLines().back();

  std::filesystem::remove(content.path() / "textGuessQuestions.json");
  // Since the failed load left triviaLoaded false, this call tries again. It now meets a missing
  // file instead of a broken one, and the log has to tell the two apart.
  EXPECT_THROW(store.LoadTriviaQuestions(), ContentError);
  EXPECT_NE(app.logLines().back().find("\"textGuessQuestions\" is missing"), std::string::npos)
      << app.logLines().back();
}

TEST(StoreStartUpTest, StartUpStateWithTheFixtureContent) {
  StoreApp app;
  GameDataManager& store = app.Start();
  EXPECT_EQ(GameDataManager::Instance, &store);
  ASSERT_EQ(store.categories.size(), 1u);
  EXPECT_EQ(store.categories[0].id, "guessing");
  EXPECT_EQ(store.categories[0].categories.size(), 4u);
  EXPECT_TRUE(store.questions.empty());  // the fixture's guessing files are empty
  EXPECT_EQ(ToText(store.getProperty("game_state")), "menu");
  EXPECT_TRUE(std::filesystem::exists(app.saveFile())) << "a first start writes userData.dat at once";
  store.LoadTriviaQuestions();
  // The list was empty before, so the three counts, 64 together, come from the trivia files alone.
  EXPECT_EQ(store.questions.size(), 30u + 21u + 13u);
}

// ---- Single instance ----------------------------------------------------------

TEST(StoreInstanceTest, SurvivesSceneLoadsAndASecondOneDestroysItself) {
  StoreApp app;
  GameDataManager& store = app.Start();
  engine::Object* storeObject = store.gameObject();
  // The store hangs under the persistent root and not the scene root, which is what carries it
  // through the scene loads below.
  EXPECT_EQ(storeObject->parent(), &app.app().persistentRoot());
  store.LoadTriviaQuestions();
  // Sets up two traces. The 777 is not saved, so loading progress again would replace it, and with
  // the save file removed, any new save would bring the file back.
  store.credits = 777;
  std::filesystem::remove(app.saveFile());

  app.app().LoadScene("Other");
  app.app().Tick(1.0f / 60);
  EXPECT_EQ(GameDataManager::Instance, &store);

  app.app().LoadScene("Boot");  // brings a second store with it
  app.app().Tick(1.0f / 60);
  EXPECT_EQ(GameDataManager::Instance, &store);
  EXPECT_EQ(app.app().sceneRoot().Find("GameDataManager"), nullptr) << "the second store's object is gone";
  // Only the first store is left under the persistent root.
  EXPECT_EQ(app.app().persistentRoot().childCount(), 1u);
  EXPECT_EQ(store.credits, 777) << "progress is not loaded again";
  EXPECT_TRUE(store.triviaLoaded()) << "content is not loaded again";
  EXPECT_FALSE(std::filesystem::exists(app.saveFile())) << "the second store saves nothing";
}

TEST(StoreInstanceTest, InstanceIsClearedWhenTheStoreGoes) {
  {
    // The inner block ends the app before the last check. Without the reset, Instance would point
    // at a destroyed store, and tests run later in the same process would find it.
    StoreApp app;
    app.Start();
    EXPECT_NE(GameDataManager::Instance, nullptr);
  }
  EXPECT_EQ(GameDataManager::Instance, nullptr);
}

TEST(StoreInstanceTest, GameplayPropertiesBeforeStartUpReadAsNone) {
  GameDataManager loose;  // not in any scene: never started
  // Start-up is what sets game_state to "menu", so here the property does not exist yet, and
  // reading it gives none instead of an error.
  EXPECT_TRUE(IsNone(loose.getProperty("game_state")));
  EXPECT_FALSE(loose.hasProperty("game_state"));
  loose.setProperty("game_mode", GameMode::SINGLE_ROUND);
  // The fallback is a different mode on purpose: SINGLE_ROUND can only come from the value that
  // was set.
  EXPECT_EQ(GetOr<GameMode>(loose.getProperty("game_mode"), GameMode::MIXED_ROUND), GameMode::SINGLE_ROUND);
}

// ---- Lookups -----------------------------------------------------------------------

json Node(const char* id, json children = json::array()) {
  json n = {{"id", id}, {"name", id}};
  // A node without children gets no "categories" key at all, so it is read as a leaf.
  if (!children.empty()) n["categories"] = std::move(children);
  return n;
}

class StoreLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    json tree = {{"categories",
                  json::array({Node("mixed", json::array({Node("mixed.l1", json::array({Node("mixed.l1.m1"),
                                                                                        Node("mixed.l1.m2")})),
                                                          Node("mixed.l2")})),
                               Node("dup", json::array({Node("twin")})), Node("twin")})}};
    // The uuids count up from q-0 in the order of the categories below. "mixed.l10" is there
    // because it begins with "mixed.l1" and must not be taken for it.
    json questions = json::array();
    for (const char* c : {"mixed.l1", "mixed.l1.m1", "mixed.l1", "mixed.l10", "mixed"})
      questions.push_back({{"uuid", std::string("q-") + std::to_string(questions.size())}, {"category", c}});
    // The questions go into a file of the guessing group, so they are loaded at start-up without a
    // further call.
    WriteContent(content_.path(), tree, {{"pickEarliestQuestions", questions}});
    app_ = std::make_unique<StoreApp>(StoreApp::Options{.content = content_.path()});
    store_ = &app_->Start();
  }
  TempDir content_;
  // Made in SetUp, after the folder has been written. It is declared after content_ and so
  // destroyed before it, and store_ belongs to this app and is valid only as long as it lives.
  std::unique_ptr<StoreApp> app_;
  GameDataManager* store_ = nullptr;
};

TEST_F(StoreLookupTest, GetCategoryWalksPreOrderAndReturnsTheFirstMatch) {
  const Category* mode = store_->GetCategory("mixed.l1.m2");
  ASSERT_NE(mode, nullptr);
  // Compares addresses: the result has to be the node in the store's tree, not a copy of it.
  EXPECT_EQ(mode, &store_->categories[0].categories[0].categories[1]);
  // "twin" is both a child of "dup" and a later top-level node: pre-order finds the child.
  EXPECT_EQ(store_->GetCategory("twin"), &store_->categories[1].categories[0]);
  EXPECT_EQ(store_->GetCategory("nothing"), nullptr);
  EXPECT_EQ(store_->GetCategory("MIXED"), nullptr) << "ids compare exactly";
  // This form searches only the list it is given, here the children of "mixed", and needs no
  // store.
  EXPECT_EQ(GameDataManager::GetCategory("mixed.l1.m1", store_->categories[0].categories),
            &store_->categories[0].categories[0].categories[0]);
}

TEST_F(StoreLookupTest, GetParentCategoryAtEveryDepth) {
  const Category* mixed = store_->GetCategory("mixed");
  const Category* level = store_->GetCategory("mixed.l1");
  struct Case {
    const char* id;
    const Category* parent;
  };
  // "twin" expects "dup" as its parent because GetCategory finds the child before the top-level
  // node of the same id.
  const Case cases[] = {
      {"mixed", nullptr},
      {"mixed.l1", mixed},
      {"mixed.l2", mixed},
      {"mixed.l1.m1", level},
      {"mixed.l1.m2", level},
      {"twin", &store_->categories[1]},
  };
  for (const Case& c : cases) EXPECT_EQ(store_->GetParentCategory(store_->GetCategory(c.id)), c.parent) << c.id;
  EXPECT_EQ(store_->GetParentCategory(nullptr), nullptr);
  Category stranger;
  stranger.id = "not-in-the-tree";
  // Null is the answer for a top-level category, for no category and for one outside the tree, so
  // a caller cannot tell these apart by the result.
  EXPECT_EQ(store_->GetParentCategory(&stranger), nullptr);
}

TEST_F(StoreLookupTest, GetCategoryQuestionsMatchesTheIdExactly) {
  std::vector<std::string> uuids;
  for (const Question* q : store_->GetCategoryQuestions(store_->GetCategory("mixed.l1"))) uuids.push_back(q->uuid);
  // q-1 belongs to the child "mixed.l1.m1" and q-3 to "mixed.l10". Neither counts: a category's
  // questions do not include those of its children.
  EXPECT_EQ(uuids, (std::vector<std::string>{"q-0", "q-2"}));
  EXPECT_EQ(store_->GetCategoryQuestions(store_->GetCategory("mixed")).size(), 1u);
  EXPECT_TRUE(store_->GetCategoryQuestions(store_->GetCategory("mixed.l2")).empty());
  EXPECT_EQ(store_->GetCategoryQuestions(store_->GetCategory("mixed.l1"))[0], &store_->questions[0]);
}

// ---- Pictures --------------------------------------------------------------------------

class StorePictureTest : public ::testing::Test {
 protected:
  StorePictureTest()
      : app_(StoreApp::Options{.content = FixtureContentMulti(), .assets = FixtureContentMulti()}),
        store_(app_.Start()) {}
  // Has to stay above store_: members are initialised in the order they are declared, and store_
  // is bound to what app_.Start() returns.
  StoreApp app_;
  GameDataManager& store_;
};

TEST_F(StorePictureTest, PicturesAreDecodedOnceAndCachedUntilUnloaded) {
  auto first = store_.LoadTexture("fixture_pic1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 16);
  EXPECT_TRUE(store_.IsTextureLoaded("fixture_pic1"));
  // The second call returns the very same picture, which shows that it came from the cache.
  EXPECT_EQ(store_.LoadTexture("fixture_pic1"), first);

  store_.UnloadTexture("fixture_pic1");
  EXPECT_FALSE(store_.IsTextureLoaded("fixture_pic1"));
  auto again = store_.LoadTexture("fixture_pic1");
  ASSERT_NE(again, nullptr);
  // The test still holds the first picture after the store has let go of it, so the two ids can be
  // compared.
  EXPECT_NE(again->id(), first->id()) << "decoded anew after unloading";

  store_.UnloadTexture("never-loaded");  // nothing to do
  ASSERT_NE(store_.LoadTexture("fixture_pic2"), nullptr);
  store_.UnloadAllTextures();
  EXPECT_FALSE(store_.IsTextureLoaded("fixture_pic1"));
  EXPECT_FALSE(store_.IsTextureLoaded("fixture_pic2"));
}

TEST_F(StorePictureTest, AMissingPictureIsNoneAndNotCached) {
  // A missing picture gives null and a log line, where VerifyImages throws for the same fault.
  EXPECT_EQ(store_.LoadTexture("no_such_picture"), nullptr);
  EXPECT_FALSE(store_.IsTextureLoaded("no_such_picture"));
  ASSERT_FALSE(app_.logLines().empty());
  EXPECT_NE(app_.logLines().back().find("no_such_picture.png"), std::string::npos);
}

TEST_F(StorePictureTest, VerifyImagesIsSilentWhenEveryPictureIsThere) {
  EXPECT_NO_THROW(store_.VerifyImages());
  EXPECT_FALSE(store_.IsTextureLoaded("fixture_pic1")) << "each checked picture is unloaded again";
}

TEST(StorePictureCheckTest, VerifyImagesNamesTheFirstMissingPicture) {
  TempDir content;
  json imageQuestion = {{"type", "image"}, {"uuid", "img-1"}, {"image", "fixture_pic1"}, {"category", "c"}};
  json missing = {{"type", "image"}, {"uuid", "img-2"}, {"image", "gone"}, {"category", "c"}};
  // For image_abcd questions the options are themselves picture names, so VerifyImages has to
  // check each of them and not just an "image" key.
  json abcd = {{"type", "text"}, {"uuid", "abcd-1"}, {"answerType", "image_abcd"}, {"category", "c"},
               {"answer", {{"answers", {"fixture_pic2", "absent_option"}}}}};
  WriteContent(content.path(), json{{"categories", json::array({{{"id", "c"}}})}},
               {{"textImageAbcdQuestions", json::array({abcd})}, {"imageGuessQuestions", json::array({imageQuestion, missing})}});
  // The questions come from the folder written here, but the pictures from the fixture. That is
  // why fixture_pic1 and fixture_pic2 are found, and "absent_option" and "gone" are not.
  StoreApp app({.content = content.path(), .assets = FixtureContentMulti()});
  GameDataManager& store = app.Start();
  try {
    store.VerifyImages();
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    // The text-image ABCD file loads first, so its missing option is the first failure.
    EXPECT_STREQ(e.what(), "absent_option => abcd-1");
  }
  // VerifyImages stops at its first failure, so the ABCD question has to go before the next one
  // can show. img-1 then passes and img-2 fails.
  store.questions.pop_front();
  try {
    store.VerifyImages();
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "gone => img-2");
  }
}

// ---- Top bar -------------------------------------------------------------------------------

TEST(StoreTopBarTest, EverySaveRefreshesTheTopBar) {
  StoreApp app({.topBar = true});
  GameDataManager& store = app.Start();
  ASSERT_NE(app.topBar(), nullptr);
  // Start-up may refresh the bar more than once, so the later checks count from this value and not
  // from a fixed number.
  const int atStart = app.topBar()->updates;
  EXPECT_GE(atStart, 1) << "start-up shows the loaded balances";
  store.credits += 5;
  store.SaveUserData();
  EXPECT_EQ(app.topBar()->updates, atStart + 1);
  // There is no SaveUserData call here: unlocking a category brings its own refresh, exactly one.
  store.ForceUnlockCategory("guessing.level2");
  EXPECT_EQ(app.topBar()->updates, atStart + 2);
}

TEST(StoreTopBarTest, WithoutATopBarNothingHappens) {
  // The options leave out the top bar, so UpdateTopBar finds none and has to return quietly.
  StoreApp app;
  GameDataManager& store = app.Start();
  EXPECT_NO_THROW(store.UpdateTopBar());
}

}  // namespace
}  // namespace marrowlark
