// Loading the shipped content: the ten JSON files read raw, read and parsed
// into the category tree and the unified questions, and the whole start-up
// of the content store (content, save file read and written).

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/app.h"
#include "engine/platform.h"
#include "src/content/content_loader.h"
#include "src/content/game_data_manager.h"

namespace {

namespace fs = std::filesystem;
using namespace marrowlark;

fs::path ShippedResources() { return fs::path(MARROWLARK_SOURCE_DIR) / "assets" / "resources"; }

std::vector<fs::path> ContentFiles() {
  std::vector<fs::path> files = {ShippedResources() / "categories.json"};
  for (const QuestionFile& f : kQuestionFiles) files.push_back(ShippedResources() / (std::string(f.resource) + ".json"));
  return files;
}

// The bytes alone, for comparison with the parse.
void BM_ContentReadRaw(benchmark::State& state) {
  const std::vector<fs::path> files = ContentFiles();
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const fs::path& p : files) {
      auto text = engine::Resources::ReadFile(p);
      if (!text) {
        state.SkipWithError(("cannot read " + p.string()).c_str());
        return;
      }
      bytes += text->size();
      benchmark::DoNotOptimize(text->data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_ContentReadRaw);

// Read and parse all ten files.
void BM_ContentLoad(benchmark::State& state) {
  size_t questions = 0, bytes = 0;
  for (auto _ : state) {
    questions = bytes = 0;
    auto tree = engine::Resources::ReadFile(ShippedResources() / "categories.json");
    if (!tree) {
      state.SkipWithError("cannot read categories.json");
      return;
    }
    bytes += tree->size();
    GameData data = ParseGameData(*tree);
    benchmark::DoNotOptimize(data.categories.data());
    for (const QuestionFile& f : kQuestionFiles) {
      auto text = engine::Resources::ReadFile(ShippedResources() / (std::string(f.resource) + ".json"));
      if (!text) {
        state.SkipWithError("cannot read a question file");
        return;
      }
      bytes += text->size();
      std::vector<Question> qs = ParseQuestionFile(f, *text);
      questions += qs.size();
      benchmark::DoNotOptimize(qs.data());
    }
  }
  state.counters["questions"] = static_cast<double>(questions);
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_ContentLoad);

// The store's start-up in a headless app over the shipped content: the tree,
// the guessing group, the save file read and written; then the trivia group
// as the first fixed-round category asks for it.
void BM_ContentStoreStartUp(benchmark::State& state) {
  static std::atomic<int> counter{0};
  const fs::path data = fs::temp_directory_path() /
                        ("marrowlark-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::create_directories(data);
  for (auto _ : state) {
    engine::Resources resources(fs::path(MARROWLARK_SOURCE_DIR) / "assets", data);
    engine::App app(std::make_unique<engine::HeadlessPlatform>(), std::move(resources), 1);
    app.RegisterScene("Boot", [](engine::App&, engine::Object& root) {
      root.AddChild("GameDataManager")->AddComponent<GameDataManager>();
    });
    app.LoadScene("Boot");
    GameDataManager::Instance->LoadTriviaQuestions();
    benchmark::DoNotOptimize(GameDataManager::Instance->questions.size());
  }
  std::error_code ec;
  fs::remove_all(data, ec);
}
BENCHMARK(BM_ContentStoreStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace
