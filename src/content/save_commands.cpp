/*
 * Runs the two save subcommands: arguments are checked first, then one helper turns a file into
 * JSON on `out` and the other turns JSON from `in` into a file. Both helpers report through `err`
 * and return the exit status directly, so `out` carries nothing but the JSON and can be piped.
 */
#include "src/content/save_commands.h"

#include <istream>
#include <iterator>
#include <ostream>

#include "src/content/nrbf.h"
#include "src/content/save_file.h"
#include "src/content/user_data_json.h"

namespace marrowlark {
namespace {

constexpr const char* kUsage =
    "usage: marrowlark save dump FILE [--pretty]   print a save file as JSON\n"
    "       marrowlark save write FILE             write a save file from JSON on standard input\n";

int Usage(std::ostream& err, const std::string& problem) {
  err << "save: " << problem << "\n" << kUsage;
  return 2;
}

int Dump(const std::string& file, bool pretty, std::ostream& out, std::ostream& err) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadFileBytes(file, bytes, error)) {
    err << "save dump: " << error << "\n";
    return 1;
  }
  const DecodeResult decoded = DecodeUserData(bytes);
  if (!decoded) {
    err << "save dump: \"" << file << "\" is not a readable save file: " << decoded.error << "\n";
    return 1;
  }
  // Reached only after a successful decode, so a failed dump prints nothing to `out`.
  out << FormatUserDataJson(*decoded.userData, pretty) << "\n";
  return 0;
}

int Write(const std::string& file, std::istream& in, std::ostream& err) {
  // Takes the whole input up to its end before parsing; the file is not touched until the text has
  // proved to be a valid record.
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    err << "save write: cannot read standard input\n";
    return 1;
  }
  UserData data;
  try {
    data = ParseUserDataJson(text);
  } catch (const UserDataJsonError& e) {
    err << "save write: standard input is not a save record: " << e.what() << "\n";
    return 1;
  }
  const SaveResult saved = SaveUserDataFile(file, data);
  if (!saved) {
    err << "save write: " << saved.error << "\n";
    return 1;
  }
  // A note accompanies a successful save, for example when the backup was not refreshed, so the
  // status stays 0.
  if (!saved.note.empty()) err << "save write: " << saved.note << "\n";
  return 0;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& argsIn, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  std::vector<std::string> args = argsIn;
  if (!args.empty() && args.front() == "save") args.erase(args.begin());
  if (args.empty()) return Usage(err, "missing command");

  const std::string& command = args[0];
  if (command == "dump") {
    bool pretty = false;
    std::vector<std::string> files;
    // The flag may stand before or after the file name, and repeating it changes nothing. Any
    // other word counts as a file, so a misspelt flag next to a file name makes two files and ends
    // in the usage error.
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--pretty") {
        pretty = true;
      } else {
        files.push_back(args[i]);
      }
    }
    if (files.size() != 1) return Usage(err, "save dump takes one FILE");
    return Dump(files[0], pretty, out, err);
  }
  if (command == "write") {
    // Two words are the command itself and its FILE; no flags are accepted here.
    if (args.size() != 2) return Usage(err, "save write takes one FILE");
    return Write(args[1], in, err);
  }
  return Usage(err, "unknown command \"" + command + "\"");
}

}  // namespace marrowlark
