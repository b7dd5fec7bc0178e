// The save file on disk: atomic saves with a backup, recovery from damaged
// files, and the `save dump` / `save write` commands.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "src/content/nrbf.h"
#include "src/content/save_commands.h"
#include "src/content/save_file.h"
#include "src/content/user_data_json.h"

namespace marrowlark {
namespace {

namespace fs = std::filesystem;

// Checks saving and loading on real files, then the commands that turn a save into JSON and back.
// Each test works in its own temporary folder, damages or removes files there, and compares the
// bytes and decoded records left behind. A save goes through a temporary file and keeps the
// previous readable save as a backup; a load falls back to that backup and moves unreadable files
// aside. The command tests use fixture pairs, a .dat save with the expected .json next to it.
const fs::path kFixtures = fs::path(MARROWLARK_TEST_FIXTURES) / "userdata";
const char* const kFixtureNames[] = {"absent-members", "fresh",           "other-library",
                                     "progress",       "repeated-strings", "unicode"};

// Reads in binary mode so that comparisons are byte for byte. A file that cannot be opened is
// recorded as a failure and yields no bytes, and the test goes on.
std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  EXPECT_TRUE(in) << "cannot open " << p;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const fs::path& p) {
  const std::vector<uint8_t> b = ReadBytes(p);
  return {b.begin(), b.end()};
}

// Returns void because the fatal assertion needs it. Such a failure ends this helper but not the
// test that called it.
void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out) << "cannot write " << p;
}

// Decodes the bytes directly and does not go through LoadUserDataFile, which would move an
// unreadable file aside and so change the folder under examination.
std::optional<UserData> DecodeFile(const fs::path& p) { return DecodeUserData(ReadBytes(p)).userData; }

// The credits make records distinguishable, so a test can tell which save ended up in which file.
// They also set the level's points: 7 credits give 7 points, 120 give 0.
UserData Record(int32_t credits) {
  UserData d;
  d.categoryPoints = OrderedMap<int32_t>{{"guessing", 0}, {"guessing.level1", credits % 10}};
  d.categoriesUnlocked = std::vector<std::string>{"guessing.level1"};
  d.credits = credits;
  d.firstOpen = false;
  return d;
}

const std::vector<uint8_t> kGarbage = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};

class SaveFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "marrowlark-save-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer,
    // and the folder name is read from it only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "userData.dat";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Every file in the folder whose name starts with `prefix`, sorted.
  std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<fs::path> found;
    for (const fs::directory_entry& e : fs::directory_iterator(dir_)) {
      if (e.path().filename().string().starts_with(prefix)) found.push_back(e.path());
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
  }
  std::vector<fs::path> Damaged() const { return FilesStartingWith("userData.dat.damaged-"); }

  fs::path dir_;
  fs::path file_;
};

TEST_F(SaveFileTest, SavesAndLoadsBack) {
  const SaveResult saved = SaveUserDataFile(file_, Record(120));
  ASSERT_TRUE(saved.ok) << saved.error;
  EXPECT_FALSE(fs::exists(SaveTempPath(file_)));
  EXPECT_FALSE(fs::exists(SaveBackupPath(file_)));  // nothing to back up yet

  const LoadResult loaded = LoadUserDataFile(file_);
  EXPECT_EQ(loaded.data, Record(120));
  EXPECT_EQ(loaded.source, LoadResult::Source::File);
  EXPECT_TRUE(loaded.setAside.empty());
  EXPECT_NE(loaded.log.find("loaded"), std::string::npos) << loaded.log;
}

// The second save moves record 1 to the backup, and the third replaces that backup with record 2.
// Only one earlier save is kept, so exactly the main file and its backup remain.
TEST_F(SaveFileTest, KeepsThePreviousGoodSaveAsTheBackup) {
  for (int32_t credits : {1, 2, 3}) ASSERT_TRUE(SaveUserDataFile(file_, Record(credits)).ok);
  EXPECT_EQ(DecodeFile(file_), Record(3));
  EXPECT_EQ(DecodeFile(SaveBackupPath(file_)), Record(2));
  EXPECT_EQ(FilesStartingWith("userData.dat").size(), 2u);  // no temporary files left
}

