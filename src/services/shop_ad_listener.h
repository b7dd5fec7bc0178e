// Implemented by the scene's shop: AdManager tells it when the shop advert
// has loaded or been closed, so its advert offers light up or dim.
#pragma once

namespace marrowlark {

class ShopAdListener {
 public:
  virtual ~ShopAdListener() = default;
  virtual void UpdateCreditsAndOverlays() = 0;
};

}  // namespace marrowlark
