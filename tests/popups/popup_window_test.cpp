// The popup window: contents, defaults, the action button, showing and
// closing, and the Escape key shared with the screen beneath.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "popup_test_scene.h"
#include "src/popups/content_button_binding.h"

namespace marrowlark {
namespace {

using Prefab = PopupInterfaceController::PopupPrefab;
using testing::PopupSceneTest;

// The template test walks this list, so a kind added to the enum is covered only once it is
// entered here as well.
constexpr Prefab kAllKinds[] = {
    Prefab::NotEnoughDiamonds, Prefab::NotEnoughCoins,   Prefab::FixedLevelLockedPopupPrefab,
    Prefab::MixedLevelLockedPopupPrefab, Prefab::LearnMore, Prefab::UseGuessHint,
    Prefab::SkipQuestionSure,  Prefab::RatePopup,        Prefab::RatePopupLikeYes,
    Prefab::RatePopupLikeNo,   Prefab::LeaveFeedback,    Prefab::ItemsReceived,
    Prefab::AdNotAvailable,    Prefab::ResetLevelProgressSure,
};

// Adds the common opening steps and the window's animation log to the popup scene. The overlay
// tests derive from it too.
class PopupWindowTest : public PopupSceneTest {
 protected:
  // The usual opener: a content, one action button that closes, Show.
  void OpenWithClose(Prefab kind, const std::string& label = "OK") {
    // The content has to come first: setting one up removes the button's listeners and hides the
    // button panel, so an action button prepared earlier would be lost.
    popup->SetupContent(kind);
    popup->SetupActionButton1(label, [this] { popup->Close(); });
    popup->Show();
    game.Frame();
  }
  // Holds every state the window has played, in order, which lets a test see the same state being
  // replayed.
  std::vector<std::string> WindowStates() const {
    return popup->PopupWindow->GetComponent<engine::Animator>()->playLog();
  }
};

// The closing flag of the overlay is already on before any content is set up, while the close
// control is still hidden; it appears with the first content.
TEST_F(PopupWindowTest, StartsClosedWithItsPartsHidden) {
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(popup->IsClosing());
  EXPECT_TRUE(popup->IsOverlayClosing());
  EXPECT_FALSE(game.Active(kOverlay));
  EXPECT_FALSE(game.Active(WindowPath()));
  EXPECT_FALSE(popup->CloseButton->activeSelf());
  EXPECT_EQ(popup->GetPopupWindowContent(), nullptr);
  EXPECT_EQ(popup->updateOrder, -100) << "runs before the screens";
}

// Contents are opened one after another without closing, so the loop also exercises replacing a
// content in an open window.
TEST_F(PopupWindowTest, EveryKindHasItsOwnTemplateAndOpensACopyOfIt) {
  std::set<engine::Object*> templates;
  for (Prefab kind : kAllKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    engine::Object* t = popup->GetPrefab(kind);
    ASSERT_NE(t, nullptr);
    // insert reports false in its second member when the pointer is already in the set, which is
    // how two kinds sharing a template would be noticed.
    EXPECT_TRUE(templates.insert(t).second) << "one template per kind";
    EXPECT_FALSE(t->activeInHierarchy()) << "templates wait inactive";

    popup->SetupContent(kind);
    engine::Object* content = popup->GetPopupWindowContent();
    ASSERT_NE(content, nullptr);
    EXPECT_NE(content, t);
    EXPECT_EQ(content->name, t->name);
    EXPECT_EQ(content->parent(), popup->PopupWindowContentContainer);
    EXPECT_EQ(content->rect.sizeDelta, t->rect.sizeDelta) << "keeps the template's own layout";
    popup->Show();
    game.Frame();
    EXPECT_TRUE(content->activeInHierarchy());
    EXPECT_GT(content->childCount(), 0u) << "a real design, not an empty box";
  }
  // Only the last content is left in the window; the others are gone.
  game.Frame();
  // The text widget is a permanent child of the container, so the count is 2 rather than 1. Copies
  // left behind by the loop would raise it. The extra frame above gives the replaced copies time
  // to go.
  EXPECT_EQ(popup->PopupWindowContentContainer->childCount(), 2u) << "the text widget and the current content";
}

// The price is read from the object named "PriceTag" in each copy, so both unlock designs have to
// keep that name.
TEST_F(PopupWindowTest, UnlockOffersNameThePriceOf250Credits) {
  for (Prefab kind : {Prefab::FixedLevelLockedPopupPrefab, Prefab::MixedLevelLockedPopupPrefab}) {
    popup->SetupContent(kind);
    EXPECT_EQ(engine::VisibleText(*popup->GetPopupWindowContent()->Find("PriceTag")), "250");
  }
}

// A content controller added by the scene, as the typed questions add theirs.
class CountingContent : public engine::Behaviour<CountingContent> {
 public:
  // Lives in each copy separately, so the count tells which copy's controller received the tap.
  int yes = 0;
  void OnClickYes() { ++yes; }
};

// The button is bound once, on the template, and every copy has to lead to its own controller.
// After two copies the tap reaches only the current one: its count is 1 and the template's stays
// 0. A binding that kept pointing at the template would give the reverse.
TEST_F(PopupWindowTest, TemplateButtonsCallTheControllerOfTheirOwnCopy) {
  engine::Object* templ = popup->Prefab_SkipQuestionSure;
  // The controller and its binding are added before SetupContent, because a copy has only what the
  // template held when it was made.
  auto* original = templ->AddComponent<CountingContent>();
  BindContentButton<CountingContent>(testing::FindNamed(templ, "YesButton"), &CountingContent::OnClickYes);
  for (int copy = 0; copy < 2; ++copy) {
    popup->SetupContent(Prefab::SkipQuestionSure);
    popup->Show();
    game.Frame();
  }
  ASSERT_TRUE(game.Tap(ContentPart("YesButton")));
  EXPECT_EQ(popup->GetContentController<CountingContent>()->yes, 1);
  EXPECT_EQ(original->yes, 0);
}

// An unknown kind must be turned away before the defaults are restored. The content, the white
// window and the one listener from "GET MORE" all survive, so a wrong value cannot leave an open
// window half reset.
TEST_F(PopupWindowTest, AKindWithoutTemplateChangesNothing) {
  popup->SetupContent(Prefab::NotEnoughCoins);
  popup->SetWindowColor(engine::Color::White());
  popup->SetupActionButton1("GET MORE", [] {});
  engine::Object* before = popup->GetPopupWindowContent();
  popup->SetupContent(static_cast<Prefab>(99));
  EXPECT_EQ(popup->GetPrefab(static_cast<Prefab>(99)), nullptr);
  EXPECT_EQ(popup->GetPopupWindowContent(), before);
  EXPECT_EQ(WindowColor(), engine::Color::White());
  EXPECT_EQ(popup->ActionButton1->listenerCount(), 1u);
}

// The first content changes the colours, the overlay flag and the button; the second must undo all
// of it. Openers therefore set only what differs from the defaults, and must do so after
// SetupContent.
TEST_F(PopupWindowTest, EveryNewContentRestoresTheDefaults) {
  popup->SetupContent(Prefab::LearnMore);
  popup->SetOverlayColor({0, 0, 0, 0.6f});
  popup->SetWindowColor(engine::Color::Clear());
  popup->SetOverlayClosing(false);
  popup->SetupActionButton1("CLOSE", {0, 150}, [] {});
  // A fully clear window colour also stops the window from catching taps, so setting the colour
  // has an effect beyond its look.
  EXPECT_FALSE(popup->PopupWindow->GetComponent<engine::Image>()->raycastTarget);

  popup->SetupContent(Prefab::NotEnoughCoins);
  EXPECT_EQ(OverlayColor(), (engine::Color{0, 0, 0, 0.4f}));
  EXPECT_EQ(WindowColor(), (engine::Color{0.933f, 0.29f, 0.38f, 1}));
  EXPECT_TRUE(popup->PopupWindow->GetComponent<engine::Image>()->raycastTarget) << "catches taps again";
  EXPECT_TRUE(popup->IsOverlayClosing());
  EXPECT_TRUE(popup->CloseButton->activeSelf());
  // The panel and its button stay hidden until an action button is set up, so a content without
  // one shows no empty button row.
  EXPECT_FALSE(popup->ButtonsPanel->activeSelf());
  EXPECT_FALSE(popup->ActionButton1->gameObject()->activeSelf());
  EXPECT_EQ(popup->ActionButton1->listenerCount(), 0u);
}

// Template contents are copies that are discarded when replaced, but the text widget is a fixed
// part of the window. It may only be deactivated, or the pointer held by the popup would no longer
// lead to a live widget.
TEST_F(PopupWindowTest, TextContentReusesOneWidgetThatTemplateContentsOnlyHide) {
  popup->SetupContent(std::string("Not enough letters left."));
  engine::Object* text = popup->GetPopupWindowContent();
  ASSERT_EQ(text, popup->TextPopupWindowContent->gameObject());
  EXPECT_EQ(popup->TextPopupWindowContent->text, "Not enough letters left.");
  popup->Show();
  game.Frame();
  EXPECT_TRUE(text->activeInHierarchy());

  popup->SetupContent(Prefab::AdNotAvailable);
  game.Frame();
  EXPECT_FALSE(text->activeSelf());
  EXPECT_FALSE(text->destroyed());

  popup->SetupContent(std::string("Again"));
  EXPECT_EQ(popup->GetPopupWindowContent(), text);
  // No second Show is needed here: the window is still open, so the reactivated widget is visible
  // at once.
  EXPECT_TRUE(text->activeInHierarchy());
  EXPECT_EQ(game.TextOf(ContentPath("TextPopupWindowContent")), "Again");
}

// Each form sets every property it does not take back to a default. The second call gives no
// colour or size, so grey and 160 by 70 become the standard colour and 200 by 70; the third gives
// no position, so {0, 150} becomes {0, 0}. Callbacks are the exception: they add up, and one tap
// raises first to 1 and second to 2.
TEST_F(PopupWindowTest, ActionButtonFormsSetTheirLookAndListenersAccumulate) {
  popup->SetupContent(Prefab::LeaveFeedback);
  int first = 0, second = 0;
  popup->SetupActionButton1("Close", {0.3f, 0.3f, 0.3f, 1}, {160, 70}, [&] { ++first; });
  engine::Object& b = *popup->ActionButton1->gameObject();
  EXPECT_EQ(b.GetComponent<engine::Image>()->color, (engine::Color{0.3f, 0.3f, 0.3f, 1}));
  EXPECT_EQ(b.rect.sizeDelta, (engine::Vec2{160, 70}));
  EXPECT_EQ(engine::VisibleText(b), "Close");

  popup->SetupActionButton1("CLOSE", {0, 150}, [&] { ++second; });
  EXPECT_EQ(b.rect.anchoredPosition, (engine::Vec2{0, 150}));
  EXPECT_EQ(b.GetComponent<engine::Image>()->color, PopupInterfaceController::kActionButtonColor);
  EXPECT_EQ(b.rect.sizeDelta, (engine::Vec2{200, 70}));
  EXPECT_EQ(engine::VisibleText(b), "CLOSE");

  popup->SetupActionButton1("OK", [&] { ++second; });
  EXPECT_EQ(b.rect.anchoredPosition, (engine::Vec2{0, 0}));
  popup->Show();
  game.Frame();
  ASSERT_TRUE(game.Tap(kActionButton));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2) << "one tap runs every callback set up since the content";
  EXPECT_TRUE(popup->IsOpen()) << "the button itself never closes the window";
}

// Closing hides the overlay at once, while the window object stays active so that its "shrink"
// state can play.
TEST_F(PopupWindowTest, ShowAndCloseDriveTheWindowAndOverlay) {
  OpenWithClose(Prefab::NotEnoughCoins, "GET MORE");
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_TRUE(game.Active(kOverlay));
  EXPECT_EQ(game.StateOf(WindowPath()), "enlarge");
  EXPECT_EQ(game.TextOf(kActionButton), "GET MORE");
  game.Sounds();

  ASSERT_TRUE(game.Tap(kActionButton));
  EXPECT_FALSE(popup->IsOpen());
  // The one click comes from Close, which plays it even when called directly, so the tap adds no
  // click of its own.
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-click"});
  EXPECT_EQ(game.StateOf(WindowPath()), "shrink");
  EXPECT_FALSE(game.Active(kOverlay));
  EXPECT_TRUE(popup->PopupWindow->activeSelf()) << "shrink hides the window; it stays active";
  EXPECT_TRUE(game.Active(ContentPath("NotEnoughCoins"))) << "the content stays until the next one";
}

// "enlarge" is expected three times: once from OpenWithClose and once from each of the two later
// Show calls. The "enlarge-horizontal" of the first content is a different state and does not
// count.
TEST_F(PopupWindowTest, ShowHorizontalAndAReplacedContentReplayTheirStates) {
  popup->SetupContent(Prefab::LearnMore);
  popup->ShowHorizontal();
  game.Frame();
  EXPECT_EQ(game.StateOf(WindowPath()), "enlarge-horizontal");

  // A callback that opens the next content keeps the window open and plays
  // "enlarge" again from its first frame.
  OpenWithClose(Prefab::RatePopup);
  popup->SetupContent(Prefab::RatePopupLikeYes);
  popup->Show();
  game.Frame();
  popup->SetupContent(Prefab::RatePopupLikeNo);
  popup->Show();
  game.Frame();
  EXPECT_TRUE(popup->IsOpen());
  std::vector<std::string> log = WindowStates();
  EXPECT_EQ(std::count(log.begin(), log.end(), "enlarge"), 3);
  EXPECT_EQ(ContentName(), "RatePopupLikeNo");
}

// Calling Close on a window that was never opened still plays the click and raises the closing
// flag, which makes the screen leave Escape alone while it is set. Callers that may run twice have
// to check IsOpen themselves.
TEST_F(PopupWindowTest, CloseHasNoGuard) {
  game.Sounds();
  popup->Close();
  EXPECT_TRUE(popup->IsClosing());
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-click"});
}

struct OverlayCase {
  const char* name;
  bool overlayClosing;
  bool closes;
};

class PopupOverlayTest : public PopupWindowTest, public ::testing::WithParamInterface<OverlayCase> {};

// With the flag off, the close control disappears together with the tap on the overlay, so the
// action button is the visible way out that remains.
TEST_P(PopupOverlayTest, ATapOutsideTheWindowClosesOnlyWithOverlayClosingOn) {
  popup->SetupContent(Prefab::ItemsReceived);
  popup->SetOverlayClosing(GetParam().overlayClosing);
  popup->SetupActionButton1("OK", [this] { popup->Close(); });
  popup->Show();
  game.Frame();
  EXPECT_EQ(popup->CloseButton->activeSelf(), GetParam().overlayClosing) << "the close control follows the flag off";
  game.driver().TapAt({360, 40});  // the overlay, far below the window
  EXPECT_EQ(popup->IsOpen(), !GetParam().closes);
  EXPECT_EQ(game.StateOf(WindowPath()), GetParam().closes ? "shrink" : "enlarge");
}

INSTANTIATE_TEST_SUITE_P(Cases, PopupOverlayTest,
                         ::testing::Values(OverlayCase{"On", true, true}, OverlayCase{"Off", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Switching the flag off hides the close control, but switching it on does not bring it back. Only
// the next SetupContent does, so an opener that wants the control must not switch the flag off
// first.
TEST_F(PopupWindowTest, SwitchingOverlayClosingBackOnOnlyStoresTheFlag) {
  popup->SetupContent(Prefab::AdNotAvailable);
  popup->SetOverlayClosing(false);
  popup->SetOverlayClosing(true);
  EXPECT_TRUE(popup->IsOverlayClosing());
  EXPECT_FALSE(popup->CloseButton->activeSelf()) << "the close control stays as it was";
}

TEST_F(PopupWindowTest, TheCloseControlCloses) {
  OpenWithClose(Prefab::AdNotAvailable, "CLOSE");
  game.Sounds();
  ASSERT_TRUE(game.Tap(kCloseButton));
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(game.StateOf(WindowPath()), "shrink");
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-click"});
}

// The window covers part of the overlay, so closing by a tap beside the card works only because
// the clear window stops catching taps.
TEST_F(PopupWindowTest, AClearWindowLetsTapsThroughToTheOverlay) {
  popup->SetupContent(Prefab::LearnMore);
  popup->SetWindowColor(engine::Color::Clear());
  popup->SetupActionButton1("CLOSE", {0, 150}, [this] { popup->Close(); });
  popup->ShowHorizontal();
  game.Frame();
  // A point of the window below the content's card: only the clear window
  // lies over the overlay there.
  engine::Rect card = popup->GetPopupWindowContent()->WorldRect();
  engine::Rect window = popup->PopupWindow->WorldRect();
  // Lies 40 units inside the window's left edge and halfway between the lower edges of window and
  // card. With edges at 200 and 300, for example, y would be 250: in the window but outside the
  // card.
  engine::Vec2 below{window.x + 40, (window.y + card.y) / 2};
  // Checked before the tap, so that a changed layout fails here instead of letting the tap land on
  // something else.
  ASSERT_EQ(game.app().RaycastAt(below), popup->UntouchableOverlay);
  game.driver().TapAt(below);
  EXPECT_FALSE(popup->IsOpen());
}

// The call goes through the host interface, which sets up the content and its "CLOSE" button and
// shows the window by itself; the caller adds nothing.
TEST_F(PopupWindowTest, TheAdvertServiceGetsTheAdNotAvailablePopup) {
  static_cast<AdPopupHost*>(popup)->ShowAdNotAvailablePopup();
  game.Frame();
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(ContentName(), "AdNotAvailable");
  EXPECT_EQ(game.TextOf(kActionButton), "CLOSE");
  ASSERT_TRUE(game.Tap(kActionButton));
  EXPECT_FALSE(popup->IsOpen());
}

// ---- Escape ---------------------------------------------------------------

TEST_F(PopupWindowTest, EscapeClosesTheOpenPopupAndTheScreenBeneathIgnoresIt) {
  // The popup's step has update order -100 and so runs before the probe's in the same frame. It
  // closes the window and leaves IsClosing true, and the probe then counts the key as ignored.
  // Without that flag the probe would find a closed popup and act on the same press, so one key
  // would both close the popup and leave the screen.
  OpenWithClose(Prefab::ItemsReceived, "OK");
  popup->SetOverlayClosing(false);  // Escape closes even then
  game.Escape();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_TRUE(popup->IsClosing()) << "set for the rest of this frame";
  EXPECT_EQ(probe->ignored, 1);
  EXPECT_EQ(probe->handled, 0);

  // This frame without a key is what clears the flag. The next Escape then raises handled to 1,
  // while ignored stays at 1 from the first press.
  game.Frame();
  EXPECT_FALSE(popup->IsClosing()) << "cleared by the next step without Escape";
  game.Escape();
  EXPECT_EQ(probe->handled, 1) << "the next Escape belongs to the screen";
  EXPECT_EQ(probe->ignored, 1);
}

TEST_F(PopupWindowTest, EscapeRightAfterAButtonCloseIsStillTheScreens) {
  // Closed by its button in one frame, the popup clears isClosing in its
  // next step when Escape finds it closed, before the screen looks.
  OpenWithClose(Prefab::AdNotAvailable, "CLOSE");
  // Here the close happens outside the popup's own Escape step, so the flag covers only the time
  // until that step next runs and does not swallow the following key.
  popup->Close();
  EXPECT_TRUE(popup->IsClosing());
  game.Escape();
  EXPECT_FALSE(popup->IsClosing());
  EXPECT_EQ(probe->handled, 1);
}

}  // namespace
}  // namespace marrowlark
