/*
 * Turns the argument words into an Options value in one pass from left to right. A switch either
 * sets a flag or takes the next word through a shared helper that also moves the loop index. The
 * first word that does not begin with two dashes starts a sub-command, and all words from there on
 * are stored for it uninterpreted. Parsing stops at the first mistake and returns nothing, with
 * the reason in the error string.
 */
#include "app/options.h"

#include <cstdlib>

namespace marrowlark {

const char* kUsage =
    "usage: marrowlark [--data-dir DIR] [--content DIR] [--window WxH] [--seed N]\n"
    "                  [--headless] [--screenshot FILE [--after SECONDS]]\n"
    "                  [--drive | --script FILE] [--no-adverts]\n"
    "       marrowlark save dump FILE\n"
    "       marrowlark save write FILE < record.json\n"
    "       marrowlark content check [DIR]\n";

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  // Takes the index by reference and steps it onto the value, so the loop does not read that word
  // again as a switch. The value is not inspected: in "--content --drive", "--drive" becomes the
  // folder name.
  auto value = [&](size_t& i) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      error = args[i] + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Global switches must therefore come before the sub-command: "--seed 5 save dump F" sets the
    // seed, while "save dump F --seed 5" yields a command of five words.
    if (!o.command.empty() || (a.rfind("--", 0) != 0)) {
      o.command.push_back(a);
      continue;
    }
    if (a == "--data-dir") {
      auto v = value(i);
      if (!v) return std::nullopt;
      o.dataDir = *v;
    } else if (a == "--content") {
      auto v = value(i);
      if (!v) return std::nullopt;
      o.contentDir = *v;
    } else if (a == "--assets") {
      auto v = value(i);
      if (!v) return std::nullopt;
      o.assetsDir = *v;
    } else if (a == "--window") {
      auto v = value(i);
      if (!v) return std::nullopt;
      int w = 0, h = 0;
      // Both numbers must be read and lie between 100 and 10000, so "540" alone or "50x960" is
      // refused.
      if (std::sscanf(v->c_str(), "%dx%d", &w, &h) != 2 || w < 100 || h < 100 || w > 10000 || h > 10000) {
        error = "--window takes WIDTHxHEIGHT, for example 540x960";
        return std::nullopt;
      }
      o.windowW = w;
      o.windowH = h;
    } else if (a == "--seed") {
      auto v = value(i);
      if (!v) return std::nullopt;
      char* end = nullptr;
      unsigned long long s = std::strtoull(v->c_str(), &end, 10);
      // The first test catches text with no digits at all, the second catches leftovers such as
      // the "x" in "12x".
      if (end == v->c_str() || *end) {
        error = "--seed takes a whole number";
        return std::nullopt;
      }
      o.seed = uint64_t(s);
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--screenshot") {
      auto v = value(i);
      if (!v) return std::nullopt;
      o.screenshot = *v;
      // A screenshot is taken on the headless path only, so asking for one selects that mode, as
      // --drive and --script do.
      o.headless = true;
    } else if (a == "--after") {
      auto v = value(i);
      if (!v) return std::nullopt;
      char* end = nullptr;
      o.after = std::strtof(v->c_str(), &end);
      if (end == v->c_str() || *end || o.after < 0 || o.after > 3600) {
        error = "--after takes a number of seconds";
        return std::nullopt;
      }
    } else if (a == "--drive") {
      o.drive = true;
      o.headless = true;
    } else if (a == "--script") {
      auto v = value(i);
      if (!v) return std::nullopt;
      o.script = *v;
      o.headless = true;
    } else if (a == "--scene") {
      auto v = value(i);
      if (!v) return std::nullopt;
      o.scene = *v;
    } else if (a == "--no-adverts") {
      o.failAdverts = true;
    } else if (a == "--help" || a == "-h") {
      // The empty message is what tells the caller that this is a request for help and not a
      // mistake.
      error = "";
      return std::nullopt;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace marrowlark
