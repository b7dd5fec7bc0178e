// The game's configuration from "config.json" in the asset folder: the
// advertising service's identifiers and the external links. Missing values
// take the defaults below.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace marrowlark {

struct AdConfig {
  std::string applicationId = "marrowlark-house~app";
  std::string shopRewardedAdUnitId = "marrowlark-house/shop-rewarded";
  std::string testDeviceId = "MARROWLARK-DESKTOP";
  // Every advert fails to load (the setting, or the command-line switch).
  bool failToLoad = false;

  // The command-line switch: from now on adverts fail to load.
  static void ForceFailToLoad(bool force = true);
  static bool failToLoadForced();
  // The setting or the switch.
  bool ShouldFailToLoad() const { return failToLoad || failToLoadForced(); }
};

struct LinksConfig {
  std::string storePage = "https://play.google.com/store/apps/details?id=game.marrowlark";
  std::string publisherSearch = "https://play.google.com/store/search?q=pub:Marrowlark%20Games";
  std::string feedbackMail = "mailto:feedback@marrowlark.game?subject=Feedback:%20Marrowlark";
};

struct GameConfig {
  AdConfig ads;
  LinksConfig links;

  // The configuration of the running app's asset folder, read once (again
  // only when the asset folder changes). Defaults when there is no app.
  static const GameConfig& Get();
  // A configuration from JSON text; values absent or of the wrong kind keep
  // their defaults, and text that does not parse gives the defaults.
  static GameConfig Parse(std::string_view json);
  // From a file; the defaults when it cannot be read.
  static GameConfig Load(const std::filesystem::path& file);
};

}  // namespace marrowlark
