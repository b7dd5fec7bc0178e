#pragma once

// The top bar of a scene, seen from the content store: after every save the
// store asks the scene's top bar, if it has one, to show the new balances.

namespace marrowlark {

class BalanceView {
 public:
  virtual ~BalanceView() = default;
  virtual void UpdateValues() = 0;
};

}  // namespace marrowlark
