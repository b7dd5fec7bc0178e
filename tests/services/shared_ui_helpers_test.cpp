// Pools, shuffling, pairs, colours and the multi-graphic button.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/builder.h"
#include "src/services/colors.h"
#include "src/services/multi_image_button.h"
#include "src/services/pair.h"
#include "src/services/simple_object_pool.h"
#include "src/services/utility.h"
#include "support/scenario.h"

namespace marrowlark {
namespace {

using engine::Color;
using engine::ui::Node;
using testing::Scenario;

// ---- SimpleObjectPool -------------------------------------------------------

void BuildPoolScene(engine::App&, engine::Object& root) {
  // Each pool owns an inactive template as its first child, and that same object is its prefab.
  // Copies therefore have to be switched on by GetObject, and the tests can tell a copy from the
  // template by its active flag.
  Node canvas(root);
  for (const char* name : {"PoolA", "PoolB"}) {
    Node pool = canvas.Child(name);
    Node item = pool.Child("LevelButton").Size(120, 120).Color(Color::White()).Active(false);
    item.Child("Label").Label("1", 28, Color::Black());
    pool->AddComponent<SimpleObjectPool>()->prefab = item;
  }
  canvas.Child("List");
}

// Registers no scene: the shuffle tests need only a running app whose random source starts from a
// known seed.
Scenario::Setup Seeded(uint64_t seed) {
  Scenario::Setup s;
  s.seed = seed;
  return s;
}

Scenario::Setup PoolSetup() {
  Scenario::Setup s;
  s.registerScenes = [](engine::App& app) { app.RegisterScene("Pools", BuildPoolScene); };
  return s;
}

// The test framework makes a new fixture, and so a new Scenario, for each test, so both pools
// start with nothing waiting.
class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Load("Pools"); }
  SimpleObjectPool& pool(const char* name) { return *game.Get(name).GetComponent<SimpleObjectPool>(); }
  Scenario game{PoolSetup()};
};

TEST_F(PoolTest, NewItemsAreActiveCopiesMarkedWithTheirPool) {
  SimpleObjectPool& a = pool("PoolA");
  engine::Object* first = a.GetObject();
  engine::Object* second = a.GetObject();
  ASSERT_NE(first, second);
  for (engine::Object* item : {first, second}) {
    EXPECT_TRUE(item->activeInHierarchy());
    EXPECT_EQ(item->name, "LevelButton");
    ASSERT_NE(item->GetComponent<PooledObject>(), nullptr);
    EXPECT_EQ(item->GetComponent<PooledObject>()->pool, &a);
    EXPECT_NE(item->Find("Label"), nullptr);
  }
  EXPECT_FALSE(a.prefab->activeSelf()) << "the template stays as it was";
}

// Covers the whole round trip. Returning switches an item off and queues it, getting takes from
// the front of the queue, and a copy is made only when the queue is empty.
TEST_F(PoolTest, ReturnedItemsAreReusedInReturnOrderBeforeNewOnesAreMade) {
  SimpleObjectPool& a = pool("PoolA");
  engine::Object* list = &game.Get("List");
  engine::Object* x = a.GetObject();
  engine::Object* y = a.GetObject();
  // Moved away from the pool on purpose, so that the parent check below can show that neither
  // returning nor reusing an item moves it back.
  x->SetParent(list);
  y->SetParent(list);

  a.ReturnObject(x);
  a.ReturnObject(y);
  EXPECT_FALSE(x->activeSelf());
  EXPECT_FALSE(y->activeSelf());
  EXPECT_EQ(a.waiting(), (std::vector<engine::Object*>{x, y}));

  // With x and y waiting in that order, a last-in-first-out pool would hand out y here.
  EXPECT_EQ(a.GetObject(), x) << "the item returned first comes back first";
  EXPECT_EQ(a.GetObject(), y);
  EXPECT_TRUE(x->activeInHierarchy());
  EXPECT_EQ(x->parent(), list) << "a reused item stays where its caller put it";
  // Both waiting items are in use again, so this third request has to make a new copy.
  engine::Object* z = a.GetObject();
  EXPECT_NE(z, x);
  EXPECT_NE(z, y);
  EXPECT_TRUE(a.waiting().empty());
}

