// Marks an item made by a SimpleObjectPool with the pool that made it, so the
// item can only go back to that pool.
#pragma once

#include "engine/object.h"

namespace marrowlark {

class SimpleObjectPool;

class PooledObject : public engine::Behaviour<PooledObject> {
 public:
  SimpleObjectPool* pool = nullptr;
};

}  // namespace marrowlark
