#pragma once

// The long-lived content store: the category tree, every loaded question, the
// picture cache, the player's progress with its save file, the gameplay
// properties that pass between the scenes, and the progression rules that
// decide what is unlocked.
//
// One instance per process, reached through GameDataManager::Instance. It is a
// component on a top-level object of the first scene; that object survives
// every scene load, and a second GameDataManager (the first scene loaded
// again) destroys its own object at once and does nothing else.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/resources.h"
#include "src/content/category.h"
#include "src/content/content_loader.h"
#include "src/content/ordered_map.h"
#include "src/content/question.h"
#include "src/content/user_data.h"
#include "src/content/value.h"

namespace marrowlark {

// The save file's name in the persistent data folder.
inline constexpr const char* kUserDataFileName = "userData.dat";
// The level that is always open.
inline constexpr const char* kFirstLevelId = "guessing.level1";
// GetPointsNeededToUnlockNewContent when nothing is left to unlock.
inline constexpr int32_t kNothingLeftToUnlock = 10000;

class GameDataManager : public engine::Behaviour<GameDataManager> {
 public:
  // The single instance (null before the first one wakes and after it is gone).
  static GameDataManager* Instance;

  // ---- Content ---------------------------------------------------------------
  // Top-level nodes of the content tree.
  std::vector<Category> categories;
  // Every loaded question in loading order: the guessing group first, the
  // trivia group once loaded. Appending never moves a question, so pointers
  // to questions stay valid.
  std::deque<Question> questions;

  // ---- Player state changed directly by callers (who then save) -------------
  OrderedMap<std::vector<std::string>> categoryQuestionsAsked;
  int32_t credits = 0;
  int32_t diamonds = 0;
  int32_t showRatePopupCounter = 0;
  bool supported = false;

  // ---- Life --------------------------------------------------------------------
  void Awake() override;
  void OnDestroy() override;

  // ---- Loading content -----------------------------------------------------------
  // The tree, then an empty question list with the guessing group in it.
  void LoadGameData();
  void LoadCategories();
  // Each group is appended at most once per run.
  void LoadGuessingQuestions();
  void LoadTriviaQuestions();
  void LoadTextABCDQuestions();
  void LoadTextTrueFalseQuestions();
  void LoadTextGuessQuestions();
  void LoadTextImageABCDQuestions();
  void LoadPickEarliestQuestions();
  void LoadArrangeEventsQuestions();
  void LoadImageGuessQuestions();
  void LoadImageTextABCDQuestions();
  void LoadImageTrueFalseQuestions();
  // A whole text file; throws ContentError when it cannot be read.
  static std::string LoadJson(const std::filesystem::path& filename);

  // ---- Lookups (none when nothing matches) ---------------------------------------
  // First node with the id in a depth-first, pre-order walk.
  const Category* GetCategory(const std::string& categoryId) const;
  static const Category* GetCategory(const std::string& categoryId, const std::vector<Category>& categoriesToCheck);
  // The node holding `category` as a direct child; none for a top-level node.
  const Category* GetParentCategory(const Category* category) const;
  static const Category* GetParentCategory(const Category* category, const std::vector<Category>& availableCategories);
  // Questions whose category equals the node's id exactly, in store order.
  std::vector<const Question*> GetCategoryQuestions(const Category* category) const;

  // ---- Pictures ----------------------------------------------------------------------
  // The picture "images/NAME.png" of the asset folder, decoded once and
  // cached; none when it is missing or cannot be decoded.
  std::shared_ptr<engine::Texture> LoadTexture(const std::string& filename);
  void UnloadTexture(const std::string& filename);
  void UnloadAllTextures();
  bool IsTextureLoaded(const std::string& filename) const { return loadedTextures.count(filename) > 0; }
  // Checks every picture the loaded questions name; throws ContentError with
  // "NAME => UUID" for a picture missing from the folder, "NAME" for one that
  // cannot be decoded. Silent when all are there.
  void VerifyImages();

