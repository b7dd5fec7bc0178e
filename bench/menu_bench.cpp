// Start-up of the menu (services, content, save file, the scene and its
// first drawn frame) and one frame of the busiest game screen: a typed
// answer with a keyboard of 32 keys. Headless; drawing is the draw list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/app.h"
#include "engine/render.h"
#include "src/content/game_data_manager.h"
#include "src/content/question.h"
#include "src/game/game_controller.h"
#include "src/presenters/answer_keyboard_controller.h"
#include "src/scenes/scenes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = MARROWLARK_SOURCE_DIR;

// A private data folder holding a player's save with some progress.
struct DataDir {
  fs::path path;
  DataDir() {
    path = fs::temp_directory_path() / ("marrowlark-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    fs::copy_file(kSource / "tests/fixtures/userdata/progress.dat", path / marrowlark::kUserDataFileName,
                  fs::copy_options::overwrite_existing);
  }
  ~DataDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

std::unique_ptr<engine::App> NewApp(const fs::path& data) {
  auto app = std::make_unique<engine::App>(std::make_unique<engine::HeadlessPlatform>(),
                                           engine::Resources(kSource / "assets", data), 1);
  marrowlark::RegisterScenes(*app);
  return app;
}

void Advance(engine::App& app, float seconds) {
  for (int i = 0; i < int(seconds * 60); ++i) app.Tick(1.0f / 60);
}

// From nothing to the first drawn frame of the menu: the services wake, the
// category tree and question lists load, the save is read and written back,
// the scene is built and one frame is drawn.
void BM_MenuStartUpToFirstFrame(benchmark::State& state) {
  DataDir data;
  for (auto _ : state) {
    auto app = NewApp(data.path);
    app->LoadScene("MenuScene");
    app->Tick(1.0f / 60);
    auto list = engine::BuildDrawList(*app);
    benchmark::DoNotOptimize(list.data());
    state.PauseTiming();
    app.reset();  // the services go with their app
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MenuStartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// One frame (update and draw list) of the game screen showing a typed
// question whose answer fills 27 slots, so the keyboard holds 32 keys.
void BM_AnswerKeyboardFrame(benchmark::State& state) {
  DataDir data;
  auto app = NewApp(data.path);
  app->LoadScene("MenuScene");
  app->Tick(1.0f / 60);
  auto* store = marrowlark::GameDataManager::Instance;
  store->LoadTriviaQuestions();
  const marrowlark::Category* level = store->GetCategory("guessing.level1");
  store->setProperty("game_state", std::string("game"));
  store->setProperty("game_mode", marrowlark::GameMode::FIXED_ROUND);
  store->setProperty("game_category", level);
  store->setProperty("game_result", marrowlark::kNone);
  app->LoadScene("GameScene");
  app->Tick(1.0f / 60);
  Advance(*app, 1.5f);

  marrowlark::Question typed;
  for (const marrowlark::Question& q : store->questions)
    if (q.type == "text" && q.answerType == "guess") {
      typed = q;
      break;
    }
  typed.answer.properties.set("correctAnswer", std::string("WHITNEY HOUSTON AND THE BEE GEES"));
  auto* game = app->FindObjectOfType<marrowlark::GameController>();
  if (!game) {
    state.SkipWithError("no game screen");
    return;
  }
  game->ShowQuestion(typed);
  Advance(*app, 1.0f);
  auto* keyboard = app->FindObjectOfType<marrowlark::AnswerKeyboardController>();
  if (!keyboard || keyboard->AvailableButtonObjects().size() != 32) {
    state.SkipWithError("the keyboard does not hold 32 keys");
    return;
  }
  for (auto _ : state) {
    app->Tick(1.0f / 60);
    auto list = engine::BuildDrawList(*app);
    benchmark::DoNotOptimize(list.data());
  }
  state.SetLabel(std::to_string(keyboard->AvailableButtonObjects().size()) + " keys");
}
BENCHMARK(BM_AnswerKeyboardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
