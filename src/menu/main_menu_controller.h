// The main menu: the title screen of the menu scene with the start, rate,
// more-quizzes and shop buttons. When the menu scene is entered from a game
// it stays hidden and reopens the choice screen the game was started from,
// queueing the rate prompt after an unlock. Escape on this screen quits.
#pragma once

#include "engine/object.h"
#include "engine/widgets.h"

namespace marrowlark {

class RatePopupController;
class MainMenuAnimationsController;
struct Category;

class MainMenuController : public engine::Behaviour<MainMenuController> {
 public:
  // Delay before the start and rate buttons accept taps again after the
  // player came back from a choice screen.
  static constexpr float kSetupDelay = 0.6f;

  engine::Object* MainMenu = nullptr;
  engine::Object* CategoryChoice = nullptr;
  engine::Object* ImageLevelChoice = nullptr;  // none while the game has no picture levels screen
  engine::Object* MixedLevelChoice = nullptr;  // none while the game has no mixed levels screen
  engine::Object* FixedLevelChoice = nullptr;
  engine::Object* ShopButtonContainer = nullptr;
  engine::Object* Shop = nullptr;  // active exactly while the shop is shown
  engine::Object* MainMenuBackgroundImage = nullptr;
  RatePopupController* ratePopupController = nullptr;
  MainMenuAnimationsController* animationsController = nullptr;

  // A choice screen went back to this one.
  void Setup();
  void FinishSetup();
  bool IsReturningFromGame() const;
  void HandleReturningFromGame();

  void OnClickStart();
  void OnClickRate();
  void OnClickMoreQuizzes();
  void OnClickShop();
  void GoToCategoryChoice();

  bool IsSetupDone() const { return setupDone; }

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  // The first choice screen exists in this game for the content's
  // top-level categories.
  bool CanStart() const;
  // The screen of a top-level category (the level list), or false when this
  // build has no screen for its kind.
  bool OpenTopLevelCategory(const Category& category);
  // Shows the main menu again as the current screen.
  void ShowSelf();
  // A usable screen when the screen a game came from is not in the game yet.
  void ShowFallbackScreen();

  bool setupDone = false;
};

}  // namespace marrowlark
