// The engine semantics the game rules stand on: hook and update order,
// delayed calls, routines, destruction, scene loads, instantiation.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/builder.h"
#include "support/scenario.h"

namespace {

using engine::Object;
using marrowlark::testing::Scenario;

// Records hooks and updates into a shared log.
class Recorder : public engine::Behaviour<Recorder> {
 public:
  // Must outlive the recorder, since the hooks write through it. The tests declare the vector
  // before the EngineScene, so it is destroyed after the scene.
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void Awake() override { log->push_back(tag + ":awake"); }
  void OnEnable() override { log->push_back(tag + ":enable"); }
  void OnDisable() override { log->push_back(tag + ":disable"); }
  void Start() override { log->push_back(tag + ":start"); }
  void Update(float) override { log->push_back(tag + ":update"); }
  void OnDestroy() override { log->push_back(tag + ":destroy"); }
};

// Fills in the log only after AddComponent has returned, so it relies on Awake not running inside
// that call. That holds while a scene is being built; an Awake run at once would dereference a
// null log.
Recorder* AddRecorder(Object& o, std::vector<std::string>& log, const std::string& tag, int order = 0) {
  auto* r = o.AddComponent<Recorder>();
  r->log = &log;
  r->tag = tag;
  r->updateOrder = order;
  return r;
}

// A scenario whose scene is built by a test-supplied function.
struct EngineScene {
  // Loads the scene inside the constructor, so pointers that the build function assigns are ready
  // once the EngineScene exists. The function is copied into the scene's registration, but what it
  // captures by reference still belongs to the test.
  explicit EngineScene(std::function<void(Object&)> build) {
    s.app().RegisterScene("Test", [build](engine::App&, Object& root) { build(root); });
    s.app().RegisterScene("Other", [](engine::App&, Object&) {});
    s.Load("Test");
  }
  // Initialised before the constructor body runs, even though it is declared below it.
  Scenario s{Scenario::Setup{}};
};

TEST(EngineLifecycle, HooksRunAfterTheSceneIsBuiltAndUpdatesFollowTheirOrder) {
  std::vector<std::string> log;
  EngineScene e([&](Object& root) {
    AddRecorder(*root.AddChild("Shop"), log, "shop", 100);
    AddRecorder(*root.AddChild("Screen"), log, "screen", 0);
    AddRecorder(*root.AddChild("Popup"), log, "popup", -100);
    EXPECT_TRUE(log.empty()) << "no hook may run while the layout is built";
  });
  // Awake and OnEnable run in pairs, object by object, in the order the children were added. The
  // update order plays no part here: "shop" has 100 and still comes first. No start appears,
  // because Start waits for a frame.
  EXPECT_EQ(log, (std::vector<std::string>{"shop:awake", "shop:enable", "screen:awake", "screen:enable",
                                           "popup:awake", "popup:enable"}));
  log.clear();
  e.s.Frame();
  // Within the frame the order is by updateOrder, lowest first: -100, 0, 100. All the starts come
  // before the first update.
  EXPECT_EQ(log, (std::vector<std::string>{"popup:start", "screen:start", "shop:start", "popup:update",
                                           "screen:update", "shop:update"}));
}

TEST(EngineLifecycle, InactiveObjectsWakeWhenFirstActivated) {
  std::vector<std::string> log;
  Object* hidden = nullptr;
  EngineScene e([&](Object& root) {
    hidden = root.AddChild("Hidden");
    // Deactivated before the recorder is added, so loading the scene finds it inactive and runs no
    // hooks on it.
    hidden->SetActive(false);
    AddRecorder(*hidden, log, "h");
  });
  e.s.Frame();
  EXPECT_TRUE(log.empty());
  hidden->SetActive(true);
  // The hooks run inside SetActive itself; no frame passes between the call and this check.
  EXPECT_EQ(log, (std::vector<std::string>{"h:awake", "h:enable"}));
  hidden->SetActive(false);
  hidden->SetActive(true);
  // Awake runs once in an object's life, while OnEnable and OnDisable follow each switch.
  EXPECT_EQ(log, (std::vector<std::string>{"h:awake", "h:enable", "h:disable", "h:enable"}));
}

TEST(EngineTiming, ThirtyFramesReachHalfASecond) {
  Recorder* r = nullptr;
  std::vector<std::string> log;
  EngineScene e([&](Object& root) { r = AddRecorder(*root.AddChild("A"), log, "a"); });
  int fired = 0;
  r->Invoke("Half", 0.5f, [&] { ++fired; });
  // Thirty frames to half a second means 1/60 s a frame, so 29 frames come to about 0.483 s and
  // the call is not yet due. The sum of the frame times must not fall just short of 0.5 on the
  // thirtieth, or the call would slip to frame 31.
  for (int i = 0; i < 29; ++i) e.s.Frame();
  EXPECT_EQ(fired, 0);
  e.s.Frame();
  EXPECT_EQ(fired, 1);
}

TEST(EngineTiming, DelayedCallSurvivesDeactivationButNotDestroyOrCancel) {
  std::vector<std::string> log;
  Recorder *a = nullptr, *b = nullptr, *c = nullptr;
  EngineScene e([&](Object& root) {
    a = AddRecorder(*root.AddChild("A"), log, "a");
    b = AddRecorder(*root.AddChild("B"), log, "b");
    c = AddRecorder(*root.AddChild("C"), log, "c");
  });
  std::vector<std::string> fired;
  a->Invoke("Go", 0.2f, [&] { fired.push_back("a"); });
  b->Invoke("Go", 0.2f, [&] { fired.push_back("b"); });
  c->Invoke("Go", 0.2f, [&] { fired.push_back("c"); });
  // Each recorder meets a different fate before its delay is up: A is deactivated, B is destroyed
  // and C cancels by name.
  a->object().SetActive(false);
  b->object().Destroy();
  EXPECT_TRUE(c->IsInvoking("Go"));
  c->CancelInvoke("Go");
  EXPECT_FALSE(c->IsInvoking("Go"));
  // Well past the 0.2 s delay, so a call missing from the list was dropped and is not merely late.
  e.s.Wait(0.5f);
  EXPECT_EQ(fired, std::vector<std::string>{"a"});
}

// Two nested routines that note how far they got. Outer waits 0.1 s and then awaits Inner, which
// waits another 0.1 s, so a full run takes 0.2 s.
class Stepper : public engine::Behaviour<Stepper> {
 public:
  std::vector<std::string> steps;
  engine::Routine Inner() {
    steps.push_back("inner-1");
    co_await engine::Wait(0.1f);
    steps.push_back("inner-2");
  }
  engine::Routine Outer() {
    steps.push_back("outer-1");
    co_await engine::Wait(0.1f);
    co_await Inner();
    steps.push_back("outer-2");
  }
};

TEST(EngineRoutines, RunToTheFirstWaitAtOnceAndAwaitOtherRoutines) {
  Stepper* st = nullptr;
  EngineScene e([&](Object& root) { st = root.AddChild("S")->AddComponent<Stepper>(); });
  st->StartRoutine(st->Outer());
  // No frame has run yet: StartRoutine itself carries the body up to its first co_await.
  EXPECT_EQ(st->steps, std::vector<std::string>{"outer-1"});
  e.s.Wait(0.1f);
  // Inner begins in the same step that ends Outer's wait, without costing an extra frame.
  EXPECT_EQ(st->steps, (std::vector<std::string>{"outer-1", "inner-1"}));
  e.s.Wait(0.1f);
  // The end of Inner resumes Outer at once, so both last steps appear together.
  EXPECT_EQ(st->steps, (std::vector<std::string>{"outer-1", "inner-1", "inner-2", "outer-2"}));
}

TEST(EngineRoutines, StopWhenTheObjectIsDeactivatedAndDoNotStartOnInactiveObjects) {
  Stepper* st = nullptr;
  EngineScene e([&](Object& root) { st = root.AddChild("S")->AddComponent<Stepper>(); });
  st->StartRoutine(st->Outer());
  st->object().SetActive(false);
  // Activating the object again does not revive the routine. The one second that follows is far
  // more than the 0.2 s it would need to finish.
  st->object().SetActive(true);
  e.s.Wait(1);
  EXPECT_EQ(st->steps, std::vector<std::string>{"outer-1"});

  st->object().SetActive(false);
  // A refused start returns 0. The step count stays at 1, so not even the part before the first
  // wait ran, and calling Outer() only creates the routine without running it.
  EXPECT_EQ(st->StartRoutine(st->Outer()), 0u);
  EXPECT_EQ(st->steps.size(), 1u);
  ASSERT_FALSE(e.s.LogLines().empty());
  EXPECT_NE(e.s.LogLines().back().find("inactive"), std::string::npos);
}

TEST(EngineDestroy, TakesEffectAtTheEndOfTheFrameAndSceneLoadsKeepSurvivors) {
  std::vector<std::string> log;
  Object* doomed = nullptr;
  Object* keeper = nullptr;
  EngineScene e([&](Object& root) {
    doomed = root.AddChild("Doomed");
    AddRecorder(*doomed, log, "d");
    keeper = root.AddChild("Keeper");
    AddRecorder(*keeper, log, "k");
  });
  // This also takes the keeper out from under the scene root, which is why the root's child count
  // below is 1 and not 2.
  e.s.app().DontDestroyOnLoad(*keeper);
  doomed->Destroy();
  EXPECT_EQ(e.s.app().sceneRoot().childCount(), 1u) << "still there until the frame ends";
  EXPECT_EQ(e.s.Find("Doomed"), nullptr) << "but no longer found by name";
  log.clear();
  e.s.Frame();
  EXPECT_EQ(e.s.Find("Doomed"), nullptr);
  // The destroyed object gets no start or update in its last frame. Its OnDisable and OnDestroy
  // come after the other objects' updates.
  EXPECT_EQ(log, (std::vector<std::string>{"k:start", "k:update", "d:disable", "d:destroy"}));
  e.s.app().LoadScene("Other");
  EXPECT_EQ(e.s.app().sceneName(), "Other");
  EXPECT_NE(e.s.Find("Keeper"), nullptr);
  // The "d" recorder is already destroyed, so the one found here can only be the keeper's.
  EXPECT_NE(e.s.app().FindObjectOfType<Recorder>(), nullptr);
}

// Carries one reference into the cloned tree and one out of it. RemapReferences passes both to the
// clone map, which repoints the pointers to objects that were copied and leaves the others as they
// are.
class Holder : public engine::Behaviour<Holder> {
 public:
  engine::Text* Label = nullptr;
  engine::Object* Outside = nullptr;
  void RemapReferences(const engine::CloneMap& m) override {
    m(Label);
    m(Outside);
  }
};

TEST(EngineInstantiate, CopiesComponentsAndRepointsInnerReferences) {
  Object* tmpl = nullptr;
  Object* outside = nullptr;
  EngineScene e([&](Object& root) {
    outside = root.AddChild("Outside");
    tmpl = root.AddChild("Item");
    tmpl->SetActive(false);
    auto* h = tmpl->AddComponent<Holder>();
    h->Label = tmpl->AddChild("Label")->AddComponent<engine::Text>();
    h->Label->text = "hello";
    h->Outside = outside;
  });
  Object* copy = engine::Instantiate(*tmpl, &e.s.app().sceneRoot());
  auto* h = copy->GetComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->Label, copy->Find("Label")->GetComponent<engine::Text>());
  // Guards against a shallow copy: a label still shared with the template would pass the text
  // check below.
  EXPECT_NE(h->Label, tmpl->Find("Label")->GetComponent<engine::Text>());
  EXPECT_EQ(h->Label->text, "hello");
  EXPECT_EQ(h->Outside, outside);
  // The copy takes over the template's inactive state, so the caller has to activate it.
  EXPECT_FALSE(copy->activeSelf());
}

