/*
 * Validates a content folder by reading everything into memory first and then cross-checking it.
 * One checker object lists the pictures, has the loader parse the category tree and the question
 * files in its collecting mode, and then goes through tree, questions, quotas and pictures in that
 * order. The order matters: the tree walk fills the id table, entry names and level lists that the
 * question and quota checks look up, and the picture names gathered on the way are decoded last.
 * All findings end up in one problem list, which the printing function turns into a 0 or 1 result.
 */
#include "src/content/content_check.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <system_error>

#include "engine/resources.h"

namespace marrowlark {

namespace fs = std::filesystem;

// Each row adds up to ten questions: 6+4+0, 6+3+1, 5+3+2. The match is on the last characters of
// the id, so "x.level11", which ends in "evel11", misses the first test and gets 5/3/2.
FixedRoundQuota FixedRoundQuotaFor(std::string_view levelId) {
  if (levelId.ends_with("level1")) return {6, 4, 0};
  if (levelId.ends_with("level2")) return {6, 3, 1};
  return {5, 3, 2};
}

namespace {

constexpr std::string_view kCategoriesFile = "categories.json";
constexpr int kPicturesPerLevel = 9;

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Empty text counts as blank, because all_of is true for an empty range. The lambda takes unsigned
// char because isspace is undefined for most negative values, which bytes of non-ASCII text can be
// as plain char.
bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The length is tested first, so s[0] is not touched on an empty text. "#1aB2c3" passes, "#abc"
// fails on its length.
bool IsHtmlColour(std::string_view s) {
  return s.size() == 7 && s[0] == '#' &&
         std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

const std::set<std::string_view> kKnownTypes = {
    category_type::kFixedRoundContainer, category_type::kMixedRoundContainer, category_type::kMixedRoundMultiMode,
    category_type::kMixedRoundMode,      category_type::kSingleRoundImageContainer, category_type::kSingleRoundImage,
};
const std::set<std::string_view> kDifficulties = {"Very easy", "Easy", "Medium", "Hard", "Very hard"};

// A question with where it came from.
struct Placed {
  const Question* question;
  std::string file;
  std::string entry;
};

class Checker {
 public:
  Checker(const fs::path& contentDir, const fs::path& imagesDir) : contentDir_(contentDir), imagesDir_(imagesDir) {}

  // Call it once per object: a second call would append to lists that are already filled, and the
  // last line moves problems_ out. The explicit move is needed because a plain return would copy a
  // member.
  ContentProblems Run() {
    ListPictures();
    ReadTree();
    ReadQuestions();
    CheckTree();
    CheckQuestions();
    CheckQuotas();
    CheckPictures();
    return std::move(problems_);
  }

 private:
  void Add(std::string_view file, std::string entry, std::string message) {
    problems_.Add(std::string(file), std::move(entry), std::move(message));
  }

  std::optional<std::string> ReadFile(std::string_view fileName) {
    const fs::path path = contentDir_ / fileName;
    std::optional<std::string> text = engine::Resources::ReadFile(path);
    if (!text) Add(fileName, "", "missing (looked for " + Quote(path.string()) + ")");
    return text;
  }

  // ---- Reading -------------------------------------------------------------------

  void ListPictures() {
    std::error_code ec;
    if (!fs::is_directory(imagesDir_, ec)) return;
    // Looks at the folder itself, not at subfolders, and stores names without their extension:
    // "tower.png" is kept as "tower". The extension must be lower-case, so "tower.PNG" is not
    // listed.
    for (fs::directory_iterator it(imagesDir_, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec) && it->path().extension() == ".png") pictures_.insert(it->path().stem().string());
    imagesFolderFound_ = true;
  }

  void ReadTree() {
    if (std::optional<std::string> text = ReadFile(kCategoriesFile))
      tree_ = ParseGameData(*text, kCategoriesFile, &problems_).categories;
  }

  void ReadQuestions() {
    for (const QuestionFile& file : kQuestionFiles) {
      const std::string fileName = std::string(file.resource) + ".json";
      std::optional<std::string> text = ReadFile(fileName);
      if (!text) continue;
      std::vector<size_t> indices;
      questions_[&file] = ParseQuestionFile(file, *text, &problems_, &indices);
      indices_[&file] = std::move(indices);
    }
    // Pointers to the questions are taken in a second pass, once the vectors are in place.
    // indices_ gives the position in the file: if the middle one of three records is not an
    // object, two questions remain with indices 0 and 2, and the second is named questions[2], as
    // in the loader's messages.
    for (const QuestionFile& file : kQuestionFiles) {
      auto it = questions_.find(&file);
      if (it == questions_.end()) continue;
      const std::vector<size_t>& idx = indices_[&file];
      for (size_t i = 0; i < it->second.size(); ++i) {
        const Question& q = it->second[i];
        all_.push_back({&q, std::string(file.resource) + ".json", QuestionEntry(idx[i], q.uuid)});
      }
    }
  }

  // ---- The tree --------------------------------------------------------------------

  static std::string Entry(const std::string& parent, const Category& c, size_t index) {
    const std::string own = c.id.empty() ? "categories[" + std::to_string(index) + "]" : c.id;
    return parent.empty() ? own : parent + " > " + own;
  }

  void CheckTree() {
    bool firstLevelFound = false;
    Walk(tree_, nullptr, "", [&](const Category& c, const Category* parent, const std::string& entry) {
      if (c.id == "guessing.level1") firstLevelFound = true;
      if (!c.id.empty()) {
        // emplace keeps the first category of an id, so ids_ leads to that one and a later one is
        // reported. entries_ is keyed by address instead, so a duplicate still has its own entry
        // name.
        auto [it, added] = ids_.emplace(c.id, &c);
        if (!added) Add(kCategoriesFile, entry, "id " + Quote(c.id) + " is used by an earlier category too");
        entries_.emplace(&c, entry);
      }
      if (IsBlank(c.name)) Add(kCategoriesFile, entry, "has no name");
      if (!c.type.empty() && !kKnownTypes.count(c.type)) Add(kCategoriesFile, entry, "unknown type " + Quote(c.type));
      if (!c.difficulty.empty() && !kDifficulties.count(c.difficulty))
        Add(kCategoriesFile, entry, "unknown difficulty " + Quote(c.difficulty));
      if (!c.categoryColor.empty() && !IsHtmlColour(c.categoryColor))
        Add(kCategoriesFile, entry, "categoryColor " + Quote(c.categoryColor) + " is not \"#\" and six hex digits");
      if (c.fixedPointsCategory && parent != nullptr)
        Add(kCategoriesFile, entry, "fixedPointsCategory is only for a top-level category");
      if (c.type == category_type::kFixedRoundContainer && !c.fixedPointsCategory)
        Add(kCategoriesFile, entry, "a fixed_round_container needs fixedPointsCategory true");
      if (parent == nullptr && c.fixedPointsCategory) CheckFixedChain(c, entry);
      if (c.type == category_type::kMixedRoundMultiMode && !c.HasChildren())
        Add(kCategoriesFile, entry, "a mixed_round_multiMode level has no modes");
      if (parent != nullptr && parent->IsMixed() && !c.IsMixed())
        Add(kCategoriesFile, entry, "sits in a mixed category but its type does not begin with \"mixed_round\"");
      if (c.type == category_type::kSingleRoundImageContainer) {
        for (size_t i = 0; i < c.categories.size(); ++i)
          if (c.categories[i].type != category_type::kSingleRoundImage)
            Add(kCategoriesFile, Entry(entry, c.categories[i], i),
                "a child of a picture category must be of type \"single_round_image\"");
      }
      if (c.type == category_type::kSingleRoundImage) {
        if (c.difficulty.empty()) Add(kCategoriesFile, entry, "a picture level needs a difficulty");
        if (IsBlank(c.categoryImage))
          Add(kCategoriesFile, entry, "a picture level needs a categoryImage");
        else
          NeedPicture(c.categoryImage, kCategoriesFile, entry);
        pictureLevels_.push_back(&c);
      }
    });
    if (!tree_.empty() && !firstLevelFound)
      Add(kCategoriesFile, "", "no category \"guessing.level1\", the level that is open from the start");
    if (tree_.empty() && problems_.empty()) Add(kCategoriesFile, "", "holds no categories");
  }

  // The levels of a fixed-round category: leaves with a difficulty, chained by
  // categoryPointsNeeded 1, 2, 3, … (the next level needs one more).
  void CheckFixedChain(const Category& container, const std::string& entry) {
    // Sorted by points needed, so the loop below meets the levels in chain order whatever their
    // order in the file. Of two levels with the same number the first stays and the later one is
    // reported.
    std::map<int32_t, const Category*> byPlace;
    for (size_t i = 0; i < container.categories.size(); ++i) {
      const Category& level = container.categories[i];
      const std::string levelEntry = Entry(entry, level, i);
      fixedLevels_.push_back(&level);
      if (level.HasChildren()) Add(kCategoriesFile, levelEntry, "a fixed level cannot hold categories");
      if (level.difficulty.empty()) Add(kCategoriesFile, levelEntry, "a fixed level needs a difficulty");
      auto [it, added] = byPlace.emplace(level.categoryPointsNeeded, &level);
      if (!added)
        Add(kCategoriesFile, levelEntry,
            "categoryPointsNeeded " + std::to_string(level.categoryPointsNeeded) + " is also that of " +
                Quote(it->second->id) + ": the level after a level would be ambiguous");
    }
    int32_t expected = 1;
    // With 1, 2 and 4, expected is 3 when place is 4, so the gap at 3 is reported. The loop stops
    // there, because after a skipped number the later places would differ from expected too.
    for (const auto& [place, level] : byPlace) {
      if (place != expected) {
        Add(kCategoriesFile, entry,
            "the chain of levels breaks: no level has categoryPointsNeeded " + std::to_string(expected) +
                " (the next is " + Quote(level->id) + " with " + std::to_string(place) + ")");
        break;
      }
      ++expected;
    }
  }

  // Goes depth first, each parent before its children. fn is handed down as the same object, not a
  // copy, so what the callback changes is seen at all depths.
  template <class Fn>
  void Walk(const std::vector<Category>& nodes, const Category* parent, const std::string& parentEntry, Fn&& fn) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      const std::string entry = Entry(parentEntry, nodes[i], i);
      fn(nodes[i], parent, entry);
      Walk(nodes[i].categories, &nodes[i], entry, fn);
    }
  }

