// The player's credits and diamonds on a menu screen, kept up to date as
// they change (an early unlock, a shop reward).
#pragma once

#include "engine/object.h"
#include "engine/widgets.h"

namespace marrowlark {

class BalanceDisplay : public engine::Behaviour<BalanceDisplay> {
 public:
  engine::Text* CreditsText = nullptr;
  engine::Text* DiamondsText = nullptr;

  void Refresh();

  void OnEnable() override { Refresh(); }
  void Update(float) override { Refresh(); }
  void RemapReferences(const engine::CloneMap& m) override {
    m(CreditsText);
    m(DiamondsText);
  }

 private:
  int shownCredits = -1;
  int shownDiamonds = -1;
};

}  // namespace marrowlark
