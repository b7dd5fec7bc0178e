/*
 * Runs the whole game without a window for a test and lets the test act and look as a player
 * would. The constructor builds the app on a headless platform with a data folder of its own, and
 * scenes are only registered there; nothing is loaded until Load. Actions and lookups then go
 * through the driver, which finds objects by reference or by shown text. Taps that fail are
 * reported as test failures and return false, while Get throws.
 */
#include "support/scenario.h"

#include <atomic>
#include <random>
#include <stdexcept>
#include <unistd.h>

#include "engine/anim/animator.h"
#include "engine/sdl/sdl_renderer.h"

namespace fs = std::filesystem;

namespace marrowlark::testing {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The process id separates test programs running side by side, and the counter separates folders
  // within one program.
  path_ = fs::temp_directory_path() /
          ("marrowlark-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error code remove_all does not throw on a file error, which would end the program from
  // a destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path SourceDir() { return MARROWLARK_SOURCE_DIR; }
fs::path FixturesDir() { return MARROWLARK_TEST_FIXTURES; }
fs::path AssetsDir() { return SourceDir() / "assets"; }

Scenario::Scenario() : Scenario(Setup{}) {}

Scenario::Scenario(Setup setup) {
  engine::InitSdlLibraries();
  auto platform = std::make_unique<engine::HeadlessPlatform>();
  // Kept before ownership moves to the app, so it is valid only as long as app_.
  platform_ = platform.get();
  engine::Resources resources(AssetsDir(), data_.path());
  fs::path content = setup.content.empty() ? FixturesDir() / "content" : setup.content;
  resources.SetResourcesDir(content);
  app_ = std::make_unique<engine::App>(std::move(platform), std::move(resources), setup.seed);
  driver_ = std::make_unique<engine::Driver>(*app_);
  if (setup.registerScenes) setup.registerScenes(*app_);
}

Scenario::~Scenario() {
  // The driver refers to the app, so it goes first. The data folder is a member and outlives both.
  driver_.reset();
  app_.reset();
}

void Scenario::Load(const std::string& scene) { app_->LoadScene(scene); }

bool Scenario::Tap(const std::string& ref) {
  engine::Object* o = driver_->Resolve(ref);
  if (!o) {
    ADD_FAILURE() << "no object \"" << ref << "\"";
    return false;
  }
  std::string why;
  bool ok = driver_->Tap(*o, &why);
  if (!ok) ADD_FAILURE() << why;
  return ok;
}

bool Scenario::TapText(const std::string& text) {
  engine::Object* o = driver_->FindByText(text);
  if (!o) {
    ADD_FAILURE() << "nothing tappable shows \"" << text << "\"";
    return false;
  }
  std::string why;
  bool ok = driver_->Tap(*o, &why);
  if (!ok) ADD_FAILURE() << why;
  return ok;
}

void Scenario::Drag(const std::string& path, float dx, float dy) { driver_->Drag(Get(path), dx, dy); }

engine::Object* Scenario::Find(const std::string& path) const { return driver_->Resolve(path); }

engine::Object& Scenario::Get(const std::string& path) const {
  engine::Object* o = Find(path);
  if (!o) throw std::runtime_error("no object \"" + path + "\"");
  return *o;
}

bool Scenario::Active(const std::string& path) const {
  engine::Object* o = Find(path);
  // A missing object counts as inactive here, whereas the queries below throw through Get.
  return o && o->activeInHierarchy();
}

std::string Scenario::TextOf(const std::string& path) const { return engine::VisibleText(Get(path)); }

std::string Scenario::StateOf(const std::string& path) const {
  auto* a = Get(path).GetComponent<engine::Animator>();
  return a ? a->CurrentState() : "";
}

bool Scenario::Interactable(const std::string& path) const {
  auto* b = Get(path).GetComponent<engine::Button>();
  return b && b->IsInteractable();
}

}  // namespace marrowlark::testing
