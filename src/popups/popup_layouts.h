// Builders of the parts every scene carries: the popup window with its
// fourteen content templates, the shop, the settings panel with its button,
// the master-sound and feedback buttons, the rate prompt and the mascot.
//
// Drawing order follows sibling order, so a scene adds them after its
// screens, in this order: mascot, settings panel, shop, popup window (the
// reward popup shows over the shop; the shop over the settings panel). The
// settings button belongs to a screen, beneath the panel's overlay.
#pragma once

#include "engine/builder.h"

namespace marrowlark {

class PopupInterfaceController;
class ShopController;
class SettingsPanelController;
class RatePopupController;
class MainCharacterController;
class SoundButton;
class FeedbackButton;

// The popup window, full screen, with its templates. The templates of the
// typed-question hint menu and skip confirmation hold named parts for the
// content controllers of the presenters, which the scene adds to them:
//   Prefab_UseGuessHint: "HintRemoveUselessButton" with the children
//     "RemoveUselessPriceText" and "RemoveUselessPriceIcon";
//     "HintFillInButton" with "FillInPriceText" and "FillInPriceIcon";
//   Prefab_SkipQuestionSure: "YesButton", "CancelButton".
// BindContentButton (content_button_binding.h) binds such a button so that
// each copy of the template calls its own controller.
PopupInterfaceController* BuildPopupWindow(engine::ui::Node parent);

// The shop, full screen, inactive until shown.
ShopController* BuildShop(engine::ui::Node parent);

// The settings panel and its overlay (the panel slides in from the right).
// `shop` may be null: the scene's shop is then found when needed.
SettingsPanelController* BuildSettingsPanel(engine::ui::Node parent, ShopController* shop = nullptr);
// A round gear button "SettingsButton" at the top right of `parent` that
// opens and closes the panel; the caller may move it.
engine::ui::Node BuildSettingsButton(engine::ui::Node parent, SettingsPanelController* settings);

// A round "SoundButton" (master sound) and "FeedbackButton", placed by the
// caller (centred on the parent until moved).
SoundButton* BuildSoundButton(engine::ui::Node parent);
FeedbackButton* BuildFeedbackButton(engine::ui::Node parent);

// Adds the rate prompt to the popup's object (the menu scene only).
RatePopupController* BuildRatePopup(PopupInterfaceController* popup);

// The mascot at the bottom left of `parent`, with its speech bubble to the
// right of it; the caller may move the returned controller's object.
MainCharacterController* BuildMascot(engine::ui::Node parent);

}  // namespace marrowlark