// Two kinds of foreign item take the same path: one marked with another pool, and one that no pool
// made. Neither may end up waiting in either pool, so an item of pool A returned to pool B is lost
// to both.
TEST_F(PoolTest, AnItemFromElsewhereIsDestroyedWithAWarning) {
  SimpleObjectPool& a = pool("PoolA");
  SimpleObjectPool& b = pool("PoolB");
  engine::Object* fromA = a.GetObject();
  engine::Object* stranger = game.Get("List").AddChild("Stranger");

  b.ReturnObject(fromA);
  b.ReturnObject(stranger);
  EXPECT_TRUE(b.waiting().empty());
  EXPECT_TRUE(a.waiting().empty());
  const auto& log = game.LogLines();
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "warning: LevelButton was returned to a pool it wasn't spawned from! Destroying."),
            log.end());
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "warning: Stranger was returned to a pool it wasn't spawned from! Destroying."),
            log.end());
  // The objects are looked up only after a frame has run, so the test does not demand that they
  // vanish inside ReturnObject itself.
  game.Frame();
  EXPECT_EQ(game.Find("List/Stranger"), nullptr);
  EXPECT_EQ(game.Get("PoolA").childCount(), 1u) << "only the template is left under pool A";
}

// ---- Utility::ShuffleList -----------------------------------------------------

// The steps of the shuffle, replayed on a generator made the way the app
// makes one.
std::vector<int> ReferenceShuffle(std::vector<int> v, uint64_t seed) {
  // The same seed gives the same generator, so the expected order can be worked out here instead
  // of being written down. Fixed numbers would not carry over between standard libraries, which
  // are free to implement uniform_int_distribution differently.
  std::mt19937 rng = engine::Random(seed).NewGenerator();
  size_t n = v.size();
  while (n > 1) {
    // The draw comes before n shrinks, so k may be the last open position itself and an item can
    // stay in place. For three items the draws are from 0 to 2 and then from 0 to 1, after which
    // the loop ends: two draws in all. Changing the range or the order of draws changes each later
    // result.
    int k = std::uniform_int_distribution<int>(0, int(n) - 1)(rng);
    n = n - 1;
    std::swap(v[size_t(k)], v[n]);
  }
  return v;
}

std::vector<int> Iota(size_t n) {
  std::vector<int> v(n);
  std::iota(v.begin(), v.end(), 0);
  return v;
}

TEST(ShuffleList, FollowsFisherYatesOnAFreshGeneratorOfTheApp) {
  struct Case {
    size_t size;
    uint64_t seed;
  };
  for (Case c : {Case{2, 1}, Case{2, 2}, Case{3, 7}, Case{5, 11}, Case{10, 3}, Case{40, 99}}) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", seed " + std::to_string(c.seed));
    // The seed is fixed when a Scenario is built, so each case needs its own. It is gone again
    // before the next case starts.
    Scenario game(Seeded(c.seed));
    std::vector<int> list = Iota(c.size);
    Utility::ShuffleList(list);
    EXPECT_EQ(list, ReferenceShuffle(Iota(c.size), c.seed));
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Iota(c.size)) << "a permutation of the list";
  }
}

// Both lists start out equal, and the expected results come from two generators taken in turn from
// one source with the same seed. If the second call went on with the first call's generator, or
// started again from the seed, second would differ from e2.
TEST(ShuffleList, EachCallTakesAFreshGenerator) {
  Scenario game(Seeded(5));
  std::vector<int> first = Iota(30), second = Iota(30);
  Utility::ShuffleList(first);
  Utility::ShuffleList(second);
  engine::Random source(5);
  std::mt19937 g1 = source.NewGenerator(), g2 = source.NewGenerator();
  std::vector<int> e1 = Iota(30), e2 = Iota(30);
  Utility::ShuffleList(e1, g1);
  Utility::ShuffleList(e2, g2);
  EXPECT_EQ(first, e1);
  EXPECT_EQ(second, e2);
}

