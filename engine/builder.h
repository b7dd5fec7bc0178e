// A small fluent API for building layouts in code:
//
//   ui::Node card = ui::Node(parent).Child("Card").Stretch(32, 200, 32, 200)
//                      .Sprite("rounded_24", Color::Hex(0xFFFFFF));
//   card.Child("Title").AnchorTop(80).Label("Hello", 44, Color::Hex(0x0A2A5E), "heading");
#pragma once

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/app.h"
#include "engine/widgets.h"

namespace engine::ui {

class Node {
 public:
  Node(Object* o) : o_(o) {}  // NOLINT: implicit on purpose
  Node(Object& o) : o_(&o) {}  // NOLINT
  Object* get() const { return o_; }
  Object* operator->() const { return o_; }
  operator Object*() const { return o_; }  // NOLINT

  // A new child of this node (centred, 100 x 100 until sized).
  Node Child(const std::string& name) const;

  // Placement.
  Node& Anchors(Vec2 min, Vec2 max);
  Node& AnchorAt(float x, float y);  // both anchors at one point of the parent
  Node& Pivot(float x, float y);
  Node& At(float x, float y);        // anchored position
  Node& Size(float w, float h);
  // Fills the parent, inset by margins (left, bottom, right, top).
  Node& Stretch(float l = 0, float b = 0, float r = 0, float t = 0);
  // A band across the parent's width at its top / bottom.
  Node& Top(float height, float fromTop = 0, float inset = 0);
  Node& Bottom(float height, float fromBottom = 0, float inset = 0);
  Node& Scale(float s);
  Node& Active(bool a);

  // Looks.
  Node& Color(engine::Color c);  // a plain rectangle
  Node& Sprite(const std::string& sprite, engine::Color c = engine::Color::White());
  Node& Texture(std::shared_ptr<engine::Texture> t, bool preserveAspect = true);
  Node& NoRaycast();
  Node& Label(const std::string& text, float size, engine::Color c, const std::string& font = "text",
              Align align = Align::Center);
  Node& Group(float alpha = 1);
  Node& Anim();  // adds an animator

  // Behaviour.
  Node& Clickable(std::function<void()> onClick);  // a button tinting this node's graphic

  engine::Image* image() const { return o_->GetComponent<engine::Image>(); }
  engine::Text* text() const { return o_->GetComponent<engine::Text>(); }
  engine::Button* button() const { return o_->GetComponent<engine::Button>(); }
  engine::Animator* animator() const { return o_->GetComponent<engine::Animator>(); }

 private:
  Object* o_;
};

std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name);

}  // namespace engine::ui
