// Two values kept together: a text and an object for the star animation
// queues, an object and a text for the keys a keyboard hint removes.
#pragma once

#include <utility>

namespace marrowlark {

template <class T1, class T2>
class Pair {
 public:
  Pair() = default;
  Pair(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}

  T1 First{};
  T2 Second{};

  bool operator==(const Pair&) const = default;
};

}  // namespace marrowlark