TEST(EngineAnimator, PlaysNamedStatesAndWarnsOnUnknownOnes) {
  engine::Animator* anim = nullptr;
  EngineScene e([&](Object& root) {
    Object* o = root.AddChild("Button");
    o->AddComponent<engine::Image>();
    anim = o->AddComponent<engine::Animator>();
  });
  anim->Play("not-visible");
  // The state's first values apply inside Play, before any frame runs.
  EXPECT_EQ(anim->object().rect.localScale.x, 0);
  anim->Play("enlarge");
  e.s.Wait(0.3f);
  EXPECT_FLOAT_EQ(anim->object().rect.localScale.x, 1);
  EXPECT_EQ(anim->CurrentState(), "enlarge");
  anim->Play("enlarge");  // continuing the current state does not restart it
  anim->Play("enlarge", true);
  // Four calls so far but three entries: the plain repeat of "enlarge" is ignored, and only the
  // one with the restart flag is logged again.
  EXPECT_EQ(anim->playLog(), (std::vector<std::string>{"not-visible", "enlarge", "enlarge"}));
  anim->Play("no-such-state");
  // An unknown name leaves the current state alone and only writes a warning to the log.
  EXPECT_EQ(anim->CurrentState(), "enlarge");
  EXPECT_NE(e.s.LogLines().back().find("no-such-state"), std::string::npos);
}

