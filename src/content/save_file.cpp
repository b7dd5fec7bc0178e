/*
 * Saves and loads the player's record so that a crash or a damaged file costs as little as
 * possible. A save is encoded in memory, written to a temporary file, and only then is the old
 * file examined: a readable one becomes the backup, an unreadable one gets a new name. The final
 * rename puts the new file in place. Loading tries the save and then the backup, collecting what
 * happened in one log line. The order of these steps carries the guarantees, so keep it when
 * changing either path.
 */
#include "src/content/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include "src/content/nrbf.h"

namespace marrowlark {
namespace {

namespace fs = std::filesystem;

// A save holds a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMaxFileSize = 64u << 20;

std::string Quoted(const fs::path& p) {
  std::string s = "\"";
  s += p.string();
  s += '"';
  return s;
}

std::string LastError() { return std::strerror(errno); }

// Appends to the last path component without a separator, so "userData.dat" gives
// "userData.dat.tmp" in the same folder. Staying in one folder matters because a rename cannot
// cross file systems.
fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

// Creates or truncates `file`, writes `bytes` and flushes them to the disk.
bool WriteFileDurably(const fs::path& file, const std::vector<uint8_t>& bytes, std::string& error) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + Quoted(file) + ": " + LastError();
    return false;
  }
  std::size_t done = 0;
  // One write may accept only part of the data, so `done` advances by what was taken. An
  // interrupted call is repeated, and a result of 0 counts as failure so that the loop cannot spin
  // forever. Empty data skips the loop.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "cannot write " + Quoted(file) + ": " + (n < 0 ? LastError() : "no progress");
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // Without this flush a later rename could survive a power loss while the data under the new name
  // did not.
  if (::fsync(fd) != 0) {
    error = "cannot flush " + Quoted(file) + " to the disk: " + LastError();
    ::close(fd);
    return false;
  }
  // Some file systems report a delayed write error only on close, so success is not declared
  // before it.
  if (::close(fd) != 0) {
    error = "cannot close " + Quoted(file) + ": " + LastError();
    return false;
  }
  return true;
}

// Makes the renames in the folder durable; best effort, as not every file
// system can sync a folder.
void SyncFolder(const fs::path& file) {
  // A bare file name has no parent path; its folder is then the current one.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Rename(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    error = "cannot rename " + Quoted(from) + " to " + Quoted(to) + ": " + ec.message();
    return false;
  }
  return true;
}

// Looks at the name itself without following a symbolic link, so a dangling link counts as
// existing and its name as taken.
bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// Follows symbolic links, unlike Exists, so a link to a regular file passes and a dangling one
// does not.
bool IsRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(fs::status(p, ec));
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
  return text;
}

// Renames a damaged file to "<name>.damaged-<time>", with "-2", "-3", … when
// that name is taken, so that no earlier damaged file is ever replaced.
std::optional<fs::path> SetAside(const fs::path& file, std::string& error) {
  // The stamp counts whole seconds, so two files set aside within the same second start from the
  // same name here.
  const fs::path base = WithSuffix(WithSuffix(file, ".damaged-"), UtcStamp());
  fs::path target = base;
  for (int n = 2; Exists(target); ++n) target = WithSuffix(WithSuffix(base, "-"), std::to_string(n));
  if (!Rename(file, target, error)) return std::nullopt;
  return target;
}

// Makes `backup` the file now at `saveFile`: a second link to it when the file
// system has them, else a copy of `bytes`. Either way through a temporary name,
// so an existing backup is replaced only by a complete one.
bool KeepBackup(const fs::path& saveFile, const fs::path& backup, const std::vector<uint8_t>& bytes,
                std::string& error) {
  const fs::path temp = WithSuffix(backup, ".tmp");
  std::error_code ignored;
  // A leftover under this name would make link() fail, and the fallback would then open it with
  // O_TRUNC. If the leftover were itself a link to the save, that would empty the save.
  fs::remove(temp, ignored);
  // After a successful link both names share one file. The caller's later rename replaces only the
  // save's name, so the old content lives on under the backup's name without being copied.
  if (::link(saveFile.c_str(), temp.c_str()) != 0 && !WriteFileDurably(temp, bytes, error)) {
    fs::remove(temp, ignored);
    return false;
  }
  if (!Rename(temp, backup, error)) {
    fs::remove(temp, ignored);
    return false;
  }
  return true;
}

// Reads and decodes a save; `problem` says why it could not be.
std::optional<UserData> ReadSave(const fs::path& file, std::string& problem, std::vector<uint8_t>* raw = nullptr) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(file, bytes, problem)) return std::nullopt;
  DecodeResult decoded = DecodeUserData(bytes);
  if (!decoded) {
    problem = decoded.error;
    return std::nullopt;
  }
  // Handed over only after a successful decode, so the caller's backup copy holds exactly the
  // bytes that were checked.
  if (raw != nullptr) *raw = std::move(bytes);
  return std::move(decoded.userData);
}

}  // namespace

