// The settings panel sliding in from the right, its gear button, and the
// master-sound and feedback buttons.
#include "engine/builder.h"
#include "src/popups/feedback_button.h"
#include "src/popups/popup_layouts.h"
#include "src/popups/settings_panel_controller.h"
#include "src/popups/sound_button.h"
#include "src/services/ui_style.h"

namespace marrowlark {

namespace {

using engine::Align;
using engine::Color;
using engine::ui::Node;
using namespace style;

// Used for both the panel's size and the distance of its slide, so that the two stay equal.
constexpr float kPanelWidth = 540;

// The panel's own slide: it waits just outside the right edge and moves in.
engine::Clip Slide(float from, float to) {
  // Both keys are horizontal offsets from the panel's resting place, the second at the clip's end
  // of 0.3 seconds.
  engine::Clip c;
  c.duration = 0.3f;
  c.OffsetX({{0, from}, {0.3f, to}});
  return c;
}

// A switch row: a label and a round switch whose colour says on or off.
engine::Image* SwitchRow(Node parent, const std::string& name, const std::string& label, const std::string& icon,
                         float fromTop, std::function<void()> onClick) {
  // Rows are placed by their distance from the top: the first switch row at 170 is 104 high and
  // ends at 274, which leaves 16 before the next at 290.
  Node row = parent.Child(name + "Row").Top(104, fromTop, 32).Sprite("rounded_18", kDarkCard).NoRaycast();
  row.Child("Label").Stretch(28, 0, 140, 0).Label(label, 32, kTextOnDark, kTextBoldFont, Align::Left).NoRaycast();
  // This transparent 96 by 96 square takes the tap, a little larger than the 80 by 80 circle drawn
  // in it. The circle and its icon let taps through, so they do not block the switch.
  Node sw = row.Child(name).AnchorAt(1, 0.5f).At(-66, 0).Size(96, 96).Color(Color::Clear());
  Node img = sw.Child(name + "Image").AnchorAt(0.5f, 0.5f).Size(80, 80).Sprite("circle", SettingsPanelController::kSwitchOn)
                 .NoRaycast();
  img.Child("Icon").Stretch(18, 18, 18, 18).Sprite(icon).NoRaycast();
  sw.Clickable(std::move(onClick));
  // The button's visual response goes to the visible circle instead of the transparent square.
  sw.button()->targetGraphic = img.image();
  // Returned so that the controller can recolour the circle when the setting changes.
  return img.image();
}

// A link row: an icon and a label across the panel.
Node LinkButton(Node parent, const std::string& name, const std::string& label, const std::string& icon, Color color,
                float fromTop, std::function<void()> onClick) {
  // The link rows are 96 high and stand 116 apart, so 20 stays free between them.
  Node b = parent.Child(name).Top(96, fromTop, 32).Sprite("rounded_18", color);
  b.Clickable(std::move(onClick));
  b.Child("Icon").AnchorAt(0, 0.5f).At(52, 0).Size(48, 48).Sprite(icon).NoRaycast();
  b.Child("Text").Stretch(96, 0, 24, 0).Label(label, kButtonSize, kTextOnDark, kHeadingFont, Align::Left).NoRaycast();
  return b;
}

}  // namespace

// Builds the panel closed and wires it to its controller. The button lambdas hold the controller's
// pointer, so they rely on it living as long as the buttons.
SettingsPanelController* BuildSettingsPanel(Node parent, ShopController* shop) {
  Node root = parent.Child("Settings").Stretch().NoRaycast();
  auto* settings = root.get()->AddComponent<SettingsPanelController>();
  // May be null: OpenShop then looks the shop up in the scene.
  settings->ShopController = shop;

  // Behind the open panel: dims the screen and takes every tap; a tap on it
  // closes the panel.
  Node overlay = Overlay(root, "UntouchableOverlay", Color(0, 0, 0, 0.5f)).Active(false);
  // The overlay is active only while the panel is open, so this toggle closes it.
  overlay.Clickable([settings] { settings->ToggleSettings(); });
  // Keeps the dimmed backdrop from changing its look when it is tapped.
  overlay.button()->transition = engine::Button::Transition::None;
  settings->UntouchableOverlay = overlay;

  // Anchored to the parent's right edge with the pivot on the panel's own left edge, so x = 0 lies
  // just off screen. The slide to -540 brings the right edge flush with the screen. Made after the
  // overlay, so it is drawn above it.
  Node panel = root.Child("SettingsPanel").Anchors({1, 0}, {1, 1}).Pivot(0, 0.5f).At(0, 0).Size(kPanelWidth, 0)
                   .Sprite("rounded_24", kBackgroundTop).Anim();
  // The state names must match those ToggleSettings plays, and each clip starts where the other
  // one ends.
  panel.animator()->AddState("settings-show", Slide(0, -kPanelWidth));
  panel.animator()->AddState("settings-hide", Slide(-kPanelWidth, 0));
  settings->SettingsPanel = panel;

  Node header = panel.Child("Header").Top(120, 24);
  Icon(header, "GearIcon", "icon_gear", 52, kHighlight).AnchorAt(0, 0.5f).At(64, 0);
  header.Child("Title").Stretch(104, 0, 120, 0).Label("SETTINGS", kPanelTitleSize, kTextOnDark, kHeadingFont, Align::Left)
      .NoRaycast();
  Node close = IconButton(header, "CloseButton", "icon_close", [settings] { settings->ToggleSettings(); }, kDarkCard, 88);
  close.AnchorAt(1, 0.5f).At(-76, 0);

  // Both circles are built in the "on" colour. ToggleSettings sets the real colours before the
  // panel slides in.
  settings->SoundsButtonImage =
      SwitchRow(panel, "SoundsButton", "Sound effects", "icon_sound_on", 170, [settings] { settings->ToggleSound(); });
  settings->MusicButtonImage =
      SwitchRow(panel, "MusicButton", "Music", "icon_music_on", 290, [settings] { settings->ToggleMusic(); });

  LinkButton(panel, "ShopButton", "SHOP", "icon_shop", kPopup, 450, [settings] { settings->OpenShop(); });
  LinkButton(panel, "RateButton", "RATE US", "icon_star", kAction, 566, [settings] { settings->RateGame(); });
  LinkButton(panel, "FeedbackButton", "FEEDBACK", "icon_mail", kAction, 682, [settings] { settings->LeaveFeedback(); });
  LinkButton(panel, "MoreGamesButton", "MORE GAMES", "icon_store", kAction, 798, [settings] { settings->MoreGames(); });

  panel.Child("Footer").Bottom(60, 40, 32)
      .Label("Marrowlark - a quiz about singers", 22, kTextOnDarkSecondary, kTextFont).NoRaycast();
  return settings;
}

Node BuildSettingsButton(Node parent, SettingsPanelController* settings) {
  Node b = IconButton(parent, "SettingsButton", "icon_gear", [settings] { settings->ToggleSettings(); }, kDarkCard, 96);
  // 48 is half the button's size of 96, so a margin of 32 remains to the top and right edges.
  b.AnchorAt(1, 1).At(-32 - 48, -32 - 48);
  return b;
}

SoundButton* BuildSoundButton(Node parent) {
  // Built without a handler, because the handler needs the component, which can only be added once
  // the button exists.
  Node b = IconButton(parent, "SoundButton", "icon_sound_on", nullptr, kDarkCard, 96);
  auto* sound = b.get()->AddComponent<SoundButton>();
  sound->soundsOnSprite = engine::ui::LoadSprite("icon_sound_on");
  sound->soundsOffSprite = engine::ui::LoadSprite("icon_sound_off");
  // Relies on IconButton naming its image child "Icon". OnClick changes the sprite of this image.
  sound->IconImage = b.get()->Find("Icon")->GetComponent<engine::Image>();
  b.button()->AddListener([sound] { sound->OnClick(); });
  return sound;
}

FeedbackButton* BuildFeedbackButton(Node parent) {
  Node b = IconButton(parent, "FeedbackButton", "icon_mail", nullptr, kDarkCard, 96);
  auto* feedback = b.get()->AddComponent<FeedbackButton>();
  // Attached last for the same reason as on the sound button: the component has to exist first.
  b.button()->AddListener([feedback] { feedback->OnClick(); });
  return feedback;
}

}  // namespace marrowlark
