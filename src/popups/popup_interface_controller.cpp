/*
 * Runs the popup window that the screens share, from filling it to closing it. A caller starts
 * with SetupContent, which removes the previous content and resets the colours, the action button
 * and the closing rule. Colours, SetOverlayClosing and SetupActionButton1 come after that, and
 * Show or ShowHorizontal last, because the window is measured at that moment. Close leaves the
 * content in place until the next SetupContent replaces it.
 */
#include "src/popups/popup_interface_controller.h"

#include "engine/anim/animator.h"
#include "engine/app.h"
#include "src/services/sound_manager.h"

namespace marrowlark {

namespace {

void PlayState(engine::Object* o, const std::string& state, bool restart = false) {
  if (!o) return;
  if (auto* a = o->GetComponent<engine::Animator>()) a->Play(state, restart);
}

void SetImageColor(engine::Object* o, engine::Color c) {
  if (!o) return;
  if (auto* img = o->GetComponent<engine::Image>()) img->color = c;
}

}  // namespace

PopupInterfaceController* PopupInterfaceController::Find() {
  engine::App* app = engine::App::Current();
  if (!app) return nullptr;
  // An active popup window wins; the second search also accepts an inactive one.
  if (auto* p = app->FindObjectOfType<PopupInterfaceController>()) return p;
  return app->FindObjectOfType<PopupInterfaceController>(true);
}

// Puts the window in its closed state directly, without the click and the shrink animation of
// Close.
void PopupInterfaceController::Awake() {
  if (UntouchableOverlay) UntouchableOverlay->SetActive(false);
  if (CloseButton) CloseButton->SetActive(false);
  if (PopupWindow) PopupWindow->SetActive(false);
  isOpen = false;
  isClosing = false;
  overlayClosing = true;
}

void PopupInterfaceController::Update(float) {
  if (app().input().GetKeyDown(engine::Key::Escape) && isOpen) {
    Close();
    // Returning here skips the reset below, so isClosing stays true until the next Update after an
    // Escape.
    return;
  }
  if (isClosing) isClosing = false;
}

engine::Object* PopupInterfaceController::GetPrefab(PopupPrefab prefab) const {
  switch (prefab) {
    case PopupPrefab::NotEnoughDiamonds: return Prefab_NotEnoughDiamonds;
    case PopupPrefab::NotEnoughCoins: return Prefab_NotEnoughCoins;
    case PopupPrefab::FixedLevelLockedPopupPrefab: return Prefab_FixedLevelLocked;
    case PopupPrefab::MixedLevelLockedPopupPrefab: return Prefab_MixedLevelLocked;
    case PopupPrefab::LearnMore: return Prefab_LearnMore;
    case PopupPrefab::UseGuessHint: return Prefab_UseGuessHint;
    case PopupPrefab::SkipQuestionSure: return Prefab_SkipQuestionSure;
    case PopupPrefab::RatePopup: return Prefab_RatePopup;
    case PopupPrefab::RatePopupLikeYes: return Prefab_RatePopupLikeYes;
    case PopupPrefab::RatePopupLikeNo: return Prefab_RatePopupLikeNo;
    case PopupPrefab::LeaveFeedback: return Prefab_LeaveFeedback;
    case PopupPrefab::ItemsReceived: return Prefab_ItemsReceived;
    case PopupPrefab::AdNotAvailable: return Prefab_AdNotAvailable;
    case PopupPrefab::ResetLevelProgressSure: return Prefab_ResetLevelProgressSure;
  }
  // SetupContent treats this null like a template that was never assigned.
  return nullptr;
}

void PopupInterfaceController::SetupContent(PopupPrefab prefab) {
  engine::Object* templ = GetPrefab(prefab);
  // Leaves before anything is cleared, so without a template the previous content and button stay
  // as they were.
  if (!templ) return;
  DestroyPreviousContent();
  // Made inactive under the container first, so that the copy wakes in its
  // place (keeping the template's own local layout).
  engine::Object* content = engine::Instantiate(*templ, PopupWindowContentContainer);
  popupWindowContent = content;
  content->SetActive(true);
}

void PopupInterfaceController::SetupContent(const std::string& textContent) {
  // Unlike the template version, this clears first: without a text widget the window ends up with
  // no content.
  DestroyPreviousContent();
  if (!TextPopupWindowContent) return;
  TextPopupWindowContent->text = textContent;
  engine::Object* o = TextPopupWindowContent->gameObject();
  popupWindowContent = o;
  if (o->parent() != PopupWindowContentContainer) o->SetParent(PopupWindowContentContainer);
  o->SetActive(true);
}

void PopupInterfaceController::DestroyPreviousContent() {
  if (popupWindowContent) {
    popupWindowContent->SetActive(false);
    // The text widget is reused by later text popups, so it is only hidden; copies of templates
    // are destroyed.
    if (!TextPopupWindowContent || popupWindowContent != TextPopupWindowContent->gameObject()) {
      // Out of the window at once (the engine frees it at the end of the
      // frame, so it waits beside the window until then).
      popupWindowContent->SetParent(&object());
      popupWindowContent->Destroy();
    }
    popupWindowContent = nullptr;
  }
  if (ButtonsPanel) ButtonsPanel->SetActive(false);
  if (ActionButton1) {
    // Listeners add up, so without this a tap would also run the action of the previous popup.
    ActionButton1->RemoveAllListeners();
    ActionButton1->gameObject()->SetActive(false);
  }
  SetOverlayColor(kDefaultOverlayColor);
  SetWindowColor(kDefaultWindowColor);
  overlayClosing = true;
  if (CloseButton) CloseButton->SetActive(true);
}

void PopupInterfaceController::SetOverlayColor(engine::Color color) { SetImageColor(UntouchableOverlay, color); }

// Only a colour equal to Clear counts as see-through; one with an opacity of 0.1 still takes taps
// and keeps its shadow.
void PopupInterfaceController::SetWindowColor(engine::Color color) {
  if (!PopupWindow) return;
  if (auto* img = PopupWindow->GetComponent<engine::Image>()) {
    img->color = color;
    // A fully clear window lets taps through to the overlay behind it.
    img->raycastTarget = !(color == engine::Color::Clear());
  }
  // The window's shadow follows its colour's opacity.
  if (engine::Object* shadow = PopupWindow->Find("Shadow"))
    shadow->SetActive(!(color == engine::Color::Clear()));
}

void PopupInterfaceController::SetOverlayClosing(bool closing) {
  overlayClosing = closing;
  // Passing true does not bring the close button back; the next SetupContent does.
  if (!closing && CloseButton) CloseButton->SetActive(false);
}

// Sets the default place, colour and size. The two overloads below call this first and then
// override their part, so their order matters. Activating ButtonsPanel is also what makes
// FitWindowToContent add the button row.
void PopupInterfaceController::SetupActionButton1(const std::string& text, PopupInterfaceDelegate delegateFunction) {
  if (!ActionButton1) return;
  if (ButtonsPanel) ButtonsPanel->SetActive(true);
  engine::Object& b = *ActionButton1->gameObject();
  b.SetActive(true);
  if (auto* label = b.GetComponentInChildren<engine::Text>(true)) label->text = text;
  b.rect.anchoredPosition = {0, 0};
  SetImageColor(&b, kActionButtonColor);
  b.rect.sizeDelta = kActionButtonSize;
  if (delegateFunction) ActionButton1->AddListener(std::move(delegateFunction));
}

void PopupInterfaceController::SetupActionButton1(const std::string& text, engine::Vec2 positionOffset,
                                                  PopupInterfaceDelegate delegateFunction) {
  SetupActionButton1(text, std::move(delegateFunction));
  if (ActionButton1) ActionButton1->gameObject()->rect.anchoredPosition = positionOffset;
}

void PopupInterfaceController::SetupActionButton1(const std::string& text, engine::Color color, engine::Vec2 size,
                                                  PopupInterfaceDelegate delegateFunction) {
  SetupActionButton1(text, std::move(delegateFunction));
  if (!ActionButton1) return;
  SetImageColor(ActionButton1->gameObject(), color);
  ActionButton1->gameObject()->rect.sizeDelta = size;
}

// Content and action button must be ready by now: a button set up after this call would not be
// counted in the window's size. The fit comes before the animation, so the window enlarges at its
// final size.
void PopupInterfaceController::ShowWindow(const char* state, bool restart) {
  if (UntouchableOverlay) UntouchableOverlay->SetActive(true);
  if (PopupWindow) {
    PopupWindow->SetActive(true);
    FitWindowToContent();
    PlayState(PopupWindow, state, restart);
  }
  isOpen = true;
}

// Restarts the animation, so a popup that replaces one still open plays its opening again.
void PopupInterfaceController::Show() { ShowWindow("enlarge", true); }

void PopupInterfaceController::ShowHorizontal() { ShowWindow("enlarge-horizontal", false); }

void PopupInterfaceController::Close() {
  if (SoundManager::Instance) SoundManager::Instance->Play("menu-click");
  PlayState(PopupWindow, "shrink");
  // The overlay goes at once while the window is still shrinking. The window object itself is not
  // deactivated here.
  if (UntouchableOverlay) UntouchableOverlay->SetActive(false);
  isOpen = false;
  isClosing = true;
}

// Closes only while overlayClosing is set. Escape calls Close directly and does not ask this flag.
void PopupInterfaceController::OverlayClose() {
  if (overlayClosing) Close();
}

void PopupInterfaceController::ShowAdNotAvailablePopup() {
  SetupContent(PopupPrefab::AdNotAvailable);
  SetupActionButton1("CLOSE", [this] { Close(); });
  Show();
}

// For content of 500 by 300, the window is 500 wide and 300 high plus the padding on both sides,
// and higher by one button row when ButtonsPanel is active.
void PopupInterfaceController::FitWindowToContent() {
  if (!PopupWindow || !popupWindowContent) return;
  // The window wraps its content: the content's own size, the padding, and
  // the row of the action button when one is set up.
  engine::Vec2 content = popupWindowContent->rect.sizeDelta;
  bool buttons = ButtonsPanel && ButtonsPanel->activeSelf();
  float w = content.x + 2 * kWindowPadding;
  float h = content.y + 2 * kWindowPadding + (buttons ? kButtonsRowHeight : 0);
  PopupWindow->rect.sizeDelta = {w, h};
  if (PopupWindowContentContainer) {
    // Raised by half the row's height, the content stays centred in the space above the button.
    PopupWindowContentContainer->rect.anchoredPosition = {0, buttons ? kButtonsRowHeight / 2 : 0};
    PopupWindowContentContainer->rect.sizeDelta = content;
  }
}

// A new object or widget pointer in this class needs a line here too, or a clone would keep
// pointing at the original's parts.
void PopupInterfaceController::RemapReferences(const engine::CloneMap& m) {
  m(UntouchableOverlay);
  m(CloseButton);
  m(PopupWindow);
  m(TextPopupWindowContent);
  m(PopupWindowContentContainer);
  m(ActionButton1);
  m(ButtonsPanel);
  m(Prefab_NotEnoughCoins);
  m(Prefab_NotEnoughDiamonds);
  m(Prefab_LeaveFeedback);
  m(Prefab_ItemsReceived);
  m(Prefab_AdNotAvailable);
  m(Prefab_FixedLevelLocked);
  m(Prefab_MixedLevelLocked);
  m(Prefab_ResetLevelProgressSure);
  m(Prefab_LearnMore);
  m(Prefab_UseGuessHint);
  m(Prefab_SkipQuestionSure);
  m(Prefab_RatePopup);
  m(Prefab_RatePopupLikeYes);
  m(Prefab_RatePopupLikeNo);
  m(popupWindowContent);
}

}  // namespace marrowlark