  // ---- The questions -------------------------------------------------------------------

  void CheckQuestions() {
    std::map<std::string, const Placed*> uuids;
    std::map<std::pair<std::string, int32_t>, const Placed*> numbers;
    for (const Placed& p : all_) {
      const Question& q = *p.question;
      // Drops the five characters of ".json" that ReadQuestions appended:
      // "textGuessQuestions.json" becomes "textGuessQuestions". The lookup throws for an unknown
      // name, but the names in all_ come from kQuestionFiles.
      const QuestionFile& file = QuestionFileNamed(p.file.substr(0, p.file.size() - 5));
      if (!q.uuid.empty()) {
        auto [it, added] = uuids.emplace(q.uuid, &p);
        if (!added)
          Add(p.file, p.entry, "uuid " + Quote(q.uuid) + " is also used by " + it->second->file + " " + it->second->entry);
      }
      if (file.hasId) {
        auto [it, added] = numbers.emplace(std::make_pair(p.file, q.id), &p);
        if (!added) Add(p.file, p.entry, "id " + std::to_string(q.id) + " is also used by " + it->second->entry);
      }
      if (q.type != file.type)
        Add(p.file, p.entry, "type is " + Quote(q.type) + "; every question of this file needs " + Quote(file.type));
      if (q.answerType != file.answerType)
        Add(p.file, p.entry,
            "answerType is " + Quote(q.answerType) + "; every question of this file needs " + Quote(file.answerType));
      if (!q.category.empty() && !ids_.count(q.category))
        Add(p.file, p.entry, "category " + Quote(q.category) + " is not in categories.json");
      if (file.hasQuestion && IsBlank(GetOr<std::string>(Lookup(q.properties, "question"), "")))
        Add(p.file, p.entry, "the question text is empty");
      // A record that calls itself an image question in a file without pictures is checked too.
      // The loader stores no image for such a file, so the record is reported as naming none.
      if (file.hasImage || q.type == question_type::kImage) {
        const std::string image = GetOr<std::string>(Lookup(q.properties, "image"), "");
        if (IsBlank(image))
          Add(p.file, p.entry, "names no picture");
        else
          NeedPicture(image, p.file, p.entry);
      }
      CheckAnswer(file, p);
    }
  }

