// Building blocks shared by the popup, shop and top bar layouts.
#pragma once

#include <string>

#include "src/services/ui_style.h"

namespace marrowlark::style {

// A rounded card with its soft shadow beneath it: a holder named `name`
// with the children "Shadow" and "Face" (the card's image, which takes
// taps). The caller places the holder; content added to it later is drawn
// on the card.
inline Node RaisedCard(Node parent, const std::string& name, Color color) {
  Node holder = parent.Child(name);
  holder.Child("Shadow").Stretch(-16, -24, -16, -8).Sprite("shadow_24", Color(0, 0, 0, 0.25f)).NoRaycast();
  holder.Child("Face").Stretch().Sprite("rounded_24", color);
  return holder;
}

}  // namespace marrowlark::style