fs::path SaveTempPath(const fs::path& saveFile) { return WithSuffix(saveFile, ".tmp"); }
fs::path SaveBackupPath(const fs::path& saveFile) { return WithSuffix(saveFile, ".bak"); }

bool ReadFileBytes(const fs::path& file, std::vector<uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec) {
    error = "cannot read " + Quoted(file) + ": " + ec.message();
    return false;
  }
  // Checked before reading, so a huge file is never loaded into memory. The limit is 67108864
  // bytes, and a file of exactly that size still passes.
  if (size > kMaxFileSize) {
    error = Quoted(file) + " is " + std::to_string(size) + " bytes long, too large for a save file";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + Quoted(file) + ": " + LastError();
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot read " + Quoted(file);
    return false;
  }
  return true;
}

SaveResult SaveUserDataFile(const fs::path& saveFile, const UserData& data) {
  SaveResult result;
  std::vector<uint8_t> bytes;
  try {
    // Encoding comes before any disk access, so a record that cannot be encoded leaves the folder
    // as it was.
    bytes = EncodeUserData(data);
  } catch (const std::exception& e) {
    result.error = std::string("cannot encode the save record: ") + e.what();
    return result;
  }

  const fs::path temp = SaveTempPath(saveFile);
  std::error_code ignored;
  // The new data is complete on disk before the old save or its backup is touched; a failure here
  // costs only the temporary file.
  if (!WriteFileDurably(temp, bytes, result.error)) {
    fs::remove(temp, ignored);
    return result;
  }

  // A folder or a dangling link must stop here, or the steps below would treat it as a damaged
  // save and rename it.
  if (Exists(saveFile) && !IsRegularFile(saveFile)) {
    fs::remove(temp, ignored);
    result.error = Quoted(saveFile) + " is not a regular file; it was left as it is";
    return result;
  }
  if (Exists(saveFile)) {
    std::string problem;
    std::vector<uint8_t> old;
    // The old file has to decode before it may become the backup; otherwise a damaged save would
    // replace the last good copy.
    if (ReadSave(saveFile, problem, &old)) {
      std::string backupError;
      // Losing the backup refresh does not stop the save: the reason goes into the note and the
      // new data is still put in place.
      if (!KeepBackup(saveFile, SaveBackupPath(saveFile), old, backupError)) {
        result.note = "saved without refreshing the backup: " + backupError;
      }
    } else {
      // The file being replaced is not a good save: keep it, but not as the backup.
      std::string asideError;
      const std::optional<fs::path> aside = SetAside(saveFile, asideError);
      // Going on would let the final rename overwrite the unreadable file, so the save is given up
      // instead.
      if (!aside) {
        fs::remove(temp, ignored);
        result.error = Quoted(saveFile) + " cannot be read (" + problem + ") and cannot be set aside (" +
                       asideError + "); it was left as it is";
        return result;
      }
      result.note = "the previous file could not be read (" + problem + "); set aside as " + Quoted(*aside);
    }
  }

  if (!Rename(temp, saveFile, result.error)) {
    fs::remove(temp, ignored);
    return result;
  }
  // Comes after the rename because it is the folder entry that has to reach the disk; its outcome
  // does not affect the result.
  SyncFolder(saveFile);
  result.ok = true;
  return result;
}

LoadResult LoadUserDataFile(const fs::path& saveFile) {
  LoadResult result;
  if (!Exists(saveFile)) {
    result.log = "no save file at " + Quoted(saveFile) + "; starting from the defaults";
    return result;
  }

  if (!IsRegularFile(saveFile)) {
    result.log = Quoted(saveFile) + " is not a regular file; left as it is; starting from the defaults";
    return result;
  }
  std::string problem;
  // The condition tests whether the optional holds a record, not anything inside it, so a record
  // with every member absent still counts as loaded.
  if ((result.data = ReadSave(saveFile, problem))) {
    result.source = LoadResult::Source::File;
    result.log = "loaded " + Quoted(saveFile);
    return result;
  }

  std::string log = Quoted(saveFile) + " cannot be read (" + problem + ")";
  // Shared by the save and the backup. A failure is only added to the log, so loading continues
  // even when the damaged file could not be renamed.
  auto setAside = [&](const fs::path& file) {
    std::string error;
    if (std::optional<fs::path> aside = SetAside(file, error)) {
      log += "; set aside as " + Quoted(aside->filename());
      result.setAside.push_back(*aside);
    } else {
      log += "; could not set it aside (" + error + ")";
    }
  };
  setAside(saveFile);

  const fs::path backup = SaveBackupPath(saveFile);
  if (!Exists(backup)) {
    log += "; no backup; starting from the defaults";
  } else if ((result.data = ReadSave(backup, problem))) {
    result.source = LoadResult::Source::Backup;
    log += "; restored from the backup " + Quoted(backup.filename());
  } else {
    log += "; the backup cannot be read either (" + problem + ")";
    setAside(backup);
    log += "; starting from the defaults";
  }
  result.log = std::move(log);
  return result;
}

}  // namespace marrowlark
