#pragma once

// The save file on disk: "userData.dat" in the player's data folder.
//
// A save is never half-written: the record goes to "userData.dat.tmp" in the
// same folder, is flushed to the disk, and is then renamed over the old file;
// the old file, when it was a good save, stays behind as "userData.dat.bak".
// A file that cannot be read is never deleted or overwritten: it is renamed
// to "userData.dat.damaged-<time>" and loading falls back to the backup.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "src/content/user_data.h"

namespace marrowlark {

struct SaveResult {
  bool ok = false;
  std::string error;  // why the save failed; the old file is then untouched
  std::string note;   // something worth logging on success (e.g. no backup could be kept)
  explicit operator bool() const { return ok; }
};

struct LoadResult {
  enum class Source { None, File, Backup };

  std::optional<UserData> data;  // none: keep the defaults
  Source source = Source::None;
  std::vector<std::filesystem::path> setAside;  // damaged files renamed out of the way
  std::string log;                              // one line saying what happened
};

std::filesystem::path SaveTempPath(const std::filesystem::path& saveFile);    // "….tmp"
std::filesystem::path SaveBackupPath(const std::filesystem::path& saveFile);  // "….bak"

// Writes `data` to `saveFile` atomically, keeping the previous good file as
// the backup and setting a damaged one aside.
SaveResult SaveUserDataFile(const std::filesystem::path& saveFile, const UserData& data);

// Reads `saveFile`: a missing file gives no data and no error; a damaged one is
// set aside and the backup is read instead (set aside too when damaged).
LoadResult LoadUserDataFile(const std::filesystem::path& saveFile);

// The whole file; false with a reason in `error` when it cannot be read.
bool ReadFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes, std::string& error);

}  // namespace marrowlark
