// Pointer input: hit-testing through overlays, canvas groups and inactive
// objects; taps, drags and scrolling.
#include <gtest/gtest.h>

#include "engine/builder.h"
#include "support/scenario.h"

namespace {

using engine::Color;
using engine::Object;
using engine::ui::Node;
using marrowlark::testing::Scenario;

// Builds small scenes, sends them taps, drags and keys, and checks which object receives them.
// Screen serves the first test with a button inside a canvas group and an inactive overlay across
// the whole canvas; the other tests register scenes of their own. A refused tap is checked twice
// where it matters: by the driver's return value and by a counter that the click handler would
// have raised.
struct Screen {
  Scenario s{Scenario::Setup{}};
  int clicks = 0;
  Object *button = nullptr, *overlay = nullptr, *group = nullptr;
  Screen() {
    s.app().RegisterScene("Test", [this](engine::App&, Object& root) {
      Node r(root);
      Node g = r.Child("Group").Stretch();
      group = g;
      g.Group(1);
      Node b = g.Child("Button").AnchorAt(0.5f, 0.5f).Size(200, 100).Color(Color::White());
      b.Clickable([this] { ++clicks; });
      button = b;
      // Added after the group, so it lies above the button. Its colour has an alpha of 0, yet it
      // still takes part in hit-testing once active.
      Node o = r.Child("Overlay").Stretch().Color(Color(0, 0, 0, 0));
      overlay = o;
      o->SetActive(false);
    });
    s.Load("Test");
  }
};

TEST(EngineInput, TapsReachTheButtonUnlessSomethingAboveTakesThem) {
  Screen sc;
  EXPECT_TRUE(sc.s.Tap("Group/Button"));
  EXPECT_EQ(sc.clicks, 1);

  sc.overlay->SetActive(true);  // a transparent overlay still swallows taps
  std::string why;
  EXPECT_FALSE(sc.s.driver().Tap(*sc.button, &why));
  // The reason names the object that took the tap instead of the button.
  EXPECT_NE(why.find("Overlay"), std::string::npos);
  EXPECT_EQ(sc.clicks, 1);

  sc.overlay->SetActive(false);
  sc.group->GetComponent<engine::CanvasGroup>()->interactable = false;
  EXPECT_FALSE(sc.s.driver().Tap(*sc.button, &why));
  EXPECT_EQ(sc.clicks, 1);

  // Each blocker is undone before the next is tried, so every refusal has a single cause.
  sc.group->GetComponent<engine::CanvasGroup>()->interactable = true;
  sc.group->GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  EXPECT_FALSE(sc.s.driver().Tap(*sc.button, &why));
  EXPECT_EQ(sc.clicks, 1);

  sc.group->GetComponent<engine::CanvasGroup>()->blocksRaycasts = true;
  sc.button->GetComponent<engine::Button>()->SetInteractable(false);
  EXPECT_FALSE(sc.s.driver().Tap(*sc.button, &why));
  EXPECT_EQ(sc.clicks, 1);
}

TEST(EngineInput, TapTextFindsTheFirstVisibleTappableObject) {
  Scenario s{Scenario::Setup{}};
  int hits = 0;
  s.app().RegisterScene("Test", [&](engine::App&, Object& root) {
    Node r(root);
    Node hidden = r.Child("Hidden").AnchorAt(0.5f, 0.8f).Size(200, 100).Color(Color::White());
    // Adds 100 where the visible button adds 1, so the total tells which of the two was tapped.
    hidden.Clickable([&] { hits += 100; });
    hidden.Child("Label").Stretch().Label("NEXT", 30, Color::Black()).NoRaycast();
    // Still active, but scaled to nothing. It comes first in the tree with the same label, so the
    // search must skip it by its size on screen.
    hidden->rect.localScale = {0, 0};
    Node shown = r.Child("Shown").AnchorAt(0.5f, 0.3f).Size(200, 100).Color(Color::White());
    shown.Clickable([&] { ++hits; });
    // The search has to match the text without its colour tags. The label takes no raycasts, so
    // the tap lands on the clickable parent.
    shown.Child("Label").Stretch().Label("<color=#ff0000>NEXT</color>", 30, Color::Black()).NoRaycast();
  });
  s.Load("Test");
  EXPECT_TRUE(s.TapText("NEXT"));
  EXPECT_EQ(hits, 1);
}

TEST(EngineInput, DragMovesPointerHandlersAndScrollsLists) {
  Scenario s{Scenario::Setup{}};
  std::vector<engine::Vec2> drags;
  engine::Vec2 released{};
  engine::ScrollView* view = nullptr;
  s.app().RegisterScene("Test", [&](engine::App&, Object& root) {
    Node r(root);
    Node card = r.Child("Card").AnchorAt(0.5f, 0.8f).Size(100, 100).Color(Color::White());
    auto* ph = card->AddComponent<engine::PointerHandler>();
    ph->onDrag = [&](engine::Vec2 p) { drags.push_back(p); };
    ph->onRelease = [&](engine::Vec2 p) { released = p; };
    // Anchored to the lower half of the canvas with no extra size, so its height is half the
    // canvas height.
    Node list = r.Child("List").Anchors({0, 0}, {1, 0.5f}).Pivot(0.5f, 0.5f).Size(0, 0).Color(Color::White());
    view = list->AddComponent<engine::ScrollView>();
    Node content = list.Child("Content").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 1000);
    view->content = content;
  });
  s.Load("Test");
  engine::Vec2 start = s.Get("Card").WorldRect().Center();
  s.Drag("Card", 79, 0);
  ASSERT_FALSE(drags.empty());
  // The last drag position is the exact end of the movement, and the release reports the same
  // point.
  EXPECT_FLOAT_EQ(drags.back().x, start.x + 79);
  EXPECT_FLOAT_EQ(released.x, start.x + 79);

