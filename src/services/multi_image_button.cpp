/*
 * Spreads a button's state colour over a whole group of graphics. A state change picks a tint from
 * the colour block, and ColorTween fades every gathered graphic to it. The list is gathered on
 * first use and then kept, so graphics added or activated later are not tinted.
 */
#include "src/services/multi_image_button.h"

#include <stdexcept>

namespace marrowlark {

const std::vector<engine::Graphic*>& MultiImageButton::Graphics() {
  // Without a target graphic the flag stays unset, so a later call can still gather once one is
  // assigned.
  if (!graphicsGathered && targetGraphic) {
    graphicsGathered = true;
    targetGraphic->object().GetComponentsInChildren<engine::Graphic>(m_graphics, false);
  }
  return m_graphics;
}

void MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
  engine::Color tint;
  switch (state) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    // A selected button looks like a normal one.
    case SelectionState::Selected: tint = colors.normalColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
    default: tint = engine::Color::Black(); break;
  }
  // An inactive button returns before the transition check, so an unsupported transition throws
  // only while the button is active.
  if (!object().activeInHierarchy()) return;
  if (transition != Transition::ColorTint)
    throw std::logic_error("MultiImageButton \"" + object().name + "\": transition not supported");
  ColorTween(tint * colors.colorMultiplier, instant);
}

void MultiImageButton::ColorTween(engine::Color targetColor, bool instant) {
  if (!targetGraphic) return;
  for (engine::Graphic* g : Graphics()) g->CrossFadeColor(targetColor, instant ? 0 : colors.fadeDuration);
}

void MultiImageButton::RemapReferences(const engine::CloneMap& m) {
  Button::RemapReferences(m);
  m(m_graphics);
}

}  // namespace marrowlark
