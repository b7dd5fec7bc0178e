// A small scene for the popup tests: the services, a stand-in screen that
// handles Escape the way every screen does, the mascot, the settings panel,
// the shop, and the popup window with the rate prompt, in the order the
// real scenes stack them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/builder.h"
#include "src/content/game_data_manager.h"
#include "src/content/save_file.h"
#include "src/popups/feedback_button.h"
#include "src/popups/main_character_controller.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_layouts.h"
#include "src/popups/rate_popup_controller.h"
#include "src/popups/settings_panel_controller.h"
#include "src/popups/shop_controller.h"
#include "src/popups/sound_button.h"
#include "src/services/service_objects.h"
#include "src/services/ui_style.h"
#include "support/recording_analytics_service.h"
#include "support/scenario.h"
#include "support/scripted_ad_service.h"

namespace marrowlark::testing {

// A screen beneath the popup and the shop: counts the Escape presses it
// acts on and those it leaves alone because the popup is closing or the
// shop is shown, as the menu and the game screen do.
class EscapeProbe : public engine::Behaviour<EscapeProbe> {
 public:
  int handled = 0;
  int ignored = 0;
  void Update(float) override {
    if (!app().input().GetKeyDown(engine::Key::Escape)) return;
    auto* popup = PopupInterfaceController::Find();
    auto* shop = ShopController::Find();
    if ((popup && popup->IsClosing()) || (shop && shop->IsShown()))
      ++ignored;
    else
      ++handled;
  }
};

inline constexpr const char* kPopupScene = "PopupScene";

// The first object of that name below `root` (depth first), or null.
inline engine::Object* FindNamed(engine::Object* root, const std::string& name) {
  if (!root) return nullptr;
  for (auto& c : root->children()) {
    if (c->name == name) return c.get();
    if (engine::Object* o = FindNamed(c.get(), name)) return o;
  }
  return nullptr;
}

inline void BuildPopupScene(engine::App&, engine::Object& root) {
  engine::ui::Node canvas(root);
  style::Background(canvas);
  BuildServiceObjects(canvas);
  engine::ui::Node screen = canvas.Child("Screen").Stretch();
  MainCharacterController* mascot = BuildMascot(canvas);
  (void)mascot;
  SettingsPanelController* settings = BuildSettingsPanel(canvas);
  BuildSettingsButton(screen, settings);
  engine::ui::Node(BuildSoundButton(screen)->gameObject()).AnchorAt(0, 1).At(80, -80);
  engine::ui::Node(BuildFeedbackButton(screen)->gameObject()).AnchorAt(0, 1).At(200, -80);
  settings->ShopController = BuildShop(canvas);
  BuildRatePopup(BuildPopupWindow(canvas));
  // The screen's Escape handling comes last in the tree, so only the update
  // orders put the popup's step before it and the shop's after it.
  canvas.Child("ScreenLogic")->AddComponent<EscapeProbe>();
}

// The scene with a scripted advert service and a recording analytics
// service, installed before the services start.
class PopupSceneTest : public ::testing::Test {
 protected:
  explicit PopupSceneTest(ScriptedAds::OnLoad onLoad = ScriptedAds::OnLoad::Succeed)
      : ads(ScriptedAdService::Install(onLoad)), analytics(RecordingAnalyticsService::Install()) {}

  void SetUp() override {
    game.Load(kPopupScene);
    game.Frame();
    popup = PopupInterfaceController::Find();
    shop = ShopController::Find();
    probe = game.app().FindObjectOfType<EscapeProbe>();
    data = GameDataManager::Instance;
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(data, nullptr);
    game.Sounds();
  }

  static Scenario::Setup MakeSetup() {
    Scenario::Setup s;
    s.registerScenes = [](engine::App& app) { app.RegisterScene(kPopupScene, BuildPopupScene); };
    return s;
  }

  // The player's record as saved in the data folder.
  UserData Saved() const {
    LoadResult r = LoadUserDataFile(game.dataDir() / kUserDataFileName);
    return r.data.value_or(UserData{});
  }

  // Paths of the popup's parts and of its current content.
  static std::string WindowPath() { return "Popup/PopupWindow"; }
  static std::string ContentPath(const std::string& kind) {
    return "Popup/PopupWindow/PopupWindowContentContainer/" + kind;
  }
  static constexpr const char* kActionButton = "Popup/PopupWindow/ButtonsPanel/ActionButton1";
  static constexpr const char* kCloseButton = "Popup/PopupWindow/CloseButton";
  static constexpr const char* kOverlay = "Popup/UntouchableOverlay";

  engine::Color WindowColor() const { return popup->PopupWindow->GetComponent<engine::Image>()->color; }
  engine::Color OverlayColor() const { return popup->UntouchableOverlay->GetComponent<engine::Image>()->color; }
  // The path of a named part of the current content.
  std::string ContentPart(const std::string& name) const {
    engine::Object* o = FindNamed(popup->GetPopupWindowContent(), name);
    return o ? o->Path() : "(no " + name + " in the content)";
  }
  std::string ContentName() const {
    engine::Object* c = popup->GetPopupWindowContent();
    return c ? c->name : "";
  }

  std::shared_ptr<ScriptedAds> ads;
  std::shared_ptr<RecordedAnalytics> analytics;
  Scenario game{MakeSetup()};
  PopupInterfaceController* popup = nullptr;
  ShopController* shop = nullptr;
  EscapeProbe* probe = nullptr;
  GameDataManager* data = nullptr;
};

}  // namespace marrowlark::testing
