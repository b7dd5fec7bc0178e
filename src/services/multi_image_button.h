// A button that tints every graphic of its target graphic's object and its
// active descendants together (a card with an icon and labels), not just one.
#pragma once

#include <vector>

#include "engine/widgets.h"

namespace marrowlark {

class MultiImageButton : public engine::Behaviour<MultiImageButton, engine::Button> {
 public:
  // The graphics on the target graphic's object and on its active
  // descendants, in hierarchy order; gathered on the first read and kept.
  const std::vector<engine::Graphic*>& Graphics();

  // Called on every state change. The selected state shows the normal
  // colour. Throws std::logic_error ("not supported") when the transition is
  // not a colour tint.
  void DoStateTransition(SelectionState state, bool instant) override;
  // Cross-fades every graphic of Graphics to the colour (at once when
  // instant, else over the colour block's fade duration).
  void ColorTween(engine::Color targetColor, bool instant);

  void RemapReferences(const engine::CloneMap& m) override;

 private:
  std::vector<engine::Graphic*> m_graphics;
  bool graphicsGathered = false;
};

}  // namespace marrowlark
