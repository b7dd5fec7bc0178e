// Per-frame cost of the engine with a few hundred objects: update, timers,
// animations and building the draw list; and a frame in which nothing moves.
#include <benchmark/benchmark.h>

#include "engine/builder.h"
#include "engine/render.h"

namespace {

using engine::Color;
using engine::ui::Node;

class Spinner : public engine::Behaviour<Spinner> {
 public:
  void Update(float dt) override { object().rect.rotation += 30 * dt; }
};

struct BenchApp {
  engine::App app;
  explicit BenchApp(int cards, bool moving)
      : app(std::make_unique<engine::HeadlessPlatform>(),
            engine::Resources(std::string(MARROWLARK_SOURCE_DIR) + "/assets", "/tmp"), 1) {
    app.RegisterScene("Bench", [cards, moving](engine::App&, engine::Object& root) {
      Node r(root);
      r.Child("Background").Stretch().Sprite("background");
      Node grid = r.Child("Grid").Stretch(32, 32, 32, 150);
      auto* layout = grid->AddComponent<engine::GridLayout>();
      layout->cellSize = {120, 60};
      layout->spacing = {8, 8};
      layout->constraintCount = 5;
      for (int i = 0; i < cards; ++i) {
        Node c = grid.Child("Card" + std::to_string(i)).Sprite("rounded_18", Color::Hex(0x0E4DA9)).Anim();
        c.Clickable([] {});
        c.Child("Label").Stretch().Label("Item " + std::to_string(i), 20, Color::White(), "heading").NoRaycast();
        if (moving && i % 4 == 0) c->AddComponent<Spinner>();
      }
    });
    app.LoadScene("Bench");
    app.Tick(1.0f / 60);
  }
};

void BM_FrameWithAnimations(benchmark::State& state) {
  BenchApp b(int(state.range(0)), true);
  for (auto _ : state) {
    b.app.Tick(1.0f / 60);
    auto list = engine::BuildDrawList(b.app);
    benchmark::DoNotOptimize(list.data());
  }
  state.SetLabel(std::to_string(state.range(0) * 3) + " objects");
}
BENCHMARK(BM_FrameWithAnimations)->Arg(100)->Arg(200);

// A still frame: the draw list is built and compared with the last one, and
// nothing is drawn.
void BM_StillFrame(benchmark::State& state) {
  BenchApp b(int(state.range(0)), false);
  auto last = engine::BuildDrawList(b.app);
  for (auto _ : state) {
    b.app.Tick(1.0f / 60);
    auto list = engine::BuildDrawList(b.app);
    bool same = list == last;
    benchmark::DoNotOptimize(same);
  }
}
BENCHMARK(BM_StillFrame)->Arg(200);

}  // namespace
