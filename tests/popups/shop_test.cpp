// The shop: its three pages, the advert offers and their rewards, the visit
// event and the Escape key, played with a scripted advert service and with
// the house advert.
#include <gtest/gtest.h>

#include "popup_test_scene.h"
#include "src/popups/general_items_received.h"
#include "src/services/house_advert.h"
#include "src/services/house_advert_service.h"

namespace marrowlark {
namespace {

using Prefab = PopupInterfaceController::PopupPrefab;
using LoadState = AdManager::RewardedLoadState;
using testing::ScriptedAds;

constexpr const char* kShop = "Shop";
constexpr const char* kShopClose = "Shop/CloseButton";
constexpr const char* kCreditsOffer = "Shop/MainContent/Panel/ContentArea/AdsGroup/CreditsOffer/ShowCreditsAdButton";
constexpr const char* kDiamondsOffer =
    "Shop/MainContent/Panel/ContentArea/AdsGroup/DiamondsOffer/ShowDiamondsAdButton";
// Sits on the after-shop page, not the main one, so it can be tapped only after a first close.
// Watch() takes care of that.
constexpr const char* kSupportOffer = "Shop/AfterShop/Card/AfterShopAdCreditsButton";
constexpr const char* kShopCredits = "Shop/MainContent/Panel/ContentArea/Balances/Credits/Amount";

// Fixture for the shop with an advert service that treats each load in the given way. The outcome
// is a template parameter because the base constructor needs it before the game starts and the
// first advert is requested.
template <ScriptedAds::OnLoad Load>
class ShopTestWith : public testing::PopupSceneTest {
 protected:
  ShopTestWith() : PopupSceneTest(Load) {}
  void SetUp() override {
    PopupSceneTest::SetUp();
    // Without this wait the manager could still be loading when a test opens the shop, and the
    // offers would be dimmed.
    game.Wait(0.1f);  // the first advert's notifications reach the manager
    analytics->Clear();
    game.Sounds();
  }
  // Shows the shop directly, not through a button, so no click sound is added. The frame lets the
  // opening take effect before anything is checked.
  void OpenShop() {
    shop->Show();
    game.Frame();
  }
  // The manager's view of the advert, which decides between bright and dimmed offers and between
  // the after-shop page and a plain close.
  LoadState State() const { return AdManager::Instance->GetShopRewardedLoadState(); }
  float AdsOpacity() const { return shop->AdsGroup->alpha; }
  bool Page(const char* name) const { return game.Active(std::string(kShop) + "/" + name); }
  // Opens the shop and plays the credits, diamonds or support advert.
  void Watch(const char* offer) {
    // Can be called with the shop open or closed. For the support offer it first taps the close
    // button, which leads to the after-shop page only while an advert is ready and the player is
    // not yet a supporter.
    if (!shop->IsShown()) OpenShop();
    if (std::string(offer) == kSupportOffer && !Page("AfterShop")) {
      ASSERT_TRUE(game.Tap(kShopClose));
    }
    ASSERT_TRUE(game.Tap(offer));
    // Gives the scripted advert time to report its reward or its closing before the test looks at
    // the balances.
    game.Wait(0.1f);
  }
  // Text of one row of the reward popup. It is empty both when that popup is not showing and when
  // the row is hidden, so a case can expect "" for the currency it does not pay.
  std::string RewardRow(const char* row) const {
    auto* items = popup->GetContentController<General_ItemsReceived>();
    if (!items) return "";
    engine::Object* panel = std::string(row) == "credits" ? items->CreditsPanel : items->DiamondsPanel;
    return panel->activeSelf() ? engine::VisibleText(*panel) : "";
  }
};

using ShopTest = ShopTestWith<ScriptedAds::OnLoad::Succeed>;
using ShopLoadingTest = ShopTestWith<ScriptedAds::OnLoad::Wait>;
using ShopFailedLoadTest = ShopTestWith<ScriptedAds::OnLoad::Fail>;

// Covers the state on opening: which pages show, the overlay's shade, the scroll position, the
// balance and the logged visit.
TEST_F(ShopTest, OpensOnTheMainPageAndLogsTheVisit) {
  // Leaves the content scrolled away on purpose; opening has to bring it back to -100, so a visit
  // never starts halfway down the page.
  shop->contentArea->rect.anchoredPosition = {0, 300};
  OpenShop();
  EXPECT_TRUE(shop->IsShown());
  EXPECT_EQ(game.StateOf(kShop), "fade-in");
  EXPECT_TRUE(Page("MainContent"));
  EXPECT_TRUE(Page("CloseButton"));
  EXPECT_FALSE(Page("AfterShop"));
  EXPECT_FALSE(Page("ThankYouPage"));
  EXPECT_EQ(shop->OverlayImage->color, (engine::Color{0, 0, 0, 0.75f}));
  EXPECT_EQ(shop->contentArea->rect.anchoredPosition, (engine::Vec2{0, -100}));
  EXPECT_EQ(AdsOpacity(), 1.0f) << "the advert is ready";
  EXPECT_EQ(game.TextOf(kShopCredits), "120");

  ASSERT_EQ(analytics->Names(), std::vector<std::string>{"open_shop"});
  const auto& e = analytics->events.back();
  EXPECT_EQ(e.Keys(), (std::vector<std::string>{"game_state", "credits", "diamonds"}));
  EXPECT_EQ(e.String("game_state"), "menu");
  EXPECT_EQ(e.Int("credits"), 120);
  EXPECT_EQ(e.Int("diamonds"), 0);
}

// The event has the same three keys as in the menu, with level added at the end. The level is
// logged by its id.
TEST_F(ShopTest, InAGameTheVisitNamesTheLevelBeingPlayed) {
  ASSERT_FALSE(data->categories.empty());
  const Category* level = &data->categories.front();
  data->setProperty("game_state", std::string("game"));
  data->setProperty("game_category", level);
  data->diamonds = 4;
  OpenShop();
  const auto* e = analytics->Last("open_shop");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Keys(), (std::vector<std::string>{"game_state", "credits", "diamonds", "level"}));
  EXPECT_EQ(e->String("game_state"), "game");
  EXPECT_EQ(e->String("level"), level->id);
  EXPECT_EQ(e->Int("diamonds"), 4);
}

// One offer with the balances expected afterwards. These are totals, not amounts paid: the player
// starts with 120 credits and 0 diamonds, so 25 credits give 145.
struct RewardCase {
  const char* name;
  const char* offer;
  int credits, diamonds;
  const char* creditsRow;
  const char* diamondsRow;
};

class ShopRewardTest : public ShopTest, public ::testing::WithParamInterface<RewardCase> {};

// The reward is paid and saved when the advert reports it, before the popup is answered. Quitting
// with the popup open therefore loses nothing, and CLAIM merely closes it.
TEST_P(ShopRewardTest, AWatchedAdvertPaysAtOnceAndIsAnnounced) {
  const RewardCase& c = GetParam();
  ads->onShow = ScriptedAds::OnShow::RewardAndClose;
  Watch(c.offer);
  EXPECT_EQ(ads->showRequests, 1);
  EXPECT_EQ(data->credits, c.credits);
  EXPECT_EQ(data->diamonds, c.diamonds);
  EXPECT_EQ(Saved().credits, c.credits) << "saved at once";
  EXPECT_EQ(Saved().diamonds, c.diamonds);
  EXPECT_EQ(game.TextOf(kShopCredits), std::to_string(c.credits));

  ASSERT_TRUE(popup->IsOpen());
  EXPECT_EQ(ContentName(), "ItemsReceived");
  EXPECT_EQ(RewardRow("credits"), c.creditsRow);
  EXPECT_EQ(RewardRow("diamonds"), c.diamondsRow);
  EXPECT_FALSE(popup->CloseButton->activeSelf()) << "no close control on a reward";
  EXPECT_EQ(game.TextOf(kActionButton), "CLAIM");
  ASSERT_TRUE(game.Tap(kActionButton));
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(data->credits, c.credits) << "claiming pays nothing more";
}

// Credits and Support pay the same 25 credits from different pages, while Diamonds pays 1 and
// leaves the credits at 120.
INSTANTIATE_TEST_SUITE_P(Offers, ShopRewardTest,
                         ::testing::Values(RewardCase{"Credits", kCreditsOffer, 145, 0, "x 25", ""},
                                           RewardCase{"Diamonds", kDiamondsOffer, 120, 1, "", "x 1"},
                                           RewardCase{"Support", kSupportOffer, 145, 0, "x 25", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A way for the advert to end without a reward.
struct NoPayCase {
  const char* name;
  ScriptedAds::OnShow onShow;
};

class ShopNoPayTest : public ShopTest, public ::testing::WithParamInterface<NoPayCase> {};

// The advert is requested in both cases, as the count of 1 shows, but neither balance nor save may
// change and the shop stays open behind it.
TEST_P(ShopNoPayTest, AnAdvertThatIsNotWatchedToTheEndPaysNothing) {
  ads->onShow = GetParam().onShow;
  Watch(kCreditsOffer);
  EXPECT_EQ(ads->showRequests, 1);
  EXPECT_EQ(data->credits, 120);
  EXPECT_EQ(Saved().credits, 120);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_TRUE(shop->IsShown());
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopNoPayTest,
                         ::testing::Values(NoPayCase{"ClosedEarly", ScriptedAds::OnShow::CloseEarly},
                                           NoPayCase{"FailedToShow", ScriptedAds::OnShow::FailToShow}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first close only swaps the main page for the support page, and its darker overlay goes from
// 0.75 to 0.9. The close button is hidden there, so Escape is used for the second close.
TEST_F(ShopTest, ClosingWithAnAdvertReadyInvitesToSupportAndEscapeThenCloses) {
  OpenShop();
  ASSERT_TRUE(game.Tap(kShopClose));
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-click"});
  EXPECT_TRUE(shop->IsShown());
  EXPECT_TRUE(Page("AfterShop"));
  EXPECT_FALSE(Page("MainContent"));
  EXPECT_FALSE(Page("CloseButton"));
  EXPECT_EQ(shop->OverlayImage->color, (engine::Color{0, 0, 0, 0.9f}));
  EXPECT_EQ(shop->AfterShopAdCreditsButton->alpha, 1.0f);

  game.Escape();
  EXPECT_FALSE(shop->IsShown());
  // The probe stands for the screen below. It must still count the shop as open in this frame, or
  // one Escape would both close the shop and act on the screen.
  EXPECT_EQ(probe->ignored, 1) << "the screen sees the shop open in the frame it closes";
  EXPECT_EQ(probe->handled, 0);
}

// The support offer pays the usual credits and also sets a saved flag. With that flag set, closing
// skips the invitation even when an advert is ready.
TEST_F(ShopTest, TheSupportAdvertMakesASupporterForGood) {
  ads->onShow = ScriptedAds::OnShow::RewardAndClose;
  Watch(kSupportOffer);
  EXPECT_TRUE(data->supported);
  EXPECT_EQ(Saved().supported, true);
  EXPECT_TRUE(Page("ThankYouPage"));
  EXPECT_TRUE(Page("CloseButton"));
  EXPECT_FALSE(Page("AfterShop"));
  EXPECT_EQ(ContentName(), "ItemsReceived") << "the reward popup shows over the thank-you page";
  ASSERT_TRUE(game.Tap(kActionButton));

  // From now on closing the shop closes it, on every page.
  ASSERT_TRUE(game.Tap(kShopClose));
  EXPECT_FALSE(shop->IsShown());
  // A second visit starts on the main page again, so this close tests the flag where the
  // invitation would otherwise appear.
  OpenShop();
  ASSERT_TRUE(game.Tap(kShopClose));
  EXPECT_FALSE(shop->IsShown());
  EXPECT_EQ(data->credits, 145) << "paid once for one watch";
}

TEST_F(ShopTest, EscapeOverTheRewardPopupClosesItAndReachesTheShopInTheSameFrame) {
  ads->onShow = ScriptedAds::OnShow::RewardAndClose;
  Watch(kDiamondsOffer);
  ASSERT_TRUE(popup->IsOpen());
  // Watching used up the first advert. The after-shop page needs a loaded one, so without this
  // wait the Escape would close the shop instead of changing its page.
  game.Wait(0.1f);  // the next advert has loaded
  ASSERT_EQ(State(), LoadState::LOADED);
  game.Escape();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_TRUE(Page("AfterShop")) << "the shop took the same Escape as a close";
  // Popup and shop both react to the key, but the screen below must not.
  EXPECT_EQ(probe->handled, 0);
}

TEST_F(ShopTest, TheAdvertServiceRefreshesTheShopsBalances) {
  OpenShop();
  data->credits = 300;
  // Called through the listener interface, which is how the advert side sees the shop. The balance
  // was changed directly in the data, so the label has to be refreshed by this call.
  static_cast<ShopAdListener*>(shop)->UpdateCreditsAndOverlays();
  EXPECT_EQ(game.TextOf(kShopCredits), "300");
}

// Follows one visit through three advert states: loading, loaded, then failed. The offers' opacity
// and the effect of closing have to follow each change while the shop stays open.
TEST_F(ShopLoadingTest, WhileTheAdvertLoadsOffersAreDimmedAndCloseClosesAtOnce) {
  ASSERT_EQ(State(), LoadState::LOADING);
  OpenShop();
  EXPECT_FLOAT_EQ(AdsOpacity(), 0.4f);
  // Taken after opening, so the later comparison covers the tap on the offer and the arrival of
  // the advert.
  int loads = ads->loadRequests;

  // An offer tapped now gets the advert-not-available popup.
  ASSERT_TRUE(game.Tap(kCreditsOffer));
  game.Frame();
  EXPECT_EQ(ContentName(), "AdNotAvailable");
  EXPECT_EQ(ads->showRequests, 0);
  ASSERT_TRUE(game.Tap(kActionButton));

  // Lets the pending load succeed by hand; the shop is not reopened, so the change in opacity must
  // come from the notification.
  ads->Loaded();
  game.Wait(0.1f);
  EXPECT_EQ(AdsOpacity(), 1.0f) << "the offers light up when the advert arrives";
  EXPECT_EQ(ads->loadRequests, loads) << "a loading advert is not asked for again";

  // Takes the ready advert away again, so that the close below has nothing to offer on a support
  // page.
  ads->current->FailToLoad("No fill");
  game.Wait(0.1f);
  shop->OnClickClose();
  game.Frame();
  EXPECT_FALSE(shop->IsShown()) << "no advert ready: no after-shop page";
}

// Opening the shop retries a failed load exactly once. No advert is ready after that either, so
// the offers stay at 0.4 and a single close is enough.
TEST_F(ShopFailedLoadTest, OpeningAfterAFailedLoadStartsANewOne) {
  ASSERT_EQ(State(), LoadState::NOT_LOADED);
  int loads = ads->loadRequests;
  OpenShop();
  EXPECT_EQ(ads->loadRequests, loads + 1);
  EXPECT_FLOAT_EQ(AdsOpacity(), 0.4f);
  ASSERT_TRUE(game.Tap(kShopClose));
  EXPECT_FALSE(shop->IsShown());
}

// ---- The house advert --------------------------------------------------------

class ShopHouseAdvertTest : public testing::PopupSceneTest {
 protected:
  // Runs after the base constructor and before SetUp starts the game, so the house service
  // replaces the one set there in time for the first load.
  ShopHouseAdvertTest() {
    HouseAdvertService::Options o;
    // Short times keep the tests quick. The waits below are chosen to pass them: 1.5 seconds for
    // the load of 1, and 3.5 for the countdown of 3.
    o.loadSeconds = 1;
    o.countdownSeconds = 3;
    AdManager::SetServiceForTesting(std::make_unique<HouseAdvertService>(o));
  }
};

TEST_F(ShopHouseAdvertTest, TheHouseAdvertPaysAfterItsCountdown) {
  game.Wait(1.5f);
  shop->Show();
  game.Frame();
  ASSERT_EQ(shop->AdsGroup->alpha, 1.0f);
  ASSERT_TRUE(game.Tap(kCreditsOffer));
  auto* advert = game.app().FindObjectOfType<HouseAdvert>();
  ASSERT_NE(advert, nullptr);
  game.Wait(3.5f);
  EXPECT_TRUE(advert->rewardEarned());
  // The reward is earned when the countdown ends but reaches the player only after the advert is
  // closed. Its close button is addressed by object id instead of by a path.
  ASSERT_TRUE(game.Tap("#" + std::to_string(advert->CloseButton->id)));
  game.Wait(0.1f);
  EXPECT_EQ(data->credits, 145);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(ContentName(), "ItemsReceived");
}

TEST_F(ShopHouseAdvertTest, EscapeDuringTheAdvertClosesItAndLeavesTheShopAlone) {
  game.Wait(1.5f);
  shop->Show();
  game.Frame();
  ASSERT_TRUE(game.Tap(kCreditsOffer));
  ASSERT_NE(game.app().FindObjectOfType<HouseAdvert>(), nullptr);
  // One second into a countdown of three, so the reward has not been earned when Escape arrives.
  game.Wait(1);
  game.Escape();
  game.Wait(0.5f);
  EXPECT_EQ(game.app().FindObjectOfType<HouseAdvert>(), nullptr) << "the back key closes the advert";
  EXPECT_TRUE(shop->object().activeSelf()) << "and does not reach the shop behind it";
  EXPECT_TRUE(shop->MainContent->activeSelf());
  EXPECT_FALSE(shop->AfterShop->activeSelf());
  // Longer than the whole countdown, to prove that the closed advert does not go on counting and
  // pay later.
  game.Wait(5);
  EXPECT_EQ(data->credits, 120) << "closed early: nothing is paid";
}

}  // namespace
}  // namespace marrowlark
