// UI widgets: graphics, buttons, layouts, scrolling, groups, particles and
// pointer handlers.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/resources.h"

namespace engine {

// Something drawn: a colour times a cross-fade tint (used by button
// transitions), optionally a target of pointer raycasts.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // The transition tint multiplies `color`; CrossFadeColor animates it.
  Color tint() const { return tint_; }
  void CrossFadeColor(Color target, float duration);
  void AdvanceTint(float dt);

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

 private:
  Color tint_ = Color::White(), tintFrom_ = Color::White(), tintTo_ = Color::White();
  float tintTime_ = 0, tintDuration_ = 0;
};

class Image : public Behaviour<Image, Graphic> {
 public:
  // A soft drop shadow drawn just before the image (cards and buttons).
  struct Shadow {
    std::shared_ptr<Sprite> sprite;  // a blurred nine-sliced shape
    Vec2 offset{0, -8};              // canvas units; down by default
    float spread = 16;               // how far it reaches past the image
    Color color{0, 0, 0, 0.25f};
  };
  std::optional<Shadow> shadow;
  std::shared_ptr<Sprite> sprite;         // nine-sliced when it has borders
  std::shared_ptr<Texture> texture;       // a whole texture (question pictures)
  bool preserveAspect = false;
  enum class Fill { Simple, Horizontal } fill = Fill::Simple;
  float fillAmount = 1;  // for horizontal fill
};

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Behaviour<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  std::string font = "text";  // a font of "fonts/"
  float fontSize = 28;
  float minFontSize = 0;  // > 0: shrink down to this size to fit the rect
  Align alignment = Align::Center;
  bool wrap = true;
  float lineSpacing = 1.0f;
  // Text without colour tags.
  std::string PlainText() const;
};

// A clickable control with colour-tint transitions.
class Button : public Behaviour<Button, Component> {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
  };

  Graphic* targetGraphic = nullptr;
  ColorBlock colors;
  Transition transition = Transition::ColorTint;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Interactable itself and not made inert by an enclosing canvas group.
  bool IsInteractable() const;

  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  // Runs the click listeners (what a tap does when the button is interactable).
  void Click();

  SelectionState state() const { return state_; }
  void SetPressed(bool pressed);

  void OnEnable() override;
  void RemapReferences(const CloneMap& m) override { m(targetGraphic); }
  void Update(float dt) override;

 protected:
  virtual void DoStateTransition(SelectionState state, bool instant);
  void RefreshState(bool instant);

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  SelectionState state_ = SelectionState::Normal;
  std::vector<std::function<void()>> listeners_;
  bool lastGroupInteractable_ = true;
};

class Slider : public Behaviour<Slider, Component> {
 public:
  float minValue = 0, maxValue = 1;
  Object* fillRect = nullptr;  // its horizontal anchor follows the value
  float value() const { return value_; }
  void SetValue(float v);
  float normalizedValue() const;
  void RemapReferences(const CloneMap& m) override { m(fillRect); }

 private:
  float value_ = 0;
};

// Arranges active children; run by the app before drawing and input.
class LayoutGroup : public Component {
 public:
  virtual void Arrange() = 0;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
};

class GridLayout : public Behaviour<GridLayout, LayoutGroup> {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int constraintCount = 0;  // fixed column count (0: as many as fit)
  bool centerRows = true;   // centre the cells horizontally
  bool fitHeight = false;   // grow the object's height to its rows
  void Arrange() override;
};

class VerticalLayout : public Behaviour<VerticalLayout, LayoutGroup> {
 public:
  float spacing = 0;
  bool controlWidth = true;  // children take the full inner width
  bool fitHeight = false;    // the object's height follows its children
  void Arrange() override;
};

// A clipping viewport whose content scrolls vertically by drag and wheel.
class ScrollView : public Behaviour<ScrollView, Component> {
 public:
  Object* content = nullptr;  // anchored at the top of the viewport
  float scrollSensitivity = 60;
  void ScrollBy(float dy);
  void ScrollToTop();
  float scrollPosition() const;
  void RemapReferences(const CloneMap& m) override { m(content); }
  void Update(float dt) override;
  void BeginDrag() { velocity_ = 0; }
  void Drag(float dy, float dt);
  void EndDrag() {}

 private:
  float Clamp(float y) const;
  float velocity_ = 0;
};

class CanvasGroup : public Behaviour<CanvasGroup, Component> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// A short burst of sparks, started on demand.
class ParticleEffect : public Behaviour<ParticleEffect, Component> {
 public:
  struct Particle {
    Vec2 pos, vel;
    float life, maxLife, size, spin, angle;
  };
  std::shared_ptr<Sprite> sprite;
  Color startColor = Color::Hex(0xFFE066);
  int count = 24;
  float speed = 260;
  float lifetime = 0.9f;
  float size = 22;
  void Play();
  bool playing() const { return !particles_.empty(); }
  int playCount() const { return plays_; }
  const std::vector<Particle>& particles() const { return particles_; }
  void Advance(float dt);

 private:
  std::vector<Particle> particles_;
  uint32_t seed_ = 12345;
  int plays_ = 0;
};

// Press / drag / release callbacks in canvas units.
class PointerHandler : public Behaviour<PointerHandler, Component> {
 public:
  std::function<void(Vec2)> onPress, onDrag, onRelease;
  bool handlesDrag() const { return bool(onDrag); }
};

}  // namespace engine
