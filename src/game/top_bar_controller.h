// The strip at the top of the game screen: both balances, ten progress
// marks that turn green or red as a round's questions are answered, three
// lives and a shop button. It holds no game state; the rounds and the
// content store tell it what to show.
#pragma once

#include <array>

#include "engine/object.h"
#include "engine/widgets.h"
#include "src/content/balance_view.h"

namespace marrowlark {

class ShopController;

class TopBarController : public engine::Behaviour<TopBarController>, public BalanceView {
 public:
  static constexpr engine::Color kNotAnswered{0.8f, 0.8f, 0.8f, 1};
  static constexpr engine::Color kAnsweredCorrectly{0.16f, 0.68f, 0.0f, 1};
  static constexpr engine::Color kAnsweredWrongly{0.94f, 0.33f, 0.33f, 1};

  engine::Object* ProgressBar = nullptr;
  std::array<engine::Image*, 10> ProgressImages{};  // index 0 = first question
  std::array<engine::Image*, 3> LivesImages{};      // each with an animator
  engine::Object* LivesPanel = nullptr;
  engine::Text* CreditsText = nullptr;
  engine::Text* DiamondsText = nullptr;
  marrowlark::ShopController* ShopController = nullptr;  // found in the scene when not set

  void ResetProgress();
  void ResetLives();
  void UpdateValues() override;
  void SetQuestionResult(int question, bool correct);
  void RemoveLife(int newLives);
  void RestoreLife(int newLives);
  void SetLivesActive(bool active);
  void ShowProgressBar(bool show);
  void OpenShop();

  void Awake() override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  void PlayOnLife(int index, const char* state);
};

}  // namespace marrowlark
