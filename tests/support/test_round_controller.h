// A round controller for tests and screenshots only: it shows the questions
// it is given, one after the other, and records everything the driver
// forwards to it. It never ships as a game mode.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "src/content/question.h"
#include "src/game/game_controller.h"
#include "src/game/gameplay_controller.h"

namespace marrowlark::testing {

class TestRoundController : public engine::Behaviour<TestRoundController, GameplayController> {
 public:
  struct Call {
    std::string kind;  // "start", "answer", "correct", "wrong", "hint", "quit", "learn-more", "reveal", "menu"
    Value answer;
    std::vector<std::string> parameters;
    bool toParent = false;
    double time = 0;
  };

  std::string label;  // tells the rounds of a scene apart
  GameController* gameController = nullptr;
  std::vector<const Question*> questions;
  size_t next = 0;
  // GoToMenu's answer: false keeps the player in the game.
  bool allowLeaving = true;
  std::vector<Call> calls;
  // Also receives every call, and outlives the scene (for tests that leave it).
  std::shared_ptr<std::vector<Call>> journal;

  void StartGameplay() override {
    Record("start");
    ShowNext();
  }
  void SetPlayerAnswer(const Value& answer) override { Record("answer", answer); }
  void Correct() override { Record("correct"); }
  void Wrong(const std::vector<std::string>& parameters) override { Record("wrong", {}, parameters); }
  void LogUsedHint() override { Record("hint"); }
  void LogLevelQuit() override { Record("quit"); }
  void LogClickedLearnMore() override { Record("learn-more"); }
  void LogClickedRevealAnswer() override { Record("reveal"); }
  bool GoToMenu(bool toParent) override {
    Call c;
    c.kind = "menu";
    c.toParent = toParent;
    c.time = app().time();
    Keep(c);
    return allowLeaving;
  }

  // The next question (buttons enabled again); false when none is left.
  bool ShowNext(bool repeat = false) {
    if (next >= questions.size() || !gameController) return false;
    SetButtonsEnabled(true);
    gameController->ShowQuestion(*questions[next++], repeat);
    return true;
  }
  // The question just shown, again.
  void Repeat() {
    if (next == 0) return;
    --next;
    ShowNext(true);
  }

  std::vector<std::string> Kinds() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.kind);
    return out;
  }
  const Call* First(const std::string& kind) const {
    for (auto& c : calls)
      if (c.kind == kind) return &c;
    return nullptr;
  }

  void RemapReferences(const engine::CloneMap& m) override {
    GameplayController::RemapReferences(m);
    m(gameController);
  }

 private:
  void Record(const std::string& kind, Value answer = {}, std::vector<std::string> parameters = {}) {
    Call c;
    c.kind = kind;
    c.answer = std::move(answer);
    c.parameters = std::move(parameters);
    c.time = app().time();
    Keep(c);
  }
  void Keep(const Call& c) {
    calls.push_back(c);
    if (journal) journal->push_back(c);
  }
};

}  // namespace marrowlark::testing