// A list of fewer than two items must not even take a generator from the app, as that would shift
// the random results that follow. The next number from the app is compared with the first from an
// unused source of the same seed; the wide range makes a chance match unlikely.
TEST(ShuffleList, ShortListsStayAsTheyAreAndDrawNothing) {
  for (size_t size : {size_t(0), size_t(1)}) {
    Scenario game(Seeded(42));
    std::vector<std::string> list(size, "only");
    Utility::ShuffleList(list);
    EXPECT_EQ(list, std::vector<std::string>(size, "only"));
    engine::Random untouched(42);
    EXPECT_EQ(game.app().random().Range(1'000'000), untouched.Range(1'000'000))
        << "the app's random source is where it was (size " << size << ")";
  }
}

// The elements of vector<bool> are reached through proxy objects, not bool references, so a swap
// written for ordinary references would not compile for it. Counting the single true among six
// shows that no flag was lost or doubled.
TEST(ShuffleList, WorksForListsOfBooleans) {
  Scenario game(Seeded(3));
  std::vector<bool> flags{true, false, false, false, false, false};
  Utility::ShuffleList(flags);
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}

// ---- Pair ---------------------------------------------------------------------

TEST(Pair, HoldsTwoValuesThatCanBeChanged) {
  engine::Object key("KeyboardAvailableButton");
  Pair<engine::Object*, std::string> p(&key, "A");
  EXPECT_EQ(p.First, &key);
  EXPECT_EQ(p.Second, "A");
  p.Second = "B";
  p.First = nullptr;
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument in two.
  EXPECT_EQ(p, (Pair<engine::Object*, std::string>(nullptr, "B")));
}

// ---- Colors -------------------------------------------------------------------

