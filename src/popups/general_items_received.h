// The content of the reward popup: one row per currency received, with its
// amount, and a jingle.
#pragma once

#include "engine/object.h"
#include "engine/widgets.h"

namespace marrowlark {

class General_ItemsReceived : public engine::Behaviour<General_ItemsReceived> {
 public:
  engine::Object* CreditsPanel = nullptr;
  engine::Text* CreditsAmountText = nullptr;
  engine::Object* DiamondsPanel = nullptr;
  engine::Text* DiamondsAmountText = nullptr;

  // Called right after SetupContent(ItemsReceived), before the popup shows.
  void Setup(int creditsAmount, int diamondsAmount);

  void RemapReferences(const engine::CloneMap& m) override {
    m(CreditsPanel);
    m(CreditsAmountText);
    m(DiamondsPanel);
    m(DiamondsAmountText);
  }
};

}  // namespace marrowlark
