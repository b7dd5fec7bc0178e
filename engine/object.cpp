/*
 * Implements the object tree, its placement on the canvas, and cloning. An object owns its
 * children and components, while the links to its parent and App are plain pointers that must be
 * kept in step whenever it moves. Changes that alter whether an object is active in the hierarchy
 * are reported to the App. Placement is not stored but worked out from the root down on each
 * request, so it reflects the current RectTransform values.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/routine.h"

namespace engine {

// The anchors mark a box in the parent, sizeDelta grows or shrinks it, and the pivot fixes which
// point stays put. In a 400 x 200 parent with anchors 0..1, sizeDelta (-20, -20), pivot 0.5 and no
// offset, the size is 380 x 180, the pivot lies at (200, 100) and the corner at (10, 10).
Rect RectTransform::LocalRect(Vec2 parentSize) const {
  Vec2 boxMin = anchorMin * parentSize;
  Vec2 boxMax = anchorMax * parentSize;
  Vec2 box = boxMax - boxMin;
  Vec2 size = box + sizeDelta;
  Vec2 pivotPos = boxMin + box * pivot + anchoredPosition;
  Vec2 min = pivotPos - size * pivot;
  return {min.x, min.y, size.x, size.y};
}

// What was not copied maps to itself, so a clone keeps its references to objects outside the
// copied tree.
Object* CloneMap::Map(Object* o) const {
  auto it = objects.find(o);
  return it == objects.end() ? o : it->second;
}
Component* CloneMap::Map(Component* c) const {
  auto it = components.find(c);
  return it == components.end() ? c : it->second;
}

// ---- Component ---------------------------------------------------------------

App& Component::app() const {
  if (owner_ && owner_->app()) return *owner_->app();
  return *App::Current();
}

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> fn) {
  App& a = app();
  // The half is added away from zero, so the cast rounds to the nearest microsecond instead of
  // truncating.
  int64_t due = a.nowMicros() + int64_t(delaySeconds * 1e6 + (delaySeconds >= 0 ? 0.5 : -0.5));
  a.AddInvoke(this, name, due, std::move(fn));
}
void Component::CancelInvoke(const std::string& name) { app().CancelInvokes(this, &name); }
void Component::CancelInvoke() { app().CancelInvokes(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return app().HasInvoke(this, name); }

uint64_t Component::StartRoutine(Routine routine) {
  // Returns 0 with a warning instead of starting anything when the component has no owner or its
  // owner is inactive.
  if (!owner_ || !owner_->activeInHierarchy()) {
    LogWarning("a routine cannot be started on the inactive object \"" + (owner_ ? owner_->Path() : "?") + "\"");
    return 0;
  }
  return app().AddRoutine(this, std::move(routine));
}
void Component::StopRoutine(uint64_t id) { app().StopRoutine(id); }
void Component::StopAllRoutines() { app().StopRoutinesOf(this); }

// ---- Object -----------------------------------------------------------------

namespace {
uint64_t g_nextObjectId = 1;
}
Object::Object(std::string n) : name(std::move(n)), id(g_nextObjectId++) {}
Object::~Object() = default;

App* Object::app() const { return app_; }

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  // Under an inactive parent the flag is just stored, because the effective state does not change.
  // The flag is set before the App is told, so its hooks see the new state.
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  active_ = active;
  if (parentActive && app_) {
    if (active)
      app_->ObjectActivated(this);
    else
      app_->ObjectDeactivated(this);
  }
}

// The new child goes last among its siblings. The returned pointer stays owned by this object.
Object* Object::AddChild(std::string childName) {
  auto child = std::make_unique<Object>(std::move(childName));
  Object* raw = child.get();
  raw->parent_ = this;
  raw->app_ = app_;
  children_.push_back(std::move(child));
  return raw;
}

void Object::SetAppRecursive(App* a) {
  app_ = a;
  for (auto& c : children_) c->SetAppRecursive(a);
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
  // No parent: the object moves to the top level of the scene.
  if (!newParent && app_) newParent = &app_->sceneRoot();
  // Re-parenting under the same parent keeps the sibling order.
  if (!parent_ || !newParent || newParent == parent_) return;
  // Moving an object below itself would cut the subtree off from the root and make it own itself
  // in a loop.
  if (newParent == this || newParent->IsDescendantOf(this)) return;
  // Position and active state must be read before the move, as both depend on the old ancestors.
  Rect before = WorldRect();
  bool wasActive = activeInHierarchy();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
  // Ownership is taken out of the slot before the erase; erasing a filled slot would delete this
  // object.
  std::unique_ptr<Object> self = std::move(*it);
  siblings.erase(it);
  parent_ = newParent;
  newParent->children_.push_back(std::move(self));
  if (app_ != newParent->app_) SetAppRecursive(newParent->app_);
  if (keepWorldPosition) {
    Rect after = WorldRect();
    // The shift is measured on the canvas but anchoredPosition is in the parent's units, hence the
    // division: 30 canvas units under a scale of 2 are 15. A zero scale cannot be undone, so the
    // position is then left alone. Size and scale are not compensated.
    Vec2 scale = newParent->WorldScale();
    if (scale.x != 0 && scale.y != 0) {
      rect.anchoredPosition.x += (before.x - after.x) / scale.x;
      rect.anchoredPosition.y += (before.y - after.y) / scale.y;
    }
  }
  bool nowActive = activeInHierarchy();
  if (app_ && wasActive != nowActive) {
    if (nowActive)
      app_->ObjectActivated(this);
    else
      app_->ObjectDeactivated(this);
  }
}

size_t Object::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return i;
  return 0;
}

// The index is the final position, counted after the object was taken out: in A, B, C, moving A to
// 1 gives B, A, C. Too large an index means last.
void Object::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  size_t from = GetSiblingIndex();
  index = std::min(index, s.size() - 1);
  auto self = std::move(s[from]);
  s.erase(s.begin() + long(from));
  s.insert(s.begin() + long(index), std::move(self));
}
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }
void Object::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

// Follows the first child of a matching name at each level and does not go back to try a later
// sibling of the same name. Inactive children are found, those marked for destruction are skipped,
// and an empty path gives this object.
Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name == part && !c->destroyRequested_) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Object*>(cur);
}

std::string Object::Path() const {
  std::vector<const Object*> chain;
  // The root's name is left out, so the result can be passed to Find on the root. With siblings of
  // the same name it may lead to the first of them.
  for (const Object* o = this; o && o->parent_; o = o->parent_) chain.push_back(o);
  std::string p;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!p.empty()) p += '/';
    p += (*it)->name;
  }
  return p;
}

bool Object::IsDescendantOf(const Object* other) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == other) return true;
  return false;
}

void Object::AttachComponent(std::unique_ptr<Component> c) {
  // The owner is set before the App is notified, so the component can already reach its object.
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (app_) app_->ComponentAttached(raw);
}

// Marks the object and leaves the removal to the App. The mark makes repeated calls harmless and
// hides the object from Find and Instantiate's child copying.
void Object::Destroy() {
  if (destroyRequested_) return;
  destroyRequested_ = true;
  if (app_) app_->RequestDestroy(this);
}

void Object::CollectForDestroy(std::vector<Object*>& out) {
  // Parents come before their children in the list.
  out.push_back(this);
  for (auto& c : children_) c->CollectForDestroy(out);
}

namespace {
// Where an object's own rect lands on the canvas: the origin of its local
// space, the scale it is drawn at, and its unscaled size. One walk up the
// chain, applied from the root down.
struct Placement {
  Vec2 origin{0, 0};
  Vec2 scale{1, 1};
  Vec2 size{kCanvasWidth, kCanvasHeight};
};

// The root fills the canvas at scale 1, and each level below refines its parent's result. Scaling
// happens around the pivot: under an unscaled parent at the origin, a width of 100 at x = 50 with
// pivot 0.5 and scale 2 has its pivot at 100, so it starts at 100 - 50 * 2 = 0 and is drawn 200
// wide.
Placement PlacementOf(const Object& o) {
  if (!o.parent()) return {};
  Placement at = PlacementOf(*o.parent());
  const RectTransform& t = o.rect;
  Rect local = t.LocalRect(at.size);
  Vec2 size{local.w, local.h};
  Vec2 pivotLocal = size * t.pivot;
  Vec2 pivotPos{local.x + pivotLocal.x, local.y + pivotLocal.y};
  // Needs the parent's scale, so it must run before the next line multiplies in this object's own.
  at.origin = at.origin + (pivotPos - pivotLocal * t.localScale) * at.scale;
  at.scale = at.scale * t.localScale;
  at.size = size;
  return at;
}
}  // namespace

Vec2 Object::size() const { return PlacementOf(*this).size; }

Vec2 Object::WorldScale() const { return PlacementOf(*this).scale; }

Rect Object::WorldRect() const {
  Placement at = PlacementOf(*this);
  return {at.origin.x, at.origin.y, at.size.x * at.scale.x, at.size.y * at.scale.y};
}

// ---- Instantiate ------------------------------------------------------------

namespace {
// Copies the plain values and records the pair in the map. The copy gets a new id; its active
// flag, components and children are filled in by Instantiate.
std::unique_ptr<Object> CopyTree(const Object& src, CloneMap& map) {
  auto copy = std::make_unique<Object>(src.name);
  copy->rect = src.rect;
  copy->alpha = src.alpha;
  map.objects[&src] = copy.get();
  return copy;
}
}  // namespace

// The parent must not be null; it takes ownership of the copy, which becomes its last child.
Object* Instantiate(const Object& original, Object* parent) {
  CloneMap map;
  std::vector<std::pair<const Object*, Object*>> pairs;
  // Copy the structure first, detached from the app, so no hook runs before
  // references are re-pointed.
  std::function<std::unique_ptr<Object>(const Object&)> copy = [&](const Object& src) {
    auto dst = CopyTree(src, map);
    dst->active_ = src.active_;
    for (auto& c : src.components_) {
      auto cc = c->CloneComponent();
      cc->owner_ = dst.get();
      map.components[c.get()] = cc.get();
      dst->components_.push_back(std::move(cc));
    }
    for (auto& ch : src.children_) {
      if (ch->destroyRequested_) continue;
      auto cc = copy(*ch);
      cc->parent_ = dst.get();
      dst->children_.push_back(std::move(cc));
    }
    return dst;
  };
  std::unique_ptr<Object> root = copy(original);
  // Runs after the whole tree is copied, since a component may refer to an object or component
  // that is copied later than itself.
  for (auto& [src, dst] : map.objects)
    for (auto& c : dst->components_) c->RemapReferences(map);
  Object* raw = root.get();
  raw->parent_ = parent;
  parent->children_.push_back(std::move(root));
  // The App has to be set throughout the copy before activation is reported. A copy that is
  // inactive, itself or through its parent, is not reported here.
  raw->SetAppRecursive(parent->app_);
  if (raw->app_ && raw->activeInHierarchy()) raw->app_->ObjectActivated(raw);
  return raw;
}

}  // namespace engine
