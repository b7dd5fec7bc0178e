// The game screen driver: reads the game mode the menu left, binds and
// starts the round controller of that mode, shows each question on the
// presenter panel that fits it, forwards the presenters' reports to the
// round, leaves for the menu, and opens the learn-more and reveal-answer
// popups.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"
#include "src/content/game_mode.h"
#include "src/content/question.h"
#include "src/presenters/presenter_host.h"

namespace marrowlark {

class GameplayController;
class TopBarController;

class GameController : public engine::Behaviour<GameController>, public PresenterHost {
 public:
  using GameMode = marrowlark::GameMode;

  static constexpr float kStartDelay = 0.5f;
  static constexpr engine::Color kTextPopupOverlay{0, 0, 0, 0.6f};
  static constexpr engine::Color kTextPopupWindow{0, 0, 0, 0};
  static constexpr engine::Vec2 kTextPopupButtonOffset{0, 150};

  // The round controllers (null while a mode has none in this build).
  GameplayController* gameplayMixedRoundController = nullptr;
  GameplayController* gameplayFixedRoundController = nullptr;
  GameplayController* gameplaySingleRoundController = nullptr;
  TopBarController* TopBar = nullptr;
  // The nine presenter panels, each carrying its presenter.
  engine::Object* TextABCD = nullptr;
  engine::Object* TextTrueFalse = nullptr;
  engine::Object* TextGuess = nullptr;
  engine::Object* TextImageABCD = nullptr;
  engine::Object* ImageGuess = nullptr;
  engine::Object* ImageABCD = nullptr;
  engine::Object* ImageTrueFalse = nullptr;
  engine::Object* PickEarliest = nullptr;
  engine::Object* ArrangeEvents = nullptr;
  engine::Object* backgroundController = nullptr;  // not used by the driver
  engine::Object* CategoryNameContainer = nullptr;  // not used by the driver
  engine::Text* CategoryNameText = nullptr;         // not used by the driver
  engine::Object* Shop = nullptr;  // while it is active the back key is ignored

  // Scene start: PrepareGame, then StartGame 0.5 s later.
  void Awake() override;
  // The back key.
  void Update(float dt) override;

  void PrepareGame();
  void StartGame();
  void ShowQuestion(const Question& question, bool repeat = false);

  // PresenterHost.
  void SetPlayerAnswer(const Value& answer) override;
  void Correct() override;
  void Wrong(const std::vector<std::string>& parameters) override;
  void LogUsedHint() override;
  void SetGameplayEnabled(bool enabled) override;
  void PlayCorrect() override;
  void PlayWrong() override;
  GameMode GetGameMode() const override { return gameMode; }
  void GoToMenu(bool toParent = false) override;

  void PlayWin();
  void HideCurrentState();
  void DisableCurrentState();
  void UpdatePrices();
  void ShowLearnMorePopup(const Question& question);
  void ShowRevealAnswerPopup(const Question& question, const Answer& playerAnswer);
  void OpenShop();

  // The reveal-answer popup's text.
  static std::string RevealAnswerText(const Question& question, const Answer& playerAnswer);

  // Reading the driver (tests and bug reports).
  GameplayController* GetGameplayController() const { return gameplayController; }
  engine::Object* PreviousStage() const { return previousStage; }
  bool SetupDone() const { return setupDone; }

  void RemapReferences(const engine::CloneMap& m) override;

 private:
  // The panel and presenter call of a question, or null when no row fits.
  engine::Object* PanelFor(const Question& question) const;
  void ShowTextPopup(const std::string& text);

  GameMode gameMode = GameMode::MIXED_ROUND;
  GameplayController* gameplayController = nullptr;
  engine::Object* previousStage = nullptr;
  bool setupDone = false;
};

}  // namespace marrowlark