  s.Drag("List", 0, 200);
  EXPECT_GT(view->scrollPosition(), 150);
  s.Drag("List", 0, 5000);
  // The content is 1000 tall and the view 640, which leaves 360 to scroll however far the drag
  // goes.
  EXPECT_FLOAT_EQ(view->scrollPosition(), 1000 - 640);  // clamped at the end
}

TEST(EngineInput, EscapeIsSeenForOneFrame) {
  Scenario s{Scenario::Setup{}};
  s.app().RegisterScene("Test", [](engine::App&, Object&) {});
  s.Load("Test");
  s.app().input().QueueKey(engine::Key::Escape);
  s.Frame();
  // A queued key becomes visible with the next frame and is gone with the one after, so a
  // component has to check for it in every update.
  EXPECT_TRUE(s.app().input().GetKeyDown(engine::Key::Escape));
  s.Frame();
  EXPECT_FALSE(s.app().input().GetKeyDown(engine::Key::Escape));
}

}  // namespace

namespace {

TEST(EngineInput, NothingOffTheCanvasTakesATap) {
  Scenario s{Scenario::Setup{}};
  int clicks = 0;
  s.app().RegisterScene("Test", [&](engine::App&, Object& root) {
    // Its position is 300 past the right edge and it is only 100 wide, so no part of it reaches
    // the canvas.
    Node parked = Node(root).Child("Parked").AnchorAt(1, 0.5f).At(300, 0).Size(100, 100).Color(Color::White());
    parked.Clickable([&] { ++clicks; });
  });
  s.Load("Test");
  std::string why;
  EXPECT_FALSE(s.driver().Tap(s.Get("Parked"), &why));
  EXPECT_EQ(clicks, 0);
  // One unit left of the canvas, at a height that lies within it.
  EXPECT_EQ(s.app().RaycastAt({-1, 640}), nullptr);
}

TEST(EngineInput, AConsumedKeyIsNotSeenByLaterComponents) {
  Scenario s{Scenario::Setup{}};
  s.app().RegisterScene("Test", [](engine::App&, Object&) {});
  s.Load("Test");
  s.app().input().QueueKey(engine::Key::Escape);
  s.app().input().QueueKey(engine::Key::A);
  s.Frame();
  // No frame runs between this call and the checks, so the key disappears at once. The other key
  // pressed in the same frame stays visible.
  s.app().input().ConsumeKey(engine::Key::Escape);
  EXPECT_FALSE(s.app().input().GetKeyDown(engine::Key::Escape));
  EXPECT_TRUE(s.app().input().GetKeyDown(engine::Key::A));
}

}  // namespace
