/*
 * Hands out copies of a template and takes them back for reuse. The PooledObject mark added at
 * creation is what ReturnObject checks to tell its own items from foreign ones.
 */
#include "src/services/simple_object_pool.h"

#include "engine/core.h"

namespace marrowlark {

engine::Object* SimpleObjectPool::GetObject() {
  engine::Object* item = nullptr;
  if (!inactiveInstances.empty()) {
    // Oldest first: items returned as A, B come out again as A, B, so rebuilt lists keep their
    // order.
    item = inactiveInstances.front();
    inactiveInstances.erase(inactiveInstances.begin());
  } else {
    item = engine::Instantiate(*prefab, &object());
    item->AddComponent<PooledObject>()->pool = this;
  }
  item->SetActive(true);
  return item;
}

void SimpleObjectPool::ReturnObject(engine::Object* toReturn) {
  if (!toReturn) return;
  auto* pooled = toReturn->GetComponent<PooledObject>();
  if (pooled && pooled->pool == this) {
    toReturn->SetActive(false);
    inactiveInstances.push_back(toReturn);
    return;
  }
  engine::LogWarning(toReturn->name + " was returned to a pool it wasn't spawned from! Destroying.");
  toReturn->Destroy();
}

void SimpleObjectPool::RemapReferences(const engine::CloneMap& m) {
  m(prefab);
  // Items of the original belong to it, not to the copy.
  inactiveInstances.clear();
}

}  // namespace marrowlark