  // What is checked follows the file's answer record, not the answerType the question states, so a
  // question with a wrong answerType is still checked against the keys the loader stored.
  void CheckAnswer(const QuestionFile& file, const Placed& p) {
    const Properties& a = p.question->answer.properties;
    const std::string entry = p.entry + " answer";
    auto text = [&](std::string_view key) { return GetOr<std::string>(Lookup(a, key), ""); };
    auto needText = [&](std::string_view key) {
      if (IsBlank(text(key))) Add(p.file, entry, Quote(key) + " is empty");
    };
    switch (file.answerRecord) {
      case AnswerRecord::TextABCDAnswer:
      case AnswerRecord::ImageABCDAnswer: {
        const auto options = GetOr<std::vector<std::string>>(Lookup(a, "answers"), {});
        const int32_t correct = GetOr<int32_t>(Lookup(a, "correctAnswer"), 0);
        if (options.size() != 4)
          Add(p.file, entry, "has " + std::to_string(options.size()) + " options, not 4");
        // The negative test comes first, so the cast never sees a negative number. With four
        // options 3 passes and 4 is reported; with no options even the default 0 is reported.
        if (correct < 0 || static_cast<size_t>(correct) >= options.size())
          Add(p.file, entry, "correctAnswer " + std::to_string(correct) + " is not one of its options");
        std::set<std::string> seen;
        // Blank options stay out of seen, so two of them are not called duplicates, and a repeated
        // picture name is not looked up a second time.
        for (size_t i = 0; i < options.size(); ++i) {
          if (IsBlank(options[i])) Add(p.file, entry, "option " + std::to_string(i) + " is empty");
          else if (!seen.insert(options[i]).second)
            Add(p.file, entry, "option " + Quote(options[i]) + " appears twice");
          else if (file.answerRecord == AnswerRecord::ImageABCDAnswer)
            NeedPicture(options[i], p.file, entry);
        }
        needText("moreInfo");
        break;
      }
      case AnswerRecord::TrueFalseAnswer:
        needText("moreInfo");
        break;
      case AnswerRecord::GuessAnswer:
        needText("correctAnswer");
        needText("moreInfo");
        break;
      case AnswerRecord::PickEarliestAnswer:
        needText("event1");
        needText("event2");
        // Two empty events would compare equal as well, but needText has already reported them,
        // hence the first test.
        if (!text("event1").empty() && text("event1") == text("event2"))
          Add(p.file, entry, "the two events are the same");
        break;
      case AnswerRecord::ArrangeEventsAnswer:
        for (const char* key : {"event1", "event2", "event3", "event4"}) needText(key);
        break;
    }
  }

