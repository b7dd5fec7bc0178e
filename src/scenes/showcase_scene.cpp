// A small scene that exercises the widgets, animations, routines, delayed
// calls, taps and sounds (a developer's playground until the menu exists).
#include "engine/builder.h"
#include "src/scenes/scenes.h"

namespace marrowlark {

namespace {

using engine::Color;
using engine::ui::Node;

// Counter, Badge and Dots point at nodes the scene builder makes and have to be filled in before
// Start runs; click is created by the controller itself in Awake.
class ShowcaseController : public engine::Behaviour<ShowcaseController> {
 public:
  engine::Text* Counter = nullptr;
  engine::Animator* Badge = nullptr;
  std::vector<engine::Object*> Dots;
  engine::AudioPlayer* click = nullptr;
  int taps = 0;

  void Awake() override { click = app().audio().CreatePlayer("menu-click"); }
  void Start() override {
    StartRoutine(RevealDots());
    Invoke("Greet", 1.0f, [this] { Badge->Play("stamp"); });
  }
  void OnClickTap() {
    ++taps;
    Counter->text = "Taps: <color=#EFE76D>" + std::to_string(taps) + "</color>";
    Badge->Play("rotate-shake", true);
    click->Play();
  }
  // Covers the three fields that point into the built tree, so that a clone's references can be
  // redirected to its own copies. click is left out because Awake assigns it.
  void RemapReferences(const engine::CloneMap& m) override {
    m(Counter);
    m(Badge);
    m(Dots);
  }

 private:
  // A coroutine: each wait hands control back to the engine, so the five dots appear at about 0,
  // 0.15, 0.3, 0.45 and 0.6 seconds. A dot is activated before its animation is played because the
  // builder leaves it inactive.
  engine::Routine RevealDots() {
    for (auto* d : Dots) {
      d->SetActive(true);
      d->GetComponent<engine::Animator>()->Play("enlarge");
      co_await engine::Wait(0.15f);
    }
  }
};

void BuildShowcase(engine::App&, engine::Object& root) {
  Node canvas(root);
  canvas.Child("Background").Stretch().Sprite("background").NoRaycast();
  auto* ctl = root.AddComponent<ShowcaseController>();
  canvas.Child("Title").Top(120, 60).Label("Marrowlark", 64, Color::Hex(0xFFFFFF), "heading");
  Node card = canvas.Child("Card").Stretch(32, 420, 32, 260).Sprite("rounded_24", Color::Hex(0x13356F));
  ctl->Counter = card.Child("Counter").Top(80, 40).Label("Taps: 0", 44, Color::White(), "heading").text();
  Node badge = card.Child("Badge").AnchorAt(0.5f, 0.5f).Size(160, 160).Sprite("star_full").Anim();
  ctl->Badge = badge.animator();
  Node dots = card.Child("Dots").Bottom(60, 40);
  for (int i = 0; i < 5; ++i) {
    // Steps of 80 centre the row on its parent: i = 0 gives -160, i = 2 gives 0 and i = 4 gives
    // 160.
    Node d = dots.Child("Dot" + std::to_string(i)).AnchorAt(0.5f, 0.5f).At(-160 + i * 80.0f, 0).Size(40, 40)
                 .Sprite("circle", Color::Hex(0xEFE76D)).Anim().Active(false);
    ctl->Dots.push_back(d);
  }
  Node tap = canvas.Child("TapButton").AnchorAt(0.5f, 0).At(0, 260).Size(360, 96).Sprite("rounded_18", Color::Hex(0x0E4DA9));
  tap.Clickable([ctl] { ctl->OnClickTap(); });
  tap.Child("Label").Stretch().Label("TAP ME", 34, Color::White(), "heading").NoRaycast();
}

}  // namespace

void RegisterShowcaseScene(engine::App& app) { app.RegisterScene("Showcase", BuildShowcase); }

}  // namespace marrowlark
