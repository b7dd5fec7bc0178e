/*
 * Builds interface objects through chained calls: Child adds an object below the wrapped one,
 * while the other methods set its rectangle, activity or components and return the same node.
 * Component methods reuse an existing component of their kind, so repeating one changes its
 * settings instead of adding a second.
 */
#include "engine/builder.h"

namespace engine::ui {

std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name) {
  App* app = App::Current();
  return app ? app->resources().GetSprite(name) : nullptr;
}

Node Node::Child(const std::string& name) const { return Node(o_->AddChild(name)); }

Node& Node::Anchors(Vec2 min, Vec2 max) {
  o_->rect.anchorMin = min;
  o_->rect.anchorMax = max;
  return *this;
}
Node& Node::AnchorAt(float x, float y) { return Anchors({x, y}, {x, y}); }
Node& Node::Pivot(float x, float y) {
  o_->rect.pivot = {x, y};
  return *this;
}
Node& Node::At(float x, float y) {
  o_->rect.anchoredPosition = {x, y};
  return *this;
}
Node& Node::Size(float w, float h) {
  o_->rect.sizeDelta = {w, h};
  return *this;
}
// Turns margins into a size relative to the parent and a shift of the centre. Margins of l 10 and
// r 30 in a parent 720 wide give a sizeDelta of -40 and a shift of -10, so the object is 680 wide
// and spans 10 to 690.
Node& Node::Stretch(float l, float b, float r, float t) {
  o_->rect.anchorMin = {0, 0};
  o_->rect.anchorMax = {1, 1};
  o_->rect.pivot = {0.5f, 0.5f};
  o_->rect.sizeDelta = {-(l + r), -(b + t)};
  o_->rect.anchoredPosition = {(l - r) / 2, (b - t) / 2};
  return *this;
}
Node& Node::Top(float height, float fromTop, float inset) {
  o_->rect.anchorMin = {0, 1};
  o_->rect.anchorMax = {1, 1};
  // With the pivot on the top edge, fromTop measures the gap to that edge whatever the height.
  o_->rect.pivot = {0.5f, 1};
  o_->rect.sizeDelta = {-2 * inset, height};
  o_->rect.anchoredPosition = {0, -fromTop};
  return *this;
}
Node& Node::Bottom(float height, float fromBottom, float inset) {
  o_->rect.anchorMin = {0, 0};
  o_->rect.anchorMax = {1, 0};
  o_->rect.pivot = {0.5f, 0};
  o_->rect.sizeDelta = {-2 * inset, height};
  o_->rect.anchoredPosition = {0, fromBottom};
  return *this;
}
Node& Node::Scale(float s) {
  o_->rect.localScale = {s, s};
  return *this;
}
Node& Node::Active(bool a) {
  o_->SetActive(a);
  return *this;
}

Node& Node::Color(engine::Color c) {
  auto* img = image() ? image() : o_->AddComponent<engine::Image>();
  img->color = c;
  return *this;
}
Node& Node::Sprite(const std::string& sprite, engine::Color c) {
  auto* img = image() ? image() : o_->AddComponent<engine::Image>();
  img->sprite = LoadSprite(sprite);
  img->color = c;
  return *this;
}
Node& Node::Texture(std::shared_ptr<engine::Texture> t, bool preserveAspect) {
  auto* img = image() ? image() : o_->AddComponent<engine::Image>();
  img->texture = std::move(t);
  img->preserveAspect = preserveAspect;
  return *this;
}
// Affects only graphics already attached, so call it after the methods that add them.
Node& Node::NoRaycast() {
  for (auto& c : o_->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get())) g->raycastTarget = false;
  return *this;
}
Node& Node::Label(const std::string& s, float size, engine::Color c, const std::string& font, Align align) {
  auto* t = text() ? text() : o_->AddComponent<engine::Text>();
  t->text = s;
  t->fontSize = size;
  t->color = c;
  t->font = font;
  t->alignment = align;
  return *this;
}
Node& Node::Group(float alpha) {
  auto* g = o_->GetComponent<CanvasGroup>() ? o_->GetComponent<CanvasGroup>() : o_->AddComponent<CanvasGroup>();
  g->alpha = alpha;
  return *this;
}
Node& Node::Anim() {
  if (!animator()) o_->AddComponent<engine::Animator>();
  return *this;
}
Node& Node::Clickable(std::function<void()> onClick) {
  auto* b = button() ? button() : o_->AddComponent<engine::Button>();
  // Picks up a graphic only if one exists by now, so add the image or label first. A target set
  // earlier is kept.
  if (!b->targetGraphic) b->targetGraphic = o_->GetComponent<Graphic>();
  // Listeners add up: a second Clickable call adds its callback to the first.
  if (onClick) b->AddListener(std::move(onClick));
  return *this;
}

}  // namespace engine::ui
