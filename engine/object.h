// The UI object tree: objects with a rect transform, ordered children and
// owned components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core.h"

namespace engine {

class App;
class Object;
class Component;
class Routine;
Object* Instantiate(const Object& original, Object* parent);

// Position and size of an object relative to its parent's rectangle, in the
// manner of anchored UI layout: anchors are fractions of the parent rect,
// the pivot a fraction of the object's own rect.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 localScale{1, 1};
  float rotation = 0;  // degrees, counter-clockwise

  // The rect in the parent's local space (unscaled), given the parent's size.
  Rect LocalRect(Vec2 parentSize) const;
};

// Maps references inside a template onto the copy made by Instantiate.
class CloneMap {
 public:
  Object* Map(Object* o) const;
  Component* Map(Component* c) const;
  template <class T>
  void operator()(T*& ref) const {
    if constexpr (std::is_base_of_v<Object, T>) {
      ref = static_cast<T*>(Map(static_cast<Object*>(ref)));
    } else {
      ref = static_cast<T*>(Map(static_cast<Component*>(ref)));
    }
  }
  template <class T>
  void operator()(std::vector<T*>& refs) const {
    for (auto& r : refs) (*this)(r);
  }
  std::unordered_map<const Object*, Object*> objects;
  std::unordered_map<const Component*, Component*> components;
};

// Base of every behaviour bound to an object.
class Component {
 public:
  virtual ~Component() = default;

  Object& object() const { return *owner_; }
  Object* gameObject() const { return owner_; }
  App& app() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void OnDestroy() {}

  // Lower runs first within a frame.
  int updateOrder = 0;
  bool awoken() const { return awoken_; }

  // Delayed call by name: cancelled by CancelInvoke or destruction, not by
  // deactivation.
  void Invoke(const std::string& name, float delaySeconds, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();  // every delayed call of this component
  bool IsInvoking(const std::string& name) const;

  // Starts a timed routine; stopped when the object is deactivated or
  // destroyed. Returns a handle id (0 when the object is inactive).
  uint64_t StartRoutine(Routine routine);
  void StopRoutine(uint64_t id);
  void StopAllRoutines();

  // Copying for Instantiate.
  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  // Re-point references into the template at the copy.
  virtual void RemapReferences(const CloneMap&) {}

 protected:
  Component() = default;
  Component(const Component& o) : updateOrder(o.updateOrder) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class Object;
  friend class App;
  friend Object* Instantiate(const Object& original, Object* parent);
  Object* owner_ = nullptr;
  bool awoken_ = false;
  bool enabledCalled_ = false;
  bool started_ = false;
};

// CRTP helper providing the copy used by Instantiate.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

class Object {
 public:
  explicit Object(std::string name = "Object");
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  // Unique for the life of the process (scripts and bug reports use it).
  const uint64_t id;
  RectTransform rect;
  // Multiplies the opacity of this object and its children (animations).
  float alpha = 1;

  // Activity.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Tree.
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Object* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  Object* AddChild(std::string childName);
  // Moves this object under a new parent (at the end; null: the top level of
  // the scene). With keepWorldPosition
  // the on-screen place is kept by adjusting the anchored position.
  void SetParent(Object* newParent, bool keepWorldPosition = false);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  void SetSiblingIndex(size_t index);
  size_t GetSiblingIndex() const;
  // "A/B/C": a path of child names below this object (objects waiting to be
  // destroyed at the end of the frame are passed over).
  Object* Find(std::string_view path) const;
  // The path from the scene root, names joined with "/".
  std::string Path() const;
  bool IsDescendantOf(const Object* other) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf())
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeSelf()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Destruction takes effect at the end of the frame.
  void Destroy();
  bool destroyed() const { return destroyRequested_; }

  // Geometry in canvas units (scale applied, rotation ignored).
  Rect WorldRect() const;
  Vec2 size() const;  // own unscaled size given the parent
  Vec2 WorldScale() const;

  // Set by the app for objects that live in its trees.
  App* app() const;

 private:
  friend class App;
  friend class Component;
  friend Object* Instantiate(const Object& original, Object* parent);
  void AttachComponent(std::unique_ptr<Component> c);
  void OnHierarchyActiveChanged(bool nowActive);
  void CollectForDestroy(std::vector<Object*>& out);
  void SetAppRecursive(App* a);

  bool active_ = true;
  bool destroyRequested_ = false;
  Object* parent_ = nullptr;
  App* app_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// A deep copy of an object with its components and children, placed under
// `parent` (at the end). References inside the copied tree are re-pointed at
// the copy; references outside it are kept.
Object* Instantiate(const Object& original, Object* parent);

}  // namespace engine
