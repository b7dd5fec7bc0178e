/*
 * Asks the overlays in a fixed order, popup, shop, settings, and stops at the first one showing,
 * so a single press cannot act on two of them.
 */
#include "src/menu/back_key.h"

#include "src/popups/popup_interface_controller.h"
#include "src/popups/settings_panel_controller.h"
#include "src/popups/shop_controller.h"

namespace marrowlark {

bool BackKeyTakenByOverlays(engine::App& app) {
  // A popup that is still closing counts too, or the press that closed it would also reach the
  // screen.
  if (auto* popup = PopupInterfaceController::Find(); popup && (popup->IsClosing() || popup->IsOpen())) return true;
  if (auto* shop = ShopController::Find(); shop && shop->IsShown()) return true;
  if (auto* settings = app.FindObjectOfType<SettingsPanelController>(); settings && settings->IsOpen()) {
    settings->ToggleSettings();
    return true;
  }
  return false;
}

}  // namespace marrowlark
