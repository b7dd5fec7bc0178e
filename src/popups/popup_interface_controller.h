// The one popup window of a scene. Every dialog of the game goes through it:
// the opener picks a content (a template kind or a plain text), may change
// the colours and whether a tap outside closes it, adds at most one action
// button with a callback, and shows it. Callbacks close the popup themselves.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/widgets.h"
#include "src/services/ad_popup_host.h"

namespace marrowlark {

class PopupInterfaceController : public engine::Behaviour<PopupInterfaceController>, public AdPopupHost {
 public:
  // The content kinds, one template each. Used only while the game runs.
  enum class PopupPrefab {
    NotEnoughDiamonds,
    NotEnoughCoins,
    FixedLevelLockedPopupPrefab,
    MixedLevelLockedPopupPrefab,
    LearnMore,
    UseGuessHint,
    SkipQuestionSure,
    RatePopup,
    RatePopupLikeYes,
    RatePopupLikeNo,
    LeaveFeedback,
    ItemsReceived,
    AdNotAvailable,
    ResetLevelProgressSure,
  };

  // Bound to the action button.
  using PopupInterfaceDelegate = std::function<void()>;

  // Defaults applied with every new content.
  static constexpr engine::Color kDefaultOverlayColor{0, 0, 0, 0.4f};
  static constexpr engine::Color kDefaultWindowColor{0.933f, 0.29f, 0.38f, 1};
  static constexpr engine::Color kActionButtonColor{0.05490196f, 0.3019608f, 0.6627451f, 1};
  static constexpr engine::Vec2 kActionButtonSize{200, 70};
  // Window colour of the hint menu and skip confirmation of typed questions.
  static constexpr engine::Color kGuessWindowColor{0.09f, 0.67f, 1, 1};
  // The window wraps its content: padding around it and, below it, the row
  // of the action button while one is set up.
  static constexpr float kWindowPadding = 32;
  static constexpr float kButtonsRowHeight = 110;

  PopupInterfaceController() { updateOrder = -100; }

  // Widgets of the layout.
  engine::Object* UntouchableOverlay = nullptr;  // with an image; a tap calls OverlayClose
  engine::Object* CloseButton = nullptr;         // a tap calls Close
  engine::Object* PopupWindow = nullptr;         // with an image and an animator
  engine::Text* TextPopupWindowContent = nullptr;
  engine::Object* PopupWindowContentContainer = nullptr;
  engine::Button* ActionButton1 = nullptr;  // with an image and a "Text" label child
  engine::Object* ButtonsPanel = nullptr;

  // Content templates (inactive objects of the scene).
  engine::Object* Prefab_NotEnoughCoins = nullptr;
  engine::Object* Prefab_NotEnoughDiamonds = nullptr;
  engine::Object* Prefab_LeaveFeedback = nullptr;
  engine::Object* Prefab_ItemsReceived = nullptr;
  engine::Object* Prefab_AdNotAvailable = nullptr;
  engine::Object* Prefab_FixedLevelLocked = nullptr;
  engine::Object* Prefab_MixedLevelLocked = nullptr;
  engine::Object* Prefab_ResetLevelProgressSure = nullptr;
  engine::Object* Prefab_LearnMore = nullptr;
  engine::Object* Prefab_UseGuessHint = nullptr;
  engine::Object* Prefab_SkipQuestionSure = nullptr;
  engine::Object* Prefab_RatePopup = nullptr;
  engine::Object* Prefab_RatePopupLikeYes = nullptr;
  engine::Object* Prefab_RatePopupLikeNo = nullptr;

  // The scene's popup window (active objects first, then inactive ones).
  static PopupInterfaceController* Find();

  void SetupContent(PopupPrefab prefab);
  void SetupContent(const std::string& textContent);
  engine::Object* GetPrefab(PopupPrefab prefab) const;
  engine::Object* GetPopupWindowContent() const { return popupWindowContent; }
  // The component T on the current content, or null.
  template <class T>
  T* GetContentController() const {
    return popupWindowContent ? popupWindowContent->GetComponent<T>() : nullptr;
  }
  // The first text widget inside the current content (also while the
  // window is still hidden), or null.
  engine::Text* GetContentText() const {
    return popupWindowContent ? popupWindowContent->GetComponentInChildren<engine::Text>(true) : nullptr;
  }
  void DestroyPreviousContent();

  void SetOverlayColor(engine::Color color);
  void SetWindowColor(engine::Color color);
  void SetOverlayClosing(bool closing);

  void SetupActionButton1(const std::string& text, PopupInterfaceDelegate delegateFunction);
  void SetupActionButton1(const std::string& text, engine::Vec2 positionOffset, PopupInterfaceDelegate delegateFunction);
  void SetupActionButton1(const std::string& text, engine::Color color, engine::Vec2 size,
                          PopupInterfaceDelegate delegateFunction);

  void Show();
  void ShowHorizontal();
  void Close();
  void OverlayClose();
  bool IsClosing() const { return isClosing; }
  bool IsOpen() const { return isOpen; }
  bool IsOverlayClosing() const { return overlayClosing; }

  // For the advert service: no advert can be shown now.
  void ShowAdNotAvailablePopup() override;

  void Awake() override;
  void Update(float dt) override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  void ShowWindow(const char* state, bool restart);
  void FitWindowToContent();

  engine::Object* popupWindowContent = nullptr;
  bool isOpen = false;
  bool isClosing = false;
  bool overlayClosing = true;
};

}  // namespace marrowlark
