/*
 * Runs the game's long-lived store from first wake to exit. Start-up reads the category tree and
 * the guessing questions, sets default player data, lays the save file over it and writes the
 * result back. Later calls look up nodes and questions by id, cache pictures, and change points
 * and unlocks, with most point and unlock changes saving the whole player state at once. Unlock
 * rules compare a child's needed points with what its parent has earned, walking up the tree by
 * repeated searches from the root. The tree must be loaded before player data, because default
 * point entries come from it.
 */
#include "src/content/game_data_manager.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <system_error>
#include <unordered_set>

#include "engine/app.h"
#include "engine/core.h"
#include "src/content/balance_view.h"
#include "src/content/save_file.h"
#include "src/content/single_instance.h"

namespace marrowlark {

namespace fs = std::filesystem;

GameDataManager* GameDataManager::Instance = nullptr;

namespace {

// Sums are formed in 64 bits and pinned here, so a large total stops at the limit instead of
// wrapping to a negative number: 2147483600 + 100 gives 2147483647.
int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

// ---- Life ---------------------------------------------------------------------

void GameDataManager::Awake() {
  // The first scene loaded again: the surviving store stays in charge.
  if (ClaimSingleInstance(*this, OnDuplicate::Destroy)) StartUp();
}

// Pairs with the claim made in Awake, so that Instance no longer points at a store that is gone.
void GameDataManager::OnDestroy() { ReleaseSingleInstance(*this); }

void GameDataManager::StartUp() {
  // Emplacing replaces whatever set was there, so properties stored before start-up do not survive
  // it.
  currentGameplayProperties.emplace();
  loadedTextures.clear();
  setProperty("game_state", std::string("menu"));
  // The order of these four calls matters. Loading player data uses the categories and overwrites
  // only the fields found in the file, so tree and defaults must come first. The final save writes
  // the merged state, which also creates the file on a first run. A ContentError from the content
  // stops start-up before the save file is touched.
  LoadGameData();
  InitializeUserData();
  LoadUserData();
  SaveUserData();
}

// ---- Loading content -----------------------------------------------------------

std::string GameDataManager::ReadResource(std::string_view name) const {
  std::optional<std::string> text = app().resources().LoadTextResource(std::string(name));
  if (!text) {
    throw ContentError("content resource \"" + std::string(name) + "\" is missing from " +
                       app().resources().resourcesDir().string());
  }
  // The explicit move is needed because *text is not a plain local variable, so returning it alone
  // would copy the whole file text.
  return std::move(*text);
}

std::string GameDataManager::LoadJson(const fs::path& filename) {
  std::optional<std::string> text = engine::Resources::ReadFile(filename);
  if (!text) throw ContentError("cannot read \"" + filename.string() + "\"");
  return std::move(*text);
}

void GameDataManager::LoadGameData() {
  LoadCategories();
  // Clearing the list ends the life of every Question handed out by pointer. The flags must fall
  // with it, otherwise LoadGuessingQuestions would return early and leave the list empty. Trivia
  // questions are gone too until LoadTriviaQuestions is called again.
  questions.clear();
  guessingQuestionsLoaded = false;
  triviaQuestionsLoaded = false;
  LoadGuessingQuestions();
}

void GameDataManager::LoadCategories() {
  try {
    // The member is assigned only after reading and parsing succeed, so a ContentError leaves the
    // previous tree in place. On success the old nodes are replaced, and pointers into them must
    // not be used any more.
    categories = ParseGameData(ReadResource(kCategoriesResource)).categories;
  } catch (const ContentError& e) {
    // Logged here and rethrown, so the reason reaches the log whatever the caller does with the
    // exception.
    engine::Log(e.what());
    throw;
  }
}

void GameDataManager::LoadQuestionFile(const QuestionFile& file) {
  // Parsed into a local list first, so a file that throws adds nothing to the store.
  std::vector<Question> loaded;
  try {
    loaded = ParseQuestionFile(file, ReadResource(file.resource));
  } catch (const ContentError& e) {
    engine::Log(e.what());
    throw;
  }
  for (Question& q : loaded) questions.push_back(std::move(q));
}

namespace {

// A group is read whole before anything is appended, so a faulty file leaves
// the store as it was (and the group can be loaded again).
std::vector<Question> ParseGroup(QuestionGroup group, const std::function<std::string(std::string_view)>& read) {
  // Questions come out in the order of kQuestionFiles, and in file order within each one. That
  // becomes the store order that GetCategoryQuestions keeps.
  std::vector<Question> all;
  for (const QuestionFile& file : kQuestionFiles) {
    if (file.group != group) continue;
    std::vector<Question> part;
    try {
      part = ParseQuestionFile(file, read(file.resource));
    } catch (const ContentError& e) {
      engine::Log(e.what());
      throw;
    }
    for (Question& q : part) all.push_back(std::move(q));
  }
  return all;
}

}  // namespace

void GameDataManager::LoadGuessingQuestions() {
  if (guessingQuestionsLoaded) return;
  auto loaded = ParseGroup(QuestionGroup::Guessing, [this](std::string_view n) { return ReadResource(n); });
  for (Question& q : loaded) questions.push_back(std::move(q));
  // Set only after the append, so a ContentError from ParseGroup leaves the flag false and a later
  // call tries the group again.
  guessingQuestionsLoaded = true;
}

void GameDataManager::LoadTriviaQuestions() {
  if (triviaQuestionsLoaded) return;
  auto loaded = ParseGroup(QuestionGroup::Trivia, [this](std::string_view n) { return ReadResource(n); });
  for (Question& q : loaded) questions.push_back(std::move(q));
  triviaQuestionsLoaded = true;
}

// These single-file loaders neither read nor set the group flags, so each call appends the file's
// questions again, even if its group is already loaded.
void GameDataManager::LoadTextABCDQuestions() { LoadQuestionFile(QuestionFileNamed("textAbcdQuestions")); }
void GameDataManager::LoadTextTrueFalseQuestions() { LoadQuestionFile(QuestionFileNamed("textTrueFalseQuestions")); }
void GameDataManager::LoadTextGuessQuestions() { LoadQuestionFile(QuestionFileNamed("textGuessQuestions")); }
void GameDataManager::LoadTextImageABCDQuestions() { LoadQuestionFile(QuestionFileNamed("textImageAbcdQuestions")); }
void GameDataManager::LoadPickEarliestQuestions() { LoadQuestionFile(QuestionFileNamed("pickEarliestQuestions")); }
void GameDataManager::LoadArrangeEventsQuestions() { LoadQuestionFile(QuestionFileNamed("arrangeEventsQuestions")); }
void GameDataManager::LoadImageGuessQuestions() { LoadQuestionFile(QuestionFileNamed("imageGuessQuestions")); }
void GameDataManager::LoadImageTextABCDQuestions() { LoadQuestionFile(QuestionFileNamed("imageTextAbcdQuestions")); }
void GameDataManager::LoadImageTrueFalseQuestions() {
  LoadQuestionFile(QuestionFileNamed("imageTrueFalseQuestions"));
}

// ---- Lookups ---------------------------------------------------------------------

const Category* GameDataManager::GetCategory(const std::string& categoryId) const {
  return GetCategory(categoryId, categories);
}

const Category* GameDataManager::GetCategory(const std::string& categoryId,
                                             const std::vector<Category>& categoriesToCheck) {
  // The result points into the searched list itself, so it lasts only as long as that list is
  // unchanged. A node is tested before its descendants, and those before its next sibling.
  for (const Category& c : categoriesToCheck) {
    if (c.id == categoryId) return &c;
    if (const Category* found = GetCategory(categoryId, c.categories)) return found;
  }
  return nullptr;
}

const Category* GameDataManager::GetParentCategory(const Category* category) const {
  return GetParentCategory(category, categories);
}

const Category* GameDataManager::GetParentCategory(const Category* category,
                                                   const std::vector<Category>& availableCategories) {
  // None can therefore mean three things: no node was given, the node is top-level, or its id is
  // not in the tree. Matching is by id and not by address, so a copy of a node works as well.
  if (category == nullptr) return nullptr;
  for (const Category& node : availableCategories) {
    // The children's children are searched at the first child that has any;
    // searching them again for a later child would find nothing new.
    bool searchedBelow = false;
    for (const Category& child : node.categories) {
      if (child.id == category->id) return &node;
      if (child.HasChildren() && !searchedBelow) {
        searchedBelow = true;
        // The recursion takes node.categories, not child.categories, because a call tests the
        // children of the nodes in its list. Example: R holds X and Y, and Y holds Z. Looking for
        // Z's parent, neither X nor Y matches under R; Y has children, so the list [X, Y] is
        // searched and Y is returned.
        if (const Category* found = GetParentCategory(category, node.categories)) return found;
      }
    }
  }
  return nullptr;
}

std::vector<const Question*> GameDataManager::GetCategoryQuestions(const Category* category) const {
  std::vector<const Question*> out;
  if (category == nullptr) return out;
  // The pointers refer to entries of the store, which stay put while questions are appended but
  // not across LoadGameData, which clears them.
  for (const Question& q : questions)
    if (q.category == category->id) out.push_back(&q);
  return out;
}

// ---- Pictures ----------------------------------------------------------------------

std::shared_ptr<engine::Texture> GameDataManager::LoadTexture(const std::string& filename) {
  // Only successful loads are cached. A missing or undecodable picture is looked for again, and
  // warned about again, on the next request.
  if (auto it = loadedTextures.find(filename); it != loadedTextures.end()) return it->second;
  const fs::path path = app().resources().assetsDir() / "images" / (filename + ".png");
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    engine::LogWarning("cannot read the picture \"" + path.string() + "\"");
    return nullptr;
  }
  std::shared_ptr<engine::Texture> texture = engine::Texture::LoadFile(path);
  if (!texture) {
    engine::LogWarning("cannot decode the picture \"" + path.string() + "\"");
    return nullptr;
  }
  loadedTextures[filename] = texture;
  return texture;
}

// Drops the cache's share only: a texture still held elsewhere lives on, and the next LoadTexture
// decodes a second copy.
void GameDataManager::UnloadTexture(const std::string& filename) { loadedTextures.erase(filename); }

void GameDataManager::UnloadAllTextures() { loadedTextures.clear(); }

void GameDataManager::VerifyImages() {
  std::set<std::string> present;
  const fs::path folder = app().resources().assetsDir() / "images";
  std::error_code ec;
  // The error code forms keep a missing or unreadable folder from throwing a filesystem error. The
  // set then stays empty, and the first picture checked is reported as missing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) present.insert(it->path().stem().string());

  auto check = [&](const std::string& name, const Question& q) {
    // The set holds names without extension, so a picture stored in another format passes this
    // test but fails the next one, since LoadTexture reads only ".png".
    if (!present.count(name)) throw ContentError(name + " => " + q.uuid);
    if (!LoadTexture(name)) throw ContentError(name);
    // Unloading after each check keeps the cache from filling with every picture of the game. It
    // also drops a picture that was cached before the check began.
    UnloadTexture(name);
  };
  for (const Question& q : questions) {
    if (q.type == question_type::kImage) {
      check(GetOr<std::string>(Lookup(q.properties, "image"), ""), q);
    } else if (q.answerType == answer_type::kImageAbcd) {
      if (const auto* names = GetIf<std::vector<std::string>>(Lookup(q.answer.properties, "answers")))
        for (const std::string& name : *names) check(name, q);
    }
  }
}

// ---- Top bar -------------------------------------------------------------------------

void GameDataManager::UpdateTopBar() {
  // The bar is searched for on every call rather than remembered, so the store holds no pointer to
  // an object of a scene that may since have been unloaded.
  if (BalanceView* bar = app().FindObjectOfType<BalanceView>()) bar->UpdateValues();
}

// ---- Player data and its file --------------------------------------------------------

void GameDataManager::InitializeUserData() {
  // Every field that LoadUserData may leave alone gets its value here. With no save file, these
  // are the values the game starts with.
  categoryPoints = {};
  categoryRewards = {};
  categoriesUnlocked = {kFirstLevelId};
  singleQuestionsCompleted = {};
  categoryQuestionsAsked = {};
  credits = 120;
  diamonds = 0;
  showRatePopupCounter = 0;
  supported = false;
  firstOpen = true;
}

fs::path GameDataManager::UserDataPath() const { return app().resources().dataDir() / kUserDataFileName; }

void GameDataManager::LoadUserData() {
  const fs::path path = UserDataPath();
  std::error_code ec;
  // Asked before loading, because loading can set a damaged file aside and the answer would then
  // be lost. The status of the link itself is taken, so a link with a missing target still counts
  // as existing.
  const bool existed = fs::exists(fs::symlink_status(path, ec));
  LoadResult loaded = LoadUserDataFile(path);
  // A good file or none is the ordinary case; anything else is worth a line.
  if (existed && loaded.source != LoadResult::Source::File) engine::Log(loaded.log);

  if (loaded.data) {
    UserData& d = *loaded.data;
    // Each field is optional in the record. One that is absent keeps its current value, so a file
    // lacking, say, diamonds does not reset the others.
    if (d.categoryPoints) categoryPoints = std::move(*d.categoryPoints);
    if (d.categoryRewards) categoryRewards = std::move(*d.categoryRewards);
    if (d.categoriesUnlocked) categoriesUnlocked = std::move(*d.categoriesUnlocked);
    if (d.singleQuestionsCompleted) singleQuestionsCompleted = std::move(*d.singleQuestionsCompleted);
    if (d.categoryQuestionsAsked) categoryQuestionsAsked = std::move(*d.categoryQuestionsAsked);
    if (d.firstOpen) firstOpen = *d.firstOpen;
    if (d.credits) credits = *d.credits;
    if (d.diamonds) diamonds = *d.diamonds;
    if (d.showRatePopupCounter) showRatePopupCounter = *d.showRatePopupCounter;
    if (d.supported) supported = *d.supported;
  }
  // Keeps the rule that the first level is open even when the file's list replaced the default one
  // without it.
  if (!Contains(categoriesUnlocked, kFirstLevelId)) categoriesUnlocked.push_back(kFirstLevelId);
  // Gives the top-level nodes a zero entry when no points are stored at all. Deeper nodes get
  // theirs when GetCategoryPoints or AddPointsToCategory first asks for them.
  if (categoryPoints.empty())
    for (const Category& c : categories) categoryPoints.set(c.id, 0);
  UpdateTopBar();
}

UserData GameDataManager::BuildUserData() const {
  UserData d;
  d.categoryPoints = categoryPoints;
  d.categoryRewards = categoryRewards;
  d.categoriesUnlocked = categoriesUnlocked;
  d.singleQuestionsCompleted = singleQuestionsCompleted;
  d.categoryQuestionsAsked = categoryQuestionsAsked;
  d.credits = credits;
  d.diamonds = diamonds;
  d.showRatePopupCounter = showRatePopupCounter;
  d.supported = supported;
  // Written as false whatever the member holds: during the first run firstOpen stays true in
  // memory, while the file already tells the next run that it is not the first.
  d.firstOpen = false;
  return d;
}

bool GameDataManager::SaveUserData() {
  const fs::path path = UserDataPath();
  std::error_code ec;
  // The error is not examined here: if the folder cannot be made, writing the file fails and that
  // is what gets reported.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  const SaveResult saved = SaveUserDataFile(path, BuildUserData());
  if (!saved) {
    engine::Log("the player's progress could not be saved: " + saved.error);
  } else if (!saved.note.empty()) {
    engine::Log(saved.note);
  }
  // Runs after a failed write as well, since the values in memory have changed either way.
  UpdateTopBar();
  return saved.ok;
}

// ---- Gameplay properties -------------------------------------------------------------

Value GameDataManager::getProperty(const std::string& key) const {
  if (!currentGameplayProperties) return kNone;
  return Lookup(*currentGameplayProperties, key);
}

void GameDataManager::setProperty(const std::string& key, Value value) {
  // Allows a property to be stored before StartUp has created the set.
  if (!currentGameplayProperties) currentGameplayProperties.emplace();
  currentGameplayProperties->set(key, std::move(value));
}

bool GameDataManager::hasProperty(const std::string& key) const {
  return currentGameplayProperties && currentGameplayProperties->contains(key);
}

// ---- Progression ------------------------------------------------------------------------

int32_t GameDataManager::GetCategoryPoints(const std::string& category) { return categoryPoints[category]; }

void GameDataManager::SetCategoryPoints(const std::string& category, int32_t points) {
  auto it = categoryPoints.find(category);
  // An id without an entry is stored whatever the value, even 0. With 50 stored, 40 and 50 return
  // here without a save, and 60 replaces it.
  if (it != categoryPoints.end() && it->second >= points) return;
  categoryPoints.set(category, points);
  SaveUserData();
}

void GameDataManager::AddPointsToCategory(const Category* category, int32_t points, bool withParents) {
  for (const Category* node = category; node != nullptr; node = withParents ? GetParentCategory(node) : nullptr) {
    // The entry is created at 0 when absent. The reference is used up before the next step, where
    // another id may add an entry to the map.
    int32_t& stored = categoryPoints[node->id];
    stored = Clamp32(int64_t{stored} + points);
    SaveUserData();
  }
}

int32_t GameDataManager::CurrentMeasure(const Category* category, bool singleRound) {
  // The points branch reads category->id, so callers must rule out a null node first. It may also
  // add a zero entry for the id, which is why the query methods using it are not const.
  return singleRound ? GetSingleQuestionsCompletedInCategory(category) : GetCategoryPoints(category->id);
}

std::vector<const Category*> GameDataManager::GetCategoriesUnlockedByPointsAddition(const Category* category,
                                                                                    int32_t newPoints,
                                                                                    bool singleRound) {
  std::vector<const Category*> result;
  if (category == nullptr) return result;
  const int64_t current = CurrentMeasure(category, singleRound);
  for (const Category& child : category->categories) {
    if (IsCategoryForceUnlocked(child.id)) continue;
    // A child qualifies only if this addition crosses its threshold. With 40 now and 20 to add, a
    // child needing 60 is reported, one needing 40 is already open, and one needing 61 is still
    // out of reach.
    if (current < child.categoryPointsNeeded && child.categoryPointsNeeded <= current + newPoints) {
      result.push_back(&child);
      // The first match in tree order wins, which need not be the child with the lowest threshold.
      break;
    }
  }
  if (const Category* parent = GetParentCategory(category)) {
    // Ancestors are measured by their own points even in a single round, hence the false. Each
    // parent call goes on to its own parent, so the results run from the node upwards.
    std::vector<const Category*> above = GetCategoriesUnlockedByPointsAddition(parent, newPoints, false);
    result.insert(result.end(), above.begin(), above.end());
  }
  return result;
}

int32_t GameDataManager::GetPointsNeededToUnlockNewContent(const Category* category, bool singleRound) {
  if (category == nullptr) return kNothingLeftToUnlock;
  const int64_t current = CurrentMeasure(category, singleRound);
  int64_t best = kNothingLeftToUnlock;
  for (const Category& child : category->categories) {
    if (IsCategoryForceUnlocked(child.id)) continue;
    const int64_t gap = int64_t{child.categoryPointsNeeded} - current;
    // Gaps of zero or less belong to children already reached. With 40 points and children needing
    // 30, 60 and 100, the gaps are -10, 20 and 60, so best is 20. A gap of 10000 or more leaves
    // best at its start value and reads as nothing left.
    if (gap > 0 && gap < best) best = gap;
  }
  if (const Category* parent = GetParentCategory(category))
    return std::min(Clamp32(best), GetPointsNeededToUnlockNewContent(parent, false));
  return Clamp32(best);
}

std::vector<std::string>& GameDataManager::GetCategoryRewards(const std::string& category) {
  return categoryRewards[category];
}

void GameDataManager::SetCategoryRewards(const std::string& category, std::vector<std::string> rewards) {
  categoryRewards.set(category, std::move(rewards));
}

bool GameDataManager::IsCategoryUnlocked(const std::string& categoryId) {
  if (IsCategoryForceUnlocked(categoryId)) return true;
  const Category* node = GetCategory(categoryId);
  // A node that is not mixed can be opened only through the force-unlock list, whatever points its
  // parent has.
  if (node == nullptr || !node->IsMixed()) return false;
  // A top-level mixed node has no parent whose points could open it: it is
  // measured against no points at all.
  const Category* parent = GetParentCategory(node);
  const int64_t parentPoints = parent ? GetCategoryPoints(parent->id) : 0;
  // Reaching the threshold exactly is enough: a node needing 100 opens at 100 parent points, and
  // one needing 101 stays closed. The subtraction is done in 64 bits so that extreme values cannot
  // overflow.
  return int64_t{node->categoryPointsNeeded} - parentPoints <= 0;
}

bool GameDataManager::IsCategoryForceUnlocked(const std::string& category) const {
  return Contains(categoriesUnlocked, category);
}

void GameDataManager::ForceUnlockCategory(const std::string& category) {
  if (!IsCategoryForceUnlocked(category)) categoriesUnlocked.push_back(category);
  SaveUserData();
}

// Appends without looking for an earlier entry. The change reaches the file with the next save
// from any method, because SaveUserData writes the whole state.
void GameDataManager::CompleteSingleQuestion(const std::string& uuid) { singleQuestionsCompleted.push_back(uuid); }

void GameDataManager::UncompleteSingleQuestion(const std::string& uuid) {
  auto it = std::find(singleQuestionsCompleted.begin(), singleQuestionsCompleted.end(), uuid);
  // Removes the earliest entry only, so a uuid stored twice still counts as completed after one
  // call.
  if (it != singleQuestionsCompleted.end()) singleQuestionsCompleted.erase(it);
}

bool GameDataManager::IsSingleQuestionCompleted(const std::string& uuid) const {
  return Contains(singleQuestionsCompleted, uuid);
}

int32_t GameDataManager::GetSingleQuestionsCompletedInCategory(const Category* category) const {
  if (category == nullptr) return 0;
  // Built once per call so that each question costs a hash lookup instead of a scan of the list.
  // Only loaded questions are counted: completed trivia adds nothing until that group is loaded.
  const std::unordered_set<std::string> completed(singleQuestionsCompleted.begin(), singleQuestionsCompleted.end());
  int32_t count = 0;
  for (const Question& q : questions)
    if (std::string_view(q.category).starts_with(category->id) && completed.count(q.uuid)) ++count;
  return count;
}

int32_t GameDataManager::PointsForAnswer(const Question* question) const {
  if (question == nullptr) return 0;
  const Category* node = GetCategory(question->category);
  return node != nullptr && node->IsMixed() ? node->mixedPointsForAnswer : 0;
}

int32_t GameDataManager::GetProgressOverall() const {
  int64_t sum = 0;
  // Adds every stored entry. Points given with withParents count once for the node and once for
  // each ancestor, so 10 points on a node with two ancestors raise this total by 30.
  for (const auto& [id, points] : categoryPoints) sum += points;
  return Clamp32(sum);
}

}  // namespace marrowlark
