// Implemented by the scene's popup window: AdManager asks it for the
// advert-not-available dialog when the shop wants an advert that is not
// ready. The implementation sets up the content AdNotAvailable, an action
// button "CLOSE" that closes the popup, and shows it.
#pragma once

namespace marrowlark {

class AdPopupHost {
 public:
  virtual ~AdPopupHost() = default;
  virtual void ShowAdNotAvailablePopup() = 0;
};

}  // namespace marrowlark