TEST(Colors, HexToColorParsesHtmlColoursAndFallsBackToWhite) {
  struct Case {
    const char* text;
    Color expected;
  };
  // Short forms double each digit, so the final 8 of #f008 becomes hex 88, which is 136, and an
  // alpha of about 0.533. In the eight-digit form the last pair is the alpha: hex 80 is 128, about
  // 0.502. Text with a wrong number of digits, such as #12, gives white, not an error.
  const Case cases[] = {
      {"#019137", Color::Hex(0x019137)},
      {"#fff", Color::White()},
      {"#000", Color::Black()},
      {"#EE4A61", Color::Hex(0xEE4A61)},
      {"#0000ff80", Color(0, 0, 1, 128 / 255.0f)},
      {"#f008", Color(1, 0, 0, 136 / 255.0f)},
      {"red", Color(1, 0, 0, 1)},
      {"", Color::White()},
      {"#12", Color::White()},
      {"not a colour", Color::White()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Color got = Colors::HexToColor(c.text);
    // The tolerance is smaller than one step of an 8-bit channel, 1/255 or about 0.004, so a value
    // that is off by one still fails.
    EXPECT_NEAR(got.r, c.expected.r, 1e-3);
    EXPECT_NEAR(got.g, c.expected.g, 1e-3);
    EXPECT_NEAR(got.b, c.expected.b, 1e-3);
    EXPECT_NEAR(got.a, c.expected.a, 1e-3);
  }
}

TEST(Colors, DifficultyColours) {
  struct Case {
    const char* difficulty;
    const char* hex;
  };
  // Names are matched exactly, including case: "Easy" gives green, while "easy" counts as unknown
  // and gets white.
  const Case cases[] = {
      {"Very easy", "#019137"}, {"Easy", "#019137"},     {"Medium", "#f3bf01"}, {"Hard", "#e70030"},
      {"Very hard", "#520901"}, {"easy", "#fff"},        {"", "#fff"},          {"Extreme", "#fff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    EXPECT_EQ(Colors::GetColorHexForDifficulty(c.difficulty), c.hex);
    EXPECT_EQ(Colors::GetColorForDifficulty(c.difficulty), Colors::HexToColor(c.hex));
  }
  EXPECT_EQ(Colors::GetColorForDifficulty("Hard"), Color::Hex(0xE70030));
  EXPECT_EQ(Colors::GetColorForDifficulty("Other"), Color::White());
}

// ---- MultiImageButton ---------------------------------------------------------

constexpr Color kNormal{0.5f, 0.4f, 0.8f, 1};
constexpr Color kPressed{0.2f, 0.2f, 0.2f, 1};
constexpr Color kDisabled{0.6f, 0.6f, 0.6f, 0.5f};
// Anything but 1 makes a forgotten multiplication visible: the pressed red of 0.2 has to arrive as
// 0.3.
constexpr float kMultiplier = 1.5f;

// The card has an inactive child, a nested one and a sibling outside it, so the tests can check
// which graphics the button reaches and which it must leave alone.
void BuildButtonScene(engine::App&, engine::Object& root) {
  Node card = Node(root).Child("ModeButton").Size(400, 120).Sprite("rounded_18");
  card.Child("Title").Label("Easy", 28, Color::White());
  card.Child("Lock").Size(40, 40).Sprite("icon_lock").Active(false);
  Node badge = card.Child("Badge").Size(80, 30).Sprite("rounded_12");
  badge.Child("Text").Label("10", 22, Color::White());
  Node(root).Child("Outside").Sprite("circle");
  auto* b = card->AddComponent<MultiImageButton>();
  b->targetGraphic = card.image();
  b->colors.normalColor = kNormal;
  b->colors.pressedColor = kPressed;
  b->colors.disabledColor = kDisabled;
  b->colors.colorMultiplier = kMultiplier;
  b->colors.fadeDuration = 0.2f;
}

// The button pointer belongs to the loaded scene and is valid only while game holds that scene.
class MultiImageButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scenario::Setup s;
    s.registerScenes = [](engine::App& app) { app.RegisterScene("Buttons", BuildButtonScene); };
    game = std::make_unique<Scenario>(s);
    game->Load("Buttons");
    button = game->Get("ModeButton").GetComponent<MultiImageButton>();
  }
  engine::Graphic* graphicOf(const std::string& path) {
    return game->Get(path).GetComponent<engine::Graphic>();
  }
  // Compares the tint that the button applies, not the colour the graphic was given when it was
  // built. The trace names the object, since several paths are often checked in one loop.
  void ExpectTint(const std::string& path, Color c) {
    SCOPED_TRACE(path);
    Color t = graphicOf(path)->tint();
    EXPECT_NEAR(t.r, c.r, 1e-4);
    EXPECT_NEAR(t.g, c.g, 1e-4);
    EXPECT_NEAR(t.b, c.b, 1e-4);
    EXPECT_NEAR(t.a, c.a, 1e-4);
  }
  std::unique_ptr<Scenario> game;
  MultiImageButton* button = nullptr;
};

// Lock is inactive when the list is gathered and so is left out. Switching it on later does not
// add it, so a child that should follow the button's colours has to be active by the time of
// gathering.
TEST_F(MultiImageButtonTest, GraphicsAreTheTargetsAndItsActiveDescendantsInHierarchyOrder) {
  std::vector<engine::Graphic*> expected = {graphicOf("ModeButton"), graphicOf("ModeButton/Title"),
                                            graphicOf("ModeButton/Badge"), graphicOf("ModeButton/Badge/Text")};
  EXPECT_EQ(button->Graphics(), expected);
  game->Get("ModeButton/Lock").SetActive(true);
  EXPECT_EQ(button->Graphics(), expected) << "gathered once and kept";
}

