// Recycles UI items built from one template: screens that rebuild lists of
// buttons return every item before rebuilding and take them back with
// GetObject, so new items are instantiated only when the pool is empty.
#pragma once

#include <vector>

#include "engine/object.h"
#include "src/services/pooled_object.h"

namespace marrowlark {

class SimpleObjectPool : public engine::Behaviour<SimpleObjectPool> {
 public:
  // The item template (set in the layout; usually an inactive object).
  engine::Object* prefab = nullptr;

  // The first waiting item, or a new copy of the template marked with a
  // PooledObject. The item is active; the caller places it under its parent.
  engine::Object* GetObject();
  // Deactivates an item of this pool and keeps it for reuse; anything else is
  // destroyed with a warning.
  void ReturnObject(engine::Object* toReturn);

  // Items waiting for reuse, in return order.
  const std::vector<engine::Object*>& waiting() const { return inactiveInstances; }

  // A copied pool makes its own items (the template inside a copied subtree
  // is the copy's template).
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  std::vector<engine::Object*> inactiveInstances;
};

}  // namespace marrowlark
