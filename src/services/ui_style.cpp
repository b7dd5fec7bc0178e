/*
 * Builds the widgets that the screens share, so that sizes, sprites and fonts agree. Each helper
 * adds a named child under the parent and returns its node, which lets the caller chain anchors or
 * replace the default size. Decorative parts are marked NoRaycast so that taps reach the control
 * they lie on.
 */
#include "src/services/ui_style.h"

namespace marrowlark::style {

Node Background(Node parent, const std::string& name) {
  return parent.Child(name).Stretch().Sprite("background").NoRaycast();
}

Node Card(Node parent, const std::string& name, Color color, bool shadow) {
  Node card = parent.Child(name).Sprite("rounded_24", color);
  // The shadow belongs to the card's own image, so it needs no sibling object and follows the
  // card's size.
  if (shadow) card.image()->shadow = engine::Image::Shadow{engine::ui::LoadSprite("shadow_24")};
  return card;
}

Node ActionButton(Node parent, const std::string& name, const std::string& label, std::function<void()> onClick,
                  Color color, float fontSize) {
  Node b = parent.Child(name).Size(320, kTouchHeight).Sprite("rounded_18", color);
  b.Clickable(std::move(onClick));
  // The label is a child that covers the button, so it must not catch the taps meant for it.
  b.Child("Text").Stretch(12, 4, 12, 4).Label(label, fontSize, kTextOnDark, kHeadingFont).NoRaycast();
  return b;
}

Node IconButton(Node parent, const std::string& name, const std::string& icon, std::function<void()> onClick,
                Color color, float size) {
  Node b = parent.Child(name).Size(size, size).Sprite("circle", color);
  b.Clickable(std::move(onClick));
  // The inset is a fifth of the size on each side: a button of 88 gets 17.6 all round and an icon
  // of 52.8.
  b.Child("Icon").Stretch(size * 0.2f, size * 0.2f, size * 0.2f, size * 0.2f).Sprite(icon).NoRaycast();
  return b;
}

Node Icon(Node parent, const std::string& name, const std::string& icon, float size, Color tint) {
  return parent.Child(name).Size(size, size).Sprite(icon, tint).NoRaycast();
}

Node Badge(Node parent, const std::string& name, const std::string& label, Color color, float fontSize) {
  // The size is only a starting value; the advert card, for one, sets its badge to 64 by 34.
  Node b = parent.Child(name).Size(140, 36).Sprite("rounded_12", color).NoRaycast();
  b.Child("Text").Stretch(8, 0, 8, 0).Label(label, fontSize, kTextOnDark, kHeadingFont).NoRaycast();
  return b;
}

Node Label(Node parent, const std::string& name, const std::string& text, float size, Color color, const char* font,
           engine::Align align) {
  return parent.Child(name).Stretch().Label(text, size, color, font, align);
}

// Unlike Background, this keeps raycasts on, so it catches taps meant for whatever lies behind it.
Node Overlay(Node parent, const std::string& name, Color color) { return parent.Child(name).Stretch().Color(color); }

}  // namespace marrowlark::style
