// A small scene for the services' tests: the four service objects, a stand-in
// shop and popup window that record what the advert manager asks of them,
// and a button behind everything.
#pragma once

#include <vector>

#include "engine/builder.h"
#include "src/services/ad_manager.h"
#include "src/services/ad_popup_host.h"
#include "src/services/service_objects.h"
#include "src/services/shop_ad_listener.h"
#include "support/scenario.h"

namespace marrowlark::testing {

class RecordingShop : public engine::Behaviour<RecordingShop>, public ShopAdListener {
 public:
  // The advert state at each call.
  std::vector<AdManager::RewardedLoadState> updates;
  void UpdateCreditsAndOverlays() override { updates.push_back(AdManager::Instance->GetShopRewardedLoadState()); }
};

class RecordingPopup : public engine::Behaviour<RecordingPopup>, public AdPopupHost {
 public:
  int adNotAvailableShown = 0;
  void ShowAdNotAvailablePopup() override { ++adNotAvailableShown; }
};

inline constexpr const char* kServicesScene = "ServicesScene";

inline void BuildServicesScene(engine::App&, engine::Object& root) {
  BuildServiceObjects(root);
  engine::ui::Node canvas(root);
  canvas.Child("Shop").Active(false)->AddComponent<RecordingShop>();
  canvas.Child("PopupWindow")->AddComponent<RecordingPopup>();
  canvas.Child("BehindButton").Stretch().Color(engine::Color::White()).Clickable([] {});
}

inline Scenario::Setup ServicesSetup(uint64_t seed = 1) {
  Scenario::Setup s;
  s.seed = seed;
  s.registerScenes = [](engine::App& app) { app.RegisterScene(kServicesScene, BuildServicesScene); };
  return s;
}

inline RecordingShop* Shop(engine::App& app) { return app.FindObjectOfType<RecordingShop>(true); }
inline RecordingPopup* Popup(engine::App& app) { return app.FindObjectOfType<RecordingPopup>(true); }

// Objects of that name among the top-level objects of the scene and the
// surviving ones.
inline int CountTopLevel(engine::App& app, const std::string& name) {
  int n = 0;
  for (engine::Object* root : {&app.sceneRoot(), &app.persistentRoot()})
    for (auto& c : root->children())
      if (c->name == name && !c->destroyed()) ++n;
  return n;
}

}  // namespace marrowlark::testing
