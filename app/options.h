// Command-line options of the `marrowlark` executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marrowlark {

struct Options {
  std::string dataDir;      // --data-dir
  std::string contentDir;   // --content
  std::string assetsDir;    // --assets (developer switch)
  int windowW = 540, windowH = 960;
  bool headless = false;
  std::optional<uint64_t> seed;
  std::string screenshot;   // --screenshot FILE
  float after = 0;          // --after SECONDS
  bool drive = false;       // --drive
  std::string script;       // --script FILE
  std::string scene;        // --scene NAME (developer switch)
  bool failAdverts = false; // --no-adverts
  std::vector<std::string> command;  // sub-command words: "save dump FILE", "content check DIR"
};

// Parses argv; on an error returns none and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* kUsage;

}  // namespace marrowlark