// A missing file is a normal first start and not damage: nothing is set aside, and loading creates
// no file.
TEST_F(SaveFileTest, AMissingFileGivesTheDefaultsWithoutTouchingTheFolder) {
  const LoadResult loaded = LoadUserDataFile(file_);
  EXPECT_FALSE(loaded.data.has_value());
  EXPECT_EQ(loaded.source, LoadResult::Source::None);
  EXPECT_NE(loaded.log.find("no save file"), std::string::npos) << loaded.log;
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(SaveFileTest, RecoversFromADamagedFile) {
  const std::vector<uint8_t> good = EncodeUserData(Record(7));
  // Half of a valid save: it begins correctly but ends too early, unlike the garbage, which is
  // wrong from its first byte.
  const std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  enum class Backup { None, Good, Damaged };
  struct Case {
    const char* name;
    std::vector<uint8_t> main;
    Backup backup;
    LoadResult::Source source;
    std::size_t setAside;
    const char* log;
  };
  // The count is the number of files moved aside: the main file in each row, and the backup too
  // when it is also unreadable. A file of zero bytes is treated as damaged, not as missing.
  const Case cases[] = {
      {"truncated, good backup", truncated, Backup::Good, LoadResult::Source::Backup, 1, "restored from the backup"},
      {"empty, no backup", {}, Backup::None, LoadResult::Source::None, 1, "no backup; starting from the defaults"},
      {"garbage, damaged backup", kGarbage, Backup::Damaged, LoadResult::Source::None, 2,
       "the backup cannot be read either"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts with an empty folder, so backups and set-aside files of the row before
    // cannot affect it.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteBytes(file_, c.main);
    if (c.backup == Backup::Good) WriteBytes(SaveBackupPath(file_), good);
    if (c.backup == Backup::Damaged) WriteBytes(SaveBackupPath(file_), truncated);

    const LoadResult loaded = LoadUserDataFile(file_);
    EXPECT_EQ(loaded.source, c.source);
    EXPECT_EQ(loaded.data, c.source == LoadResult::Source::Backup ? std::optional(Record(7)) : std::nullopt);
    EXPECT_NE(loaded.log.find("cannot be read"), std::string::npos) << loaded.log;
    EXPECT_NE(loaded.log.find(c.log), std::string::npos) << loaded.log;
    // The log must stay on a single line, even when it reports both the damage and the recovery.
    EXPECT_EQ(loaded.log.find('\n'), std::string::npos);
    ASSERT_EQ(loaded.setAside.size(), c.setAside);
    // Set aside, never lost: the first is the main file, byte for byte.
    EXPECT_EQ(ReadBytes(loaded.setAside[0]), c.main);
    EXPECT_TRUE(loaded.setAside[0].filename().string().starts_with("userData.dat.damaged-"));
    // Even after a recovery the main path stays empty. The restored record exists in memory until
    // the next save writes it out.
    EXPECT_FALSE(fs::exists(file_));
    if (c.setAside == 2) {
      EXPECT_EQ(ReadBytes(loaded.setAside[1]), truncated);
    }
  }
}

// Two damaged files set aside one after the other must get different names, or the second would
// replace the first.
TEST_F(SaveFileTest, DamagedFilesAreNeverOverwritten) {
  WriteBytes(file_, kGarbage);
  LoadUserDataFile(file_);
  const std::vector<uint8_t> second = {1, 2, 3};
  WriteBytes(file_, second);
  LoadUserDataFile(file_);
  const std::vector<fs::path> damaged = Damaged();
  ASSERT_EQ(damaged.size(), 2u);
  const std::vector<uint8_t> first = ReadBytes(damaged[0]), other = ReadBytes(damaged[1]);
  // The names need not sort in the order the files were damaged, so either pairing is accepted as
  // long as both contents survive.
  EXPECT_TRUE((first == kGarbage && other == second) || (first == second && other == kGarbage));
}

// Before the damage, record 2 is the main file and record 1 the backup. Saving record 3 must check
// the main file first: copying the garbage over the backup would destroy the last readable save.
// Record 1 therefore stays as the backup and the garbage is set aside.
TEST_F(SaveFileTest, SavingOverADamagedFileSetsItAsideAndKeepsTheGoodBackup) {
  ASSERT_TRUE(SaveUserDataFile(file_, Record(1)).ok);
  ASSERT_TRUE(SaveUserDataFile(file_, Record(2)).ok);
  WriteBytes(file_, kGarbage);

  const SaveResult saved = SaveUserDataFile(file_, Record(3));
  ASSERT_TRUE(saved.ok) << saved.error;
  EXPECT_NE(saved.note.find("set aside"), std::string::npos) << saved.note;
  EXPECT_EQ(DecodeFile(file_), Record(3));
  EXPECT_EQ(DecodeFile(SaveBackupPath(file_)), Record(1));
  ASSERT_EQ(Damaged().size(), 1u);
  EXPECT_EQ(ReadBytes(Damaged()[0]), kGarbage);
}

TEST_F(SaveFileTest, ReportsFailureAndLeavesWhatIsThereAlone) {
  // A save does not create missing parent folders; it fails with an error.
  const SaveResult noFolder = SaveUserDataFile(dir_ / "missing" / "userData.dat", Record(1));
  EXPECT_FALSE(noFolder.ok);
  EXPECT_NE(noFolder.error.find("cannot create"), std::string::npos) << noFolder.error;

  // A folder at the save path is neither replaced nor set aside. The save refuses it without
  // leaving a temporary file, and loading gives no data and leaves it where it is.
  fs::create_directory(file_);  // something that is not a save file sits where the save goes
  const SaveResult overFolder = SaveUserDataFile(file_, Record(1));
  EXPECT_FALSE(overFolder.ok);
  EXPECT_NE(overFolder.error.find("not a regular file"), std::string::npos) << overFolder.error;
  EXPECT_TRUE(fs::is_directory(file_));
  EXPECT_FALSE(fs::exists(SaveTempPath(file_)));
  EXPECT_FALSE(LoadUserDataFile(file_).data.has_value());
  EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(SaveFileTest, ALeftoverTemporaryFileIsReplaced) {
  WriteBytes(SaveTempPath(file_), kGarbage);  // from a save cut short before its rename
  // The leftover must be neither an obstacle nor mixed into the new save, so the record has to
  // load back whole.
  ASSERT_TRUE(SaveUserDataFile(file_, Record(5)).ok);
  EXPECT_EQ(LoadUserDataFile(file_).data, Record(5));
  EXPECT_FALSE(fs::exists(SaveTempPath(file_)));
}

// ---------------------------------------------------------------------------
// save dump / save write

struct CommandRun {
  // The exit code: 0 for success, 1 when a file or the input is at fault, 2 when the command line
  // is wrong.
  int code;
  std::string out, err;
};

// Runs the command inside the test process with string streams. The input text takes the place of
// standard input, from which the write command reads its JSON.
CommandRun RunSave(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = RunSaveCommand(args, in, out, err);
  return {code, out.str(), err.str()};
}

TEST_F(SaveFileTest, DumpPrintsEachFixtureAsTheJsonBesideIt) {
  for (const char* name : kFixtureNames) {
    // The leading "save" is optional: this call passes it and the pretty one below leaves it out.
    const CommandRun r = RunSave({"save", "dump", (kFixtures / (std::string(name) + ".dat")).string()});
    EXPECT_EQ(r.code, 0) << name << r.err;
    EXPECT_EQ(r.out, ReadText(kFixtures / (std::string(name) + ".json"))) << name;
  }
  const CommandRun pretty = RunSave({"dump", "--pretty", (kFixtures / "progress.dat").string()});
  EXPECT_EQ(pretty.code, 0);
  EXPECT_GT(std::count(pretty.out.begin(), pretty.out.end(), '\n'), 10);
  // The layout differs from the fixture, so the parsed records are compared here and not the text.
  EXPECT_EQ(ParseUserDataJson(pretty.out), ParseUserDataJson(ReadText(kFixtures / "progress.json")));
}

// The round trip goes from JSON to a save and back to the identical text, so key order and
// formatting matter as well as the values.
TEST_F(SaveFileTest, WriteMakesASaveThatDumpsBackToTheSameJson) {
  for (const char* name : kFixtureNames) {
    const std::string json = ReadText(kFixtures / (std::string(name) + ".json"));
    const CommandRun written = RunSave({"write", file_.string()}, json);
    ASSERT_EQ(written.code, 0) << name << written.err;
    EXPECT_EQ(DecodeFile(file_), ParseUserDataJson(json)) << name;
    EXPECT_EQ(RunSave({"dump", file_.string()}).out, json) << name;
  }
  // All fixtures are written to the same path, so each one after the first finds a readable save
  // there and turns it into the backup.
  EXPECT_TRUE(fs::exists(SaveBackupPath(file_)));  // written as the game saves
}

TEST_F(SaveFileTest, CommandErrorsNameTheProblem) {
  WriteBytes(dir_ / "garbage.dat", kGarbage);
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int code;
    const char* err;
  };
  // Rows with code 2 fail before any file is opened. Those with code 1 get as far as reading or
  // writing, and their message names the file, the JSON key or the step that failed.
  const Case cases[] = {
      {{}, "", 2, "missing command"},
      {{"dump"}, "", 2, "save dump takes one FILE"},
      {{"write"}, "", 2, "save write takes one FILE"},
      {{"load", "x"}, "", 2, "unknown command \"load\""},
      {{"dump", (dir_ / "none.dat").string()}, "", 1, "none.dat"},
      {{"dump", (dir_ / "garbage.dat").string()}, "", 1, "is not a readable save file"},
      {{"write", file_.string()}, "nope", 1, "not valid JSON"},
      {{"write", file_.string()}, R"({"credits":"many"})", 1, "\"credits\""},
      {{"write", (dir_ / "missing" / "userData.dat").string()}, "{}", 1, "cannot create"},
  };
  for (const Case& c : cases) {
    const CommandRun r = RunSave(c.args, c.input);
    EXPECT_EQ(r.code, c.code) << c.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << "got: " << r.err;
    // Errors go to the error stream alone, so output piped elsewhere never contains a partial
    // result.
    EXPECT_TRUE(r.out.empty());
  }
  // Two rows write to this path with unusable input. The JSON has to be checked before anything is
  // created, so no file may appear.
  EXPECT_FALSE(fs::exists(file_));
}

}  // namespace
}  // namespace marrowlark
