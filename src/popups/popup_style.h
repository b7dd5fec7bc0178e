// Building blocks shared by the popup, shop and top bar layouts.
#pragma once

#include <functional>
#include <string>
#include <utility>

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

// The close control of a window: a white disc with a cross, inside a larger
// (96 x 96) clear touch area named "CloseButton". The caller places it.
inline Node CloseControl(Node parent, float discSize, std::function<void()> onClick) {
  Node close = parent.Child("CloseButton").Size(96, 96).Color(Color::Clear());
  Node disc = close.Child("Disc").AnchorAt(0.5f, 0.5f).Size(discSize, discSize).Sprite("circle", Color::Hex(0xFFFFFF))
                  .NoRaycast();
  const float inset = discSize / 4;
  disc.Child("Icon").Stretch(inset, inset, inset, inset).Sprite("icon_close", kTextOnLight).NoRaycast();
  close.Clickable(std::move(onClick));
  close.button()->targetGraphic = disc.image();
  return close;
}

}  // namespace marrowlark::style
