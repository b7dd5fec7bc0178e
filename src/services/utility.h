// Small generic helpers.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "engine/app.h"

namespace marrowlark {

class Utility {
 public:
  // Shuffles a list in place (Fisher-Yates) with a fresh generator from the
  // app's random source, so a seeded run shuffles the same way every time.
  // A list of fewer than two elements is left alone and draws nothing.
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    size_t n = list.size();
    if (n <= 1) return;
    engine::App* app = engine::App::Current();
    std::mt19937 rng = app ? app->random().NewGenerator() : std::mt19937(std::random_device{}());
    ShuffleList(list, rng);
  }

  // The same with a generator of the caller's.
  template <class T, class Generator>
  static void ShuffleList(std::vector<T>& list, Generator& rng) {
    size_t n = list.size();
    while (n > 1) {
      std::uniform_int_distribution<int> pick(0, int(n) - 1);
      int k = pick(rng);
      --n;
      std::iter_swap(list.begin() + k, list.begin() + std::ptrdiff_t(n));
    }
  }
};

}  // namespace marrowlark