  // Every fixed level holds at least its round's quota of each kind.
  void CheckQuotas() {
    for (const Category* level : fixedLevels_) {
      int abcd = 0, tf = 0, guess = 0;
      // Goes through the questions of all files and counts by the answerType each one states. The
      // category must equal the level's id exactly, so questions placed on the container do not
      // count.
      for (const Placed& p : all_) {
        if (p.question->category != level->id) continue;
        const std::string& kind = p.question->answerType;
        abcd += kind == answer_type::kTextAbcd;
        tf += kind == answer_type::kTrueFalse;
        guess += kind == answer_type::kGuess;
      }
      const FixedRoundQuota need = FixedRoundQuotaFor(level->id);
      auto report = [&](int have, int needed, std::string_view kind) {
        // A lower bound, so a surplus is accepted. A "level2" with 6, 2 and 1 questions gets one
        // message, for 2 of the 3 needed in the second kind.
        if (have < needed)
          Add(kCategoriesFile, entries_[level],
              "holds " + std::to_string(have) + " " + std::string(kind) + " questions; a round plays " +
                  std::to_string(needed));
      };
      report(abcd, need.textAbcd, "text_abcd");
      report(tf, need.trueFalse, "tf");
      report(guess, need.guess, "guess");
    }
    for (const Category* level : pictureLevels_) {
      const auto count = std::count_if(all_.begin(), all_.end(),
                                       [&](const Placed& p) { return p.question->category == level->id; });
      // Here the count must match exactly: ten questions are reported just as eight are.
      if (count != kPicturesPerLevel)
        Add(kCategoriesFile, entries_[level],
            "holds " + std::to_string(count) + " questions; a picture level holds " +
                std::to_string(kPicturesPerLevel));
    }
  }

