/*
 * Runs the shop's three pages and pays out the rewards of its adverts. Show resets the shop to the
 * offers page, and the advert buttons hand the ad manager a callback that leads back to one of the
 * Receive methods. Those change the player's data, save it, refresh the balances and open a reward
 * popup. OnClickClose either closes the shop or first turns to the after-shop page, depending on
 * the player's supported flag, the page in view and whether an advert is loaded.
 */
#include "src/popups/shop_controller.h"

#include "engine/anim/animator.h"
#include "engine/app.h"
#include "src/content/game_data_manager.h"
#include "src/popups/general_items_received.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_services.h"
#include "src/services/ad_manager.h"

namespace marrowlark {

namespace {

constexpr engine::Color kMainBackdrop{0, 0, 0, 0.75f};
constexpr engine::Color kAfterShopBackdrop{0, 0, 0, 0.9f};
// The same place the layout gives the content area, so the two have to change together.
constexpr engine::Vec2 kContentAreaHome{0, -100};
constexpr float kAdsReady = 1, kAdsNotReady = 0.4f;
constexpr float kSupportReady = 1, kSupportNotReady = 0.5f;

// False as well when there is no ad manager, so the offers are then dimmed and the after-shop page
// is skipped.
bool AdvertLoaded() {
  return AdManager::Instance &&
         AdManager::Instance->GetShopRewardedLoadState() == AdManager::RewardedLoadState::LOADED;
}

void SetActive(engine::Object* o, bool active) {
  if (o) o->SetActive(active);
}

// The reward callbacks reach the scene's shop when the advert pays: the
// advert may outlive the screen that asked for it.
template <void (ShopController::*Receive)(const std::string&, double)>
AdManager::RewardedActionDelegate RewardCallback() {
  // The method to call is a template argument, so the lambda captures nothing and holds no pointer
  // to a shop that may be gone.
  return [](const std::string& type, double amount) {
    if (ShopController* shop = ShopController::Find()) (shop->*Receive)(type, amount);
  };
}

}  // namespace

ShopController* ShopController::Find() {
  engine::App* app = engine::App::Current();
  // The search has to include inactive objects, because a closed shop is one.
  return app ? app->FindObjectOfType<ShopController>(true) : nullptr;
}

bool ShopController::IsShown() const { return object().activeSelf(); }

void ShopController::Show() {
  UpdateCreditsAndOverlays();
  // Asks for an advert only when none is loaded or on its way.
  if (AdManager::Instance &&
      AdManager::Instance->GetShopRewardedLoadState() == AdManager::RewardedLoadState::NOT_LOADED)
    AdManager::Instance->LoadShopRewardedAd();
  if (OverlayImage) OverlayImage->color = kMainBackdrop;
  // The shop may have been closed from another page, so the page states are set anew on each
  // opening.
  SetActive(MainContent, true);
  SetActive(CloseButton, true);
  SetActive(AfterShop, false);
  SetActive(ThankYouPage, false);
  object().SetActive(true);
  if (auto* a = object().GetComponent<engine::Animator>()) a->Play("fade-in", true);
  if (contentArea) contentArea->rect.anchoredPosition = kContentAreaHome;
  RefreshBalances();

  AnalyticsManager::Event e(AnalyticsManager::EventType::OPEN_SHOP);
  auto* data = GameDataManager::Instance;
  std::string gameState = data ? GetOr<std::string>(data->getProperty("game_state"), "") : "";
  e.SetParameter("game_state", gameState);
  AddBalanceParameters(e);
  // The level is sent only when the shop was opened during a game and its category is known.
  if (gameState == "game" && data)
    if (const Category* c = GetOr<const Category*>(data->getProperty("game_category"), nullptr))
      e.SetParameter("level", c->id);
  LogAnalyticsEvent(e);
}

void ShopController::UpdateCreditsAndOverlays() {
  if (GameDataManager::Instance) GameDataManager::Instance->UpdateTopBar();
  RefreshBalances();
  // Only the opacity changes here: the offers are dimmed to 0.4 while no advert is loaded.
  if (AdsGroup) AdsGroup->alpha = AdvertLoaded() ? kAdsReady : kAdsNotReady;
}

void ShopController::RefreshBalances() {
  auto* data = GameDataManager::Instance;
  if (!data) return;
  if (CreditsText) CreditsText->text = std::to_string(data->credits);
  if (DiamondsText) DiamondsText->text = std::to_string(data->diamonds);
}

// A supporter leaves at once. Anyone else on the offers page gets the after-shop page first if an
// advert is loaded. That page hides MainContent, so the next call falls to the last branch and
// closes: one invitation per opening at most.
void ShopController::OnClickClose() {
  PlaySound("menu-click");
  auto* data = GameDataManager::Instance;
  if (data && data->supported) {
    if (auto* a = object().GetComponent<engine::Animator>()) a->Play("fade-out");
    object().SetActive(false);
  } else if (MainContent && MainContent->activeSelf() && AdvertLoaded()) {
    ShowAfterShop();
  } else {
    object().SetActive(false);
  }
}

void ShopController::ShowAfterShop() {
  SetActive(MainContent, false);
  SetActive(AfterShop, true);
  // The page has its own button for leaving, which also calls OnClickClose.
  SetActive(CloseButton, false);
  if (OverlayImage) OverlayImage->color = kAfterShopBackdrop;
  if (AfterShopAdCreditsButton) AfterShopAdCreditsButton->alpha = AdvertLoaded() ? kSupportReady : kSupportNotReady;
}

void ShopController::ShowThankYouPage() {
  SetActive(MainContent, false);
  SetActive(AfterShop, false);
  SetActive(ThankYouPage, true);
  SetActive(CloseButton, true);
}

void ShopController::ShowCreditsAd() {
  PlaySound("menu-click");
  if (AdManager::Instance) AdManager::Instance->ShowShopRewardedAd(RewardCallback<&ShopController::ReceiveAdCredits>());
}

void ShopController::ShowDiamondsAd() {
  PlaySound("menu-click");
  if (AdManager::Instance)
    AdManager::Instance->ShowShopRewardedAd(RewardCallback<&ShopController::ReceiveAdDiamonds>());
}

void ShopController::ShowSupportCreditsAd() {
  PlaySound("menu-click");
  if (AdManager::Instance)
    AdManager::Instance->ShowShopRewardedAd(RewardCallback<&ShopController::ReceiveSupportAdCredits>());
}

// The type and amount reported by the advert are ignored. The reward is the fixed kAdCredits, the
// number the offer shows: a balance of 40 becomes 65.
void ShopController::ReceiveAdCredits(const std::string&, double) {
  if (auto* data = GameDataManager::Instance) {
    data->credits += kAdCredits;
    data->SaveUserData();
  }
  RefreshBalances();
  ShowRewardPopup(kAdCredits, 0);
}

void ShopController::ReceiveAdDiamonds(const std::string&, double) {
  if (auto* data = GameDataManager::Instance) {
    data->diamonds += kAdDiamonds;
    data->SaveUserData();
  }
  RefreshBalances();
  ShowRewardPopup(0, kAdDiamonds);
}

// The supported flag and the credits go into one save. From then on OnClickClose skips the
// after-shop page.
void ShopController::ReceiveSupportAdCredits(const std::string&, double) {
  if (auto* data = GameDataManager::Instance) {
    data->supported = true;
    data->credits += kAdCredits;
    data->SaveUserData();
  }
  RefreshBalances();
  ShowThankYouPage();
  ShowRewardPopup(kAdCredits, 0);
}

// Only announces a reward: the callers have already added and saved it, so nothing is lost if no
// popup is found. The currency that was not earned is passed as 0.
void ShopController::ShowRewardPopup(int credits, int diamonds) {
  PopupInterfaceController* popup = PopupInterfaceController::Find();
  if (!popup) return;
  popup->SetupContent(PopupInterfaceController::PopupPrefab::ItemsReceived);
  if (auto* items = popup->GetContentController<General_ItemsReceived>()) items->Setup(credits, diamonds);
  popup->SetOverlayClosing(false);
  popup->SetupActionButton1("CLAIM", [popup] { popup->Close(); });
  popup->Show();
}

// Escape follows the same rules as the close button, so on the offers page it may lead to the
// after-shop page first.
void ShopController::Update(float) {
  if (app().input().GetKeyDown(engine::Key::Escape)) OnClickClose();
}

void ShopController::RemapReferences(const engine::CloneMap& m) {
  m(OverlayImage);
  m(MainContent);
  m(AfterShop);
  m(ThankYouPage);
  m(CloseButton);
  m(contentArea);
  m(AdsGroup);
  m(AfterShopAdCreditsButton);
  m(CreditsText);
  m(DiamondsText);
}

}  // namespace marrowlark