TEST_F(MultiImageButtonTest, TintsEveryGraphicByState) {
  // The normal tint must be in place straight after loading, before the test asks for a state.
  Color normal = kNormal * kMultiplier;
  for (const char* path : {"ModeButton", "ModeButton/Title", "ModeButton/Badge/Text"}) ExpectTint(path, normal);
  ExpectTint("ModeButton/Lock", Color::White());
  ExpectTint("Outside", Color::White());

  struct Case {
    engine::Button::SelectionState state;
    Color tint;
  };
  // Selected is expected to look like Normal. The highlighted colour is read from the button
  // because the scene leaves it at its default.
  const Case cases[] = {
      {engine::Button::SelectionState::Pressed, kPressed * kMultiplier},
      {engine::Button::SelectionState::Selected, kNormal * kMultiplier},
      {engine::Button::SelectionState::Disabled, kDisabled * kMultiplier},
      {engine::Button::SelectionState::Highlighted, button->colors.highlightedColor * kMultiplier},
      {engine::Button::SelectionState::Normal, kNormal * kMultiplier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.state));
    // Passing true skips the fade, so the tint can be checked without running a frame.
    button->DoStateTransition(c.state, true);
    for (const char* path : {"ModeButton", "ModeButton/Title", "ModeButton/Badge", "ModeButton/Badge/Text"})
      ExpectTint(path, c.tint);
  }
}

// Right after the call the old tint must still show. The wait of 0.25 seconds is a little longer
// than the fade of 0.2, so by then the new tint is reached in full.
TEST_F(MultiImageButtonTest, FadesOverTheFadeDurationUnlessInstant) {
  button->DoStateTransition(engine::Button::SelectionState::Pressed, false);
  ExpectTint("ModeButton/Badge", kNormal * kMultiplier);
  game->Wait(0.25f);
  ExpectTint("ModeButton/Badge", kPressed * kMultiplier);
}

TEST_F(MultiImageButtonTest, DisablingTheButtonDimsAllItsGraphics) {
  button->SetInteractable(false);
  game->Wait(0.25f);
  ExpectTint("ModeButton/Title", kDisabled * kMultiplier);
  ExpectTint("ModeButton/Badge/Text", kDisabled * kMultiplier);
}

// The inactive check comes before the check of the transition kind: with the transition still set
// to None, the same call throws on an active button and does nothing on an inactive one.
TEST_F(MultiImageButtonTest, OtherTransitionsAreNotSupported) {
  button->transition = engine::Button::Transition::None;
  EXPECT_THROW(button->DoStateTransition(engine::Button::SelectionState::Pressed, true), std::logic_error);
  game->Get("ModeButton").SetActive(false);
  EXPECT_NO_THROW(button->DoStateTransition(engine::Button::SelectionState::Pressed, true))
      << "an inactive button changes nothing";
}

// Calls the tween directly and at once with black, a colour no state uses, so any tint that got
// through would show.
TEST_F(MultiImageButtonTest, WithoutATargetGraphicNothingIsTinted) {
  button->targetGraphic = nullptr;
  button->ColorTween(Color::Black(), true);
  ExpectTint("ModeButton/Title", kNormal * kMultiplier);
}

// The gathered list holds pointers, so a copy that took over the original's list would tint the
// original. The copy has to gather its own graphics, and the original's title must keep its normal
// tint.
TEST_F(MultiImageButtonTest, ACopyTintsItsOwnGraphics) {
  engine::Object* copy = engine::Instantiate(game->Get("ModeButton"), &game->app().sceneRoot());
  auto* b = copy->GetComponent<MultiImageButton>();
  ASSERT_NE(b, nullptr);
  b->DoStateTransition(engine::Button::SelectionState::Pressed, true);
  // The copy's root carries a graphic too, and it is compared separately from the descendants.
  for (engine::Graphic* g : b->Graphics()) EXPECT_TRUE(g->object().IsDescendantOf(copy) || &g->object() == copy);
  ExpectTint("ModeButton/Title", kNormal * kMultiplier);
}

}  // namespace
}  // namespace marrowlark
