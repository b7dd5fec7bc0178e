/*
 * Holds the behaviour of the UI widgets: they change tints, rect transforms and particle state,
 * and leave drawing to others. A button turns its flags into a state in RefreshState, which starts
 * a cross-fade on its target graphic; AdvanceTint then moves that fade along. Layouts overwrite
 * the anchors and positions of active children and read sizes set earlier, so a nested layout that
 * fits its height must be arranged before its parent. Scroll views and particles advance by the
 * elapsed seconds.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"

namespace engine {

// ---- Graphic ----------------------------------------------------------------

void Graphic::CrossFadeColor(Color target, float duration) {
  // A duration of zero or less sets the tint at once and cancels a running fade.
  if (duration <= 0) {
    tint_ = tintFrom_ = tintTo_ = target;
    tintDuration_ = tintTime_ = 0;
    return;
  }
  // Starting from the current tint keeps an interrupted fade from jumping.
  tintFrom_ = tint_;
  tintTo_ = target;
  tintTime_ = 0;
  tintDuration_ = duration;
}

void Graphic::AdvanceTint(float dt) {
  // A zero duration marks an idle graphic. A fade of 0.1 s has t 0.5 after 0.05 s, and reaching 1
  // makes it idle again.
  if (tintDuration_ <= 0) return;
  tintTime_ += dt;
  float t = std::min(1.0f, tintTime_ / tintDuration_);
  tint_ = Color::Lerp(tintFrom_, tintTo_, t);
  if (t >= 1) tintDuration_ = 0;
}

// ---- Text -------------------------------------------------------------------

std::string Text::PlainText() const {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 7, "<color=") == 0) {
      size_t end = text.find('>', i);
      // An unclosed "<color=" is kept as text, the same rule the renderer's word parser follows.
      if (end != std::string::npos) {
        i = end + 1;
        continue;
      }
    }
    if (text.compare(i, 8, "</color>") == 0) {
      i += 8;
      continue;
    }
    out += text[i++];
  }
  return out;
}

// ---- Button -----------------------------------------------------------------

void Button::SetInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  // Otherwise a button disabled during a press would come back looking pressed.
  if (!v) pressed_ = false;
  RefreshState(false);
}

bool Button::IsInteractable() const {
  if (!interactable_) return false;
  // One inert canvas group, on the button's own object or any ancestor, is enough to disable it.
  for (const Object* o = gameObject(); o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
  return true;
}

// Doesn't test whether the button is interactable; the caller has to.
void Button::Click() {
  // Listeners may add or remove listeners: run the ones present now.
  auto current = listeners_;
  for (auto& fn : current) fn();
}

void Button::SetPressed(bool pressed) {
  pressed_ = pressed;
  RefreshState(false);
}

void Button::OnEnable() {
  pressed_ = false;
  // Instant, so a button that appears doesn't fade from the tint it had before.
  RefreshState(true);
}

void Button::Update(float) {
  // Canvas groups don't notify their buttons, so a change is found by comparing with the last
  // result.
  bool groupInteractable = IsInteractable();
  if (groupInteractable != lastGroupInteractable_) RefreshState(false);
}

void Button::RefreshState(bool instant) {
  lastGroupInteractable_ = IsInteractable();
  // Disabled outranks pressed. Highlighted and Selected are not produced here.
  SelectionState s = !lastGroupInteractable_ ? SelectionState::Disabled
                     : pressed_             ? SelectionState::Pressed
                                            : SelectionState::Normal;
  state_ = s;
  DoStateTransition(s, instant);
}

void Button::DoStateTransition(SelectionState s, bool instant) {
  if (transition != Transition::ColorTint || !targetGraphic) return;
  Color tint;
  switch (s) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Selected: tint = colors.selectedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
  }
  targetGraphic->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0 : colors.fadeDuration);
}

// ---- Slider -----------------------------------------------------------------

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A reversed one works: value 5 from 10 to 0 gives 0.5.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float v) {
  // std::clamp needs its bounds in order, which a reversed range would break.
  value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (fillRect) {
    fillRect->rect.anchorMin.x = 0;
    // The fill is moved only here, so after changing minValue or maxValue call SetValue again.
    fillRect->rect.anchorMax.x = normalizedValue();
  }
}

// ---- Layouts ----------------------------------------------------------------

namespace {
// Inactive and destroyed children take no place in a layout. The pointers are borrowed and hold
// only while the child list is unchanged.
std::vector<Object*> ActiveChildren(Object& o) {
  std::vector<Object*> v;
  for (auto& c : o.children())
    if (c->activeSelf() && !c->destroyed()) v.push_back(c.get());
  return v;
}
}  // namespace

void GridLayout::Arrange() {
  Object& o = object();
  auto kids = ActiveChildren(o);
  Vec2 size = o.size();
  float innerW = size.x - paddingLeft - paddingRight;
  // A row has one gap fewer than cells, so one spacing is added to the width: 320 inside, cells of
  // 100 and gaps of 10 give 330 / 110 = 3 columns.
  int cols = constraintCount > 0 ? constraintCount
                                 : std::max(1, int(std::floor((innerW + spacing.x) / (cellSize.x + spacing.x))));
  int n = int(kids.size());
  // With fewer children than columns only the used ones are centred. A short last row still starts
  // at the block's left edge.
  int usedCols = std::max(1, std::min(n, cols));
  float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
  float offsetX = centerRows ? (innerW - blockW) / 2 : 0;
  for (int i = 0; i < n; ++i) {
    int col = i % cols, row = i / cols;
    RectTransform& r = kids[size_t(i)]->rect;
    // Anchored to the parent's top-left corner with a centred pivot, hence the half cells and the
    // negative y below.
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = cellSize;
    r.anchoredPosition = {paddingLeft + offsetX + col * (cellSize.x + spacing.x) + cellSize.x / 2,
                          -(paddingTop + row * (cellSize.y + spacing.y) + cellSize.y / 2)};
  }
  if (fitHeight) {
    // Rounds up: 7 children in 3 columns need 3 rows, and none need 0, leaving just the padding.
    int rows = (n + cols - 1) / cols;
    o.rect.sizeDelta.y = paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  }
}

void VerticalLayout::Arrange() {
  Object& o = object();
  float y = -paddingTop;
  bool first = true;
  for (Object* k : ActiveChildren(o)) {
    if (!first) y -= spacing;
    first = false;
    RectTransform& r = k->rect;
    float h = r.sizeDelta.y;
    if (controlWidth) {
      r.anchorMin = {0, 1};
      r.anchorMax = {1, 1};
      // With anchors on both sides sizeDelta is relative to the parent's width, so a negative
      // value insets the child. Paddings of 30 and 10 make it 40 narrower and shift it right by
      // 10.
      r.sizeDelta.x = -(paddingLeft + paddingRight);
      r.anchoredPosition.x = (paddingLeft - paddingRight) / 2;
    } else {
      r.anchorMin = r.anchorMax = {0.5f, 1};
    }
    r.pivot = {0.5f, 1};
    r.anchoredPosition.y = y;
    // A scaled child takes its visible height: 100 at scale 0.5 moves y by 50.
    y -= h * r.localScale.y;
  }
  if (fitHeight) o.rect.sizeDelta.y = -y + paddingBottom;
}

// ---- ScrollView -------------------------------------------------------------

float ScrollView::Clamp(float y) const {
  if (!content) return 0;
  // Content of 1000 in a viewport of 600 scrolls from 0 to 400; shorter content stays at 0.
  float maxY = std::max(0.0f, content->size().y - object().size().y);
  return std::clamp(y, 0.0f, maxY);
}

void ScrollView::ScrollBy(float dy) {
  if (!content) return;
  content->rect.anchoredPosition.y = Clamp(content->rect.anchoredPosition.y + dy);
}

void ScrollView::ScrollToTop() {
  if (content) content->rect.anchoredPosition.y = 0;
  velocity_ = 0;
}

float ScrollView::scrollPosition() const { return content ? content->rect.anchoredPosition.y : 0; }

void ScrollView::Drag(float dy, float dt) {
  ScrollBy(dy);
  // The glide speed comes from the latest move alone, and a zero dt gives none.
  velocity_ = dt > 0 ? dy / dt : 0;
}

void ScrollView::Update(float dt) {
  if (!content) return;
  // Keep the content in range when it shrinks, and glide after a fling.
  content->rect.anchoredPosition.y = Clamp(content->rect.anchoredPosition.y);
  if (std::abs(velocity_) > 5) {
    ScrollBy(velocity_ * dt);
    // Raising to dt makes the decay independent of the frame rate: a speed of 1000 falls to 50
    // after one second.
    velocity_ *= std::pow(0.05f, dt);
  } else {
    velocity_ = 0;
  }
}

// ---- ParticleEffect ---------------------------------------------------------

void ParticleEffect::Play() {
  // New sparks join those still alive from an earlier burst.
  ++plays_;
  auto next = [&] {
    // A linear congruential step with 32-bit wraparound; its upper 24 bits give a number from 0 up
    // to but not including 1. The fixed starting seed repeats the same bursts in each run.
    seed_ = seed_ * 1664525u + 1013904223u;
    return (seed_ >> 8) / float(1 << 24);
  };
  for (int i = 0; i < count; ++i) {
    float angle = next() * 6.2831853f;
    // Speeds spread from 35% to 100% of the setting, 91 to 260 by default.
    float sp = speed * (0.35f + 0.65f * next());
    float life = lifetime * (0.6f + 0.4f * next());
    particles_.push_back({{0, 0}, {std::cos(angle) * sp, std::sin(angle) * sp}, life, life,
                          size * (0.5f + 0.5f * next()), (next() - 0.5f) * 540, next() * 360});
  }
}

void ParticleEffect::Advance(float dt) {
  for (auto& p : particles_) {
    p.pos = p.pos + p.vel * dt;
    // Drag leaves a fifth of the speed after one second; the next line pulls the spark down.
    p.vel = p.vel * std::pow(0.2f, dt);
    p.vel.y -= 200 * dt;
    p.angle += p.spin * dt;
    p.life -= dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](auto& p) { return p.life <= 0; }),
                   particles_.end());
}

}  // namespace engine