  // ---- Pictures ---------------------------------------------------------------------------

  void NeedPicture(const std::string& name, std::string_view file, const std::string& entry) {
    // Reported when the first picture is asked for, and once; content that names no picture needs
    // no folder. pictures_ is empty in that case, so each name also gets its own message below.
    if (!imagesFolderFound_ && !missingFolderReported_) {
      missingFolderReported_ = true;
      Add("images", "", "the picture folder " + Quote(imagesDir_.string()) + " does not exist");
    }
    // Names carry no extension: "tower" finds tower.png, while "tower.png" would be looked for as
    // "tower.png.png".
    if (!pictures_.count(name)) {
      Add(file, entry, "picture " + Quote(name + ".png") + " is not in " + Quote(imagesDir_.string()));
      return;
    }
    // emplace keeps the first user, so a picture shared by many questions is decoded once and its
    // fault names one place.
    used_.emplace(name, std::string(file) + " " + entry);
  }

  void CheckPictures() {
    for (const auto& [name, where] : used_) {
      if (!engine::Texture::LoadFile(imagesDir_ / (name + ".png")))
        Add("images/" + name + ".png", "", "cannot be decoded as a picture (used by " + where + ")");
    }
  }

  fs::path contentDir_, imagesDir_;
  ContentProblems problems_;
  // Must stay unchanged after ReadTree, because ids_, entries_ and the level lists hold pointers
  // to its nodes.
  std::vector<Category> tree_;
  std::map<const QuestionFile*, std::vector<Question>> questions_;
  std::map<const QuestionFile*, std::vector<size_t>> indices_;
  std::vector<Placed> all_;
  std::map<std::string, const Category*> ids_;
  std::map<const Category*, std::string> entries_;
  std::vector<const Category*> fixedLevels_, pictureLevels_;
  std::set<std::string> pictures_;
  std::map<std::string, std::string> used_;  // picture name -> first user
  bool imagesFolderFound_ = false;
  bool missingFolderReported_ = false;
};

}  // namespace

ContentProblems CheckContent(const fs::path& contentDir, const fs::path& imagesDir) {
  return Checker(contentDir, imagesDir).Run();
}

int RunContentCheck(const fs::path& contentDir, const fs::path& imagesDir, std::ostream& out) {
  const ContentProblems problems = CheckContent(contentDir, imagesDir);
  // Problems come in the order they were found, not sorted by file: faults of reading first, then
  // those of the tree, the questions, the quotas and the pictures.
  for (const ContentProblem& p : problems.all()) out << p.ToString() << "\n";
  if (problems.empty()) {
    out << "content check: " << contentDir.string() << " is fine\n";
    return 0;
  }
  out << "content check: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in "
      << contentDir.string() << "\n";
  return 1;
}

}  // namespace marrowlark