  // ---- Top bar -------------------------------------------------------------------------
  // Refreshes the scene's top bar (a BalanceView), if there is one.
  void UpdateTopBar();

  // ---- Player data and its file --------------------------------------------------------
  void InitializeUserData();
  // Reads "userData.dat" over the current state (a damaged file is set aside
  // and the backup, if any, read instead).
  void LoadUserData();
  // Writes the whole state to "userData.dat", then refreshes the top bar.
  // False (and one log line) when the file could not be written.
  bool SaveUserData();
  // The record SaveUserData writes.
  UserData BuildUserData() const;
  std::filesystem::path UserDataPath() const;

  // ---- Gameplay properties -------------------------------------------------------------
  // None when the key is absent or holds none (or before start-up).
  Value getProperty(const std::string& key) const;
  // Adds or replaces; storing none keeps the key.
  void setProperty(const std::string& key, Value value);
  bool hasProperty(const std::string& key) const;

  // ---- Progression ------------------------------------------------------------------------
  // Points stored for the id; an id without entry gets 0 first (not saved).
  int32_t GetCategoryPoints(const std::string& category);
  // Keeps the higher value; saves only when it stored something.
  void SetCategoryPoints(const std::string& category, int32_t points);
  // Adds to the node's points (and, withParents, to every ancestor's), saving
  // after each.
  void AddPointsToCategory(const Category* category, int32_t points, bool withParents = false);
  // The nodes that adding newPoints to `category` would unlock: at most one
  // child per node, the node's own first, then its ancestors' (by points).
  std::vector<const Category*> GetCategoriesUnlockedByPointsAddition(const Category* category, int32_t newPoints,
                                                                     bool singleRound = false);
  // The fewest further points that would unlock anything, or 10000.
  int32_t GetPointsNeededToUnlockNewContent(const Category* category, bool singleRound = false);
  // The stored list itself; an id without entry gets an empty list (not saved).
  // The reference holds until another id gets its first list: change the list
  // (or copy it) before asking for another one.
  std::vector<std::string>& GetCategoryRewards(const std::string& category);
  // Replaces the id's list; does not save.
  void SetCategoryRewards(const std::string& category, std::vector<std::string> rewards);
  bool IsCategoryUnlocked(const std::string& categoryId);
  bool IsCategoryForceUnlocked(const std::string& category) const;
  // Adds the id to the force-unlock list unless there; saves in either case.
  void ForceUnlockCategory(const std::string& category);
  std::vector<std::string>& GetCategoriesForceUnlocked() { return categoriesUnlocked; }
  // The two below do not save; the caller saves.
  void CompleteSingleQuestion(const std::string& uuid);
  void UncompleteSingleQuestion(const std::string& uuid);
  bool IsSingleQuestionCompleted(const std::string& uuid) const;
  // Loaded questions whose category begins with the node's id and that are
  // completed (a doubled entry counts once).
  int32_t GetSingleQuestionsCompletedInCategory(const Category* category) const;
  // mixedPointsForAnswer of the question's node when it is a mixed node, else 0.
  int32_t PointsForAnswer(const Question* question) const;
  // Sum of all stored points.
  int32_t GetProgressOverall() const;

  bool guessingLoaded() const { return guessingQuestionsLoaded; }
  bool triviaLoaded() const { return triviaQuestionsLoaded; }

 private:
  void StartUp();
  void LoadQuestionFile(const QuestionFile& file);
  std::string ReadResource(std::string_view name) const;
  int32_t CurrentMeasure(const Category* category, bool singleRound);

  OrderedMap<int32_t> categoryPoints;
  OrderedMap<std::vector<std::string>> categoryRewards;
  std::vector<std::string> categoriesUnlocked;
  std::vector<std::string> singleQuestionsCompleted;
  std::optional<Properties> currentGameplayProperties;
  std::map<std::string, std::shared_ptr<engine::Texture>> loadedTextures;
  bool firstOpen = true;
  bool guessingQuestionsLoaded = false;
  bool triviaQuestionsLoaded = false;
};

}  // namespace marrowlark
