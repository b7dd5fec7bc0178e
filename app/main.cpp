// marrowlark: plays the game in a window, headless, scripted, or runs one of
// its tools (save file and content checks).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "engine/app.h"
#include "engine/driver.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/sdl_renderer.h"
#include "src/content/content_check.h"
#include "src/content/save_commands.h"
#include "src/game/fixed_round_launcher.h"
#include "src/scenes/scenes.h"
#include "src/services/game_config.h"

namespace fs = std::filesystem;

namespace {

// Picks the asset folder by precedence: the --assets option, then the MARROWLARK_ASSETS variable,
// then a folder near the executable, then the path built into the program. The first two are
// returned without checking that they exist, so a wrong value shows up later, when something is
// loaded.
fs::path FindAssets(const marrowlark::Options& o, const char* argv0) {
  if (!o.assetsDir.empty()) return o.assetsDir;
  if (const char* env = std::getenv("MARROWLARK_ASSETS")) return env;
  std::error_code ec;
  // canonical() resolves symbolic links, so a linked executable still finds the assets beside its
  // real location. The error_code form reports a path that cannot be resolved through ec instead
  // of throwing, and the search then falls through to the built-in path.
  fs::path exe = fs::canonical(fs::path(argv0), ec);
  if (!ec)
    for (fs::path p : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets",
                       exe.parent_path().parent_path().parent_path() / "assets"})
      if (fs::exists(p / "resources")) return p;
  return MARROWLARK_ASSETS_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto opts = marrowlark::ParseOptions(args, error);
  // No options with an empty error means that help was asked for: only the usage text is printed
  // and the exit code is 0. A real mistake prints its message first and exits with 2.
  if (!opts) {
    if (!error.empty()) std::cerr << "marrowlark: " << error << "\n";
    std::cerr << marrowlark::kUsage;
    return error.empty() ? 0 : 2;
  }
  const marrowlark::Options& o = *opts;
  fs::path assets = FindAssets(o, argv[0]);
  // Sub-commands return from here, before the data folder is created and the platform is set up,
  // so the tools leave neither behind.
  if (!o.command.empty()) {
    const std::string& cmd = o.command[0];
    if (cmd == "save") return marrowlark::RunSaveCommand(o.command, std::cin, std::cout, std::cerr);
    if (cmd == "content" && o.command.size() >= 2 && o.command[1] == "check" && o.command.size() <= 3) {
      fs::path dir = o.command.size() == 3 ? fs::path(o.command[2]) : assets / "resources";
      // Pictures sit beside the content folder (assets/resources and
      // assets/images), or inside it for self-contained test content.
      fs::path images = fs::exists(dir / "images") ? dir / "images" : dir.parent_path() / "images";
      return marrowlark::RunContentCheck(dir, images, std::cout);
    }
    std::cerr << "marrowlark: unknown command \"" << cmd << "\"\n" << marrowlark::kUsage;
    return 2;
  }
  if (o.failAdverts) marrowlark::AdConfig::ForceFailToLoad();
  fs::path data = o.dataDir.empty() ? fs::path(engine::DefaultDataDir("Marrowlark")) : fs::path(o.dataDir);
  if (data.empty()) data = fs::current_path();
  std::error_code ec;
  // A folder that already exists is not an error here; ec is set when the path cannot be made into
  // a folder.
  fs::create_directories(data, ec);
  if (ec) {
    std::cerr << "marrowlark: cannot create the data folder " << data << ": " << ec.message() << "\n";
    return 1;
  }
  engine::Resources resources(assets, data);
  if (!o.contentDir.empty()) resources.SetResourcesDir(o.contentDir);

  std::unique_ptr<engine::Platform> platform;
  if (o.headless) {
    // Kept under its concrete type until echoLog is set, because the base pointer it moves into is
    // declared as a plain Platform.
    auto hp = std::make_unique<engine::HeadlessPlatform>();
    hp->echoLog = true;
    platform = std::move(hp);
  } else {
    platform = std::make_unique<engine::SdlPlatform>();
  }
  engine::InitSdlLibraries();
  // The app takes over both the platform and the resources; the local variables are moved from and
  // must not be used after this.
  engine::App app(std::move(platform), std::move(resources), o.seed);
  std::string first = marrowlark::RegisterScenes(app);
  app.LoadScene(o.scene.empty() ? first : o.scene);

  engine::Driver driver(app);
  // The handler holds app by reference, which works because app is declared before driver and so
  // is destroyed after it.
  driver.AddCommand("play-level", [&app](const std::string& id) {
    return marrowlark::StartFixedRound(app, id) ? std::string("ok") : "error no fixed level \"" + id + "\"";
  });
  // Window mode ends here, so --after has no effect unless another switch makes the run headless.
  if (!o.headless) {
    return engine::RunWindow(app, {o.windowW, o.windowH});
  }
  int rc = 0;
  // With both --drive and --script given, --drive wins and the script file is not opened.
  if (o.drive) {
    rc = driver.Run(std::cin, std::cout, std::cerr, engine::Driver::RunMode::Drive);
  } else if (!o.script.empty()) {
    std::ifstream in(o.script);
    if (!in) {
      std::cerr << "marrowlark: cannot read " << o.script << "\n";
      return 1;
    }
    rc = driver.Run(in, std::cout, std::cerr, engine::Driver::RunMode::Script);
  }
  // The picture is taken after a successful drive or script run, and --after then counts from
  // where that run stopped. A failed run keeps its own exit code and writes no picture.
  if (rc == 0 && !o.screenshot.empty()) {
    driver.Advance(o.after);
    if (!engine::SaveScreenshot(app, o.screenshot)) {
      std::cerr << "marrowlark: cannot write " << o.screenshot << "\n";
      rc = 1;
    }
  } else if (rc == 0 && !o.drive && o.script.empty()) {
    // Plain --headless: run the simulated clock until the game quits or the
    // time given by --after has passed.
    float limit = o.after > 0 ? o.after : 3600;
    for (float t = 0; t < limit && !app.quitRequested(); t += engine::Driver::kFrame) driver.Frame();
  }
  return rc;
}