TEST(EngineColor, ParsesHtmlColours) {
  struct Case {
    const char* text;
    // Empty means the text must be refused. In the short forms each digit is doubled, so the last
    // digit of "#f008" gives an alpha of 0x88, which is 136 of 255.
    std::optional<engine::Color> expected;
  } cases[] = {
      {"#fff", engine::Color(1, 1, 1, 1)},
      {"#EE4A61", engine::Color::Hex(0xEE4A61)},
      {"#00000080", engine::Color(0, 0, 0, 128 / 255.0f)},
      {"#f008", engine::Color(1, 0, 0, 0x88 / 255.0f)},
      {"red", engine::Color(1, 0, 0, 1)},
      {"#12345", std::nullopt},
      {"#ggg", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    auto got = engine::Color::Parse(c.text);
    // An assertion, because the comparison below reads both values and needs them to be present
    // together.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
    if (got) {
      EXPECT_EQ(got->ToHex(), c.expected->ToHex()) << c.text;
    }
  }
}

TEST(EngineText, PlainTextDropsColourTags) {
  engine::Text t;
  // Covers both quoted and bare colour values; the line breaks around the tags must survive.
  t.text = "Q\n\n<color='#29ad00'>True</color>\n\n<color=#ef5554>False</color>";
  EXPECT_EQ(t.PlainText(), "Q\n\nTrue\n\nFalse");
}

}  // namespace
