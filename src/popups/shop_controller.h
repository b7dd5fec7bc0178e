// The shop: a full-screen panel where the player watches rewarded adverts
// for 25 credits or 1 diamond. Closing it without ever having supported the
// game shows the after-shop page, which offers one more advert to support
// the game (25 credits and a thank-you page).
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/widgets.h"
#include "src/services/shop_ad_listener.h"

namespace marrowlark {

class ShopController : public engine::Behaviour<ShopController>, public ShopAdListener {
 public:
  static constexpr int kAdCredits = 25;
  static constexpr int kAdDiamonds = 1;

  // Runs after the screens, so that they see the shop still open in the
  // frame in which Escape closes it.
  ShopController() { updateOrder = 100; }

  engine::Image* OverlayImage = nullptr;
  engine::Object* MainContent = nullptr;
  engine::Object* AfterShop = nullptr;
  engine::Object* ThankYouPage = nullptr;
  engine::Object* CloseButton = nullptr;
  engine::Object* contentArea = nullptr;
  engine::CanvasGroup* AdsGroup = nullptr;
  engine::CanvasGroup* AfterShopAdCreditsButton = nullptr;  // the support-advert button's group
  // Balances shown on the shop's own header (refreshed with the top bar).
  engine::Text* CreditsText = nullptr;
  engine::Text* DiamondsText = nullptr;

  // The scene's shop (it is inactive while closed).
  static ShopController* Find();

  void Show();
  void OnClickClose();
  void UpdateCreditsAndOverlays() override;
  void ShowCreditsAd();
  void ShowDiamondsAd();
  void ShowSupportCreditsAd();
  void ReceiveAdCredits(const std::string& type, double amount);
  void ReceiveAdDiamonds(const std::string& type, double amount);
  void ReceiveSupportAdCredits(const std::string& type, double amount);
  void ShowThankYouPage();

  // The shop is shown (its object is active).
  bool IsShown() const;

  void Update(float dt) override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  void ShowAfterShop();
  void ShowRewardPopup(int credits, int diamonds);
  void RefreshBalances();
};

}  // namespace marrowlark
