// Plays fixed rounds headless through the real game screen: a menu stand-in
// with the services, the level chosen through StartFixedRound, and every
// answer given by tapping the presenter's controls for the shown question.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "src/content/game_data_manager.h"
#include "src/content/save_file.h"
#include "src/game/fixed_round_answer_result_controller.h"
#include "src/game/fixed_round_launcher.h"
#include "src/game/fixed_round_layout.h"
#include "src/game/fixed_round_level_result_controller.h"
#include "src/game/fixed_round_level_summary_controller.h"
#include "src/game/fixed_round_new_unlocked_panel_controller.h"
#include "src/game/game_controller.h"
#include "src/game/gameplay_fixed_round_controller.h"
#include "src/game/level_summary_question_controller.h"
#include "src/game/top_bar_controller.h"
#include "src/presenters/answer_keyboard_controller.h"
#include "src/presenters/keyboard_available_button.h"
#include "src/services/service_objects.h"
#include "src/services/ui_style.h"
#include "support/recording_analytics_service.h"
#include "support/scenario.h"

namespace marrowlark::testing {

// The game scene as the game builds it, and a menu that only carries the
// services (the menu screens live in a higher layer).
inline void RegisterFixedRoundScenes(engine::App& app) {
  app.RegisterScene("MenuScene", [](engine::App&, engine::Object& root) {
    BuildServiceObjects(root);
    style::Background(root);
  });
  app.RegisterScene("GameScene", [](engine::App&, engine::Object& root) {
    BuildServiceObjects(root);
    GameScreen screen = BuildGameScreen(root);
    BuildFixedRoundPanels(screen);
    BuildGameOverlays(root, screen);
  });
}

// The first object of that name under `root` (depth first); shown objects
// win over hidden ones (templates and pooled spares).
inline engine::Object* FindNamedIn(engine::Object& root, const std::string& name, bool activeOnly) {
  if (activeOnly && !root.activeSelf()) return nullptr;
  if (root.name == name) return &root;
  for (const auto& c : root.children())
    if (engine::Object* o = FindNamedIn(*c, name, activeOnly)) return o;
  return nullptr;
}
inline engine::Object* FindNamed(engine::Object& root, const std::string& name) {
  if (engine::Object* o = FindNamedIn(root, name, true)) return o;
  return FindNamedIn(root, name, false);
}

class FixedRoundPlay {
 public:
  static Scenario::Setup MakeSetup(std::filesystem::path content = {}) {
    Scenario::Setup setup;
    setup.content = std::move(content);
    setup.seed = 7;
    setup.registerScenes = RegisterFixedRoundScenes;
    return setup;
  }

  // `save`: a player record written before the game starts.
  explicit FixedRoundPlay(std::optional<UserData> save = std::nullopt, std::filesystem::path content = {})
      : scenario(MakeSetup(std::move(content))) {
    analytics = RecordingAnalyticsService::Install();
    if (save) SaveUserDataFile(scenario.dataDir() / kUserDataFileName, *save);
    scenario.Load("MenuScene");
    scenario.Frame();
  }

  engine::App& app() { return scenario.app(); }
  GameDataManager& data() { return *GameDataManager::Instance; }

  // Starts the level and waits for the first question.
  void Start(const std::string& level) {
    ASSERT_TRUE(StartFixedRound(app(), level));
    scenario.Frame();
    ASSERT_EQ(app().sceneName(), "GameScene");
    scenario.Wait(0.6f);
    ASSERT_NE(Round(), nullptr);
  }

  GameplayFixedRoundController* Round() { return app().FindObjectOfType<GameplayFixedRoundController>(true); }
  const Question& Current() { return *Round()->GetRoundQuestions().front(); }

  // An object of the scene by name (the first in tree order).
  engine::Object* Named(const std::string& name) { return FindNamed(app().sceneRoot(), name); }
  engine::Object* Named(const std::string& panel, const std::string& name) {
    engine::Object* p = Named(panel);
    return p ? FindNamed(*p, name) : nullptr;
  }
  static std::string Ref(const engine::Object* o) { return o ? "#" + std::to_string(o->id) : "#0"; }
  bool Tap(engine::Object* o) {
    if (!o) {
      ADD_FAILURE() << "nothing to tap";
      return false;
    }
    return scenario.Tap(Ref(o));
  }
  bool Tap(const std::string& panel, const std::string& name) {
    engine::Object* o = Named(panel, name);
    if (!o) ADD_FAILURE() << "no " << panel << "/" << name;
    return o && Tap(o);
  }
  // What the player reads (colour tags removed) and the text as written.
  std::string Text(const std::string& panel, const std::string& name) {
    engine::Object* o = Named(panel, name);
    return o ? engine::VisibleText(*o) : "<missing " + name + ">";
  }
  std::string Markup(const std::string& panel, const std::string& name) {
    engine::Object* o = Named(panel, name);
    auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text : "<missing " + name + ">";
  }
  bool Interactable(const std::string& panel, const std::string& name) {
    engine::Object* o = Named(panel, name);
    auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b && b->IsInteractable();
  }
  std::string State(const std::string& panel, const std::string& name) {
    engine::Object* o = Named(panel, name);
    auto* a = o ? o->GetComponent<engine::Animator>() : nullptr;
    return a ? a->CurrentState() : "";
  }
  bool Shown(const std::string& panel, const std::string& name) {
    engine::Object* o = Named(panel, name);
    return o && o->activeInHierarchy();
  }
  bool Shown(const std::string& panel) {
    engine::Object* o = Named(panel);
    return o && o->activeInHierarchy();
  }

  // Answers the shown question right or wrong through its presenter, then
  // waits until the answer result panel is up.
  void Answer(bool right) {
    const Question& q = Current();
    if (q.answerType == "text_abcd") {
      scenario.Wait(0.7f);  // the options appear one by one
      std::string correct = ToText(q.GetCorrectAnswerObject());
      std::string pick = correct;
      if (!right)
        for (const auto& option : Get<std::vector<std::string>>(Lookup(q.answer.properties, "answers")))
          if (option != correct) {
            pick = option;
            break;
          }
      scenario.TapText(pick);
    } else if (q.answerType == "tf") {
      scenario.Wait(0.3f);
      bool truth = Get<bool>(q.GetCorrectAnswerObject());
      scenario.TapText(truth == right ? "TRUE" : "FALSE");
    } else if (q.answerType == "guess") {
      scenario.Wait(0.6f);
      if (right) {
        auto* keyboard = app().FindObjectOfType<AnswerKeyboardController>();
        ASSERT_NE(keyboard, nullptr);
        for (char c : ToText(q.GetCorrectAnswerObject())) {
          if (c == ' ' || c == '\n') continue;
          KeyboardAvailableButton* key = keyboard->GetAvailableButtonForChar(c);
          ASSERT_NE(key, nullptr) << "no key " << c;
          Tap(key->gameObject());
        }
      } else {
        Tap("TextGuess", "SkipButton");
        scenario.Wait(0.4f);
        engine::Object* yes = Named("Popup", "YesButton");
        ASSERT_NE(yes, nullptr);
        Tap(yes);
      }
    } else {
      FAIL() << "no way to answer a " << q.answerType << " question";
    }
    WaitFor("AnswerResult");
  }

  // Advances the clock until the panel is shown (at most a few seconds),
  // then lets it settle (its fade-in).
  void WaitFor(const std::string& panel, float settle = 0.3f) {
    for (int i = 0; i < 300 && !Shown(panel); ++i) scenario.Frame();
    ASSERT_TRUE(Shown(panel)) << panel << " never showed";
    if (settle > 0) scenario.Wait(settle);
  }

  void Next() { Tap("AnswerResult", "NextButton"); }
  void Retry() { Tap("AnswerResult", "RetryButton"); }

  // Answers every remaining question right (true) or wrong, in order,
  // going on after each; stops when the level result shows.
  void Play(const std::vector<bool>& answers) {
    for (bool right : answers) {
      Answer(right);
      Next();
      scenario.Frame();
    }
  }

  // Waits for the level result and for its stars to finish.
  void WaitForLevelResult() {
    WaitFor("LevelResult");
    scenario.Wait(3.0f);
  }

  std::optional<UserData> Saved() {
    return LoadUserDataFile(scenario.dataDir() / kUserDataFileName).data;
  }

  std::vector<const RecordedAnalytics::Event*> Events(const std::string& name) const {
    std::vector<const RecordedAnalytics::Event*> out;
    for (const auto& e : analytics->events)
      if (e.name == name) out.push_back(&e);
    return out;
  }

  Scenario scenario;
  std::shared_ptr<RecordedAnalytics> analytics;
};

// A copy of the test content whose question files `edit` may change.
class ContentCopy {
 public:
  explicit ContentCopy(const std::function<void(const std::string& file, nlohmann::json& questions)>& edit) {
    for (const auto& entry : std::filesystem::directory_iterator(FixturesDir() / "content")) {
      std::ifstream in(entry.path());
      nlohmann::json j = nlohmann::json::parse(in);
      if (j.contains("questions")) edit(entry.path().stem().string(), j["questions"]);
      std::ofstream(dir_.path() / entry.path().filename()) << j.dump(1);
    }
  }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  TempDir dir_;
};

// A fresh player's record with some levels opened and best scores set.
inline UserData Progress(std::vector<std::string> unlocked, std::vector<std::pair<std::string, int>> points = {},
                         std::vector<std::pair<std::string, std::vector<std::string>>> rewards = {}) {
  UserData u;
  u.categoriesUnlocked = std::move(unlocked);
  OrderedMap<int32_t> p;
  p.set("guessing", 0);
  for (auto& [k, v] : points) p.set(k, v);
  u.categoryPoints = p;
  OrderedMap<std::vector<std::string>> r;
  for (auto& [k, v] : rewards) r.set(k, v);
  u.categoryRewards = r;
  u.credits = 120;
  u.diamonds = 0;
  return u;
}

}  // namespace marrowlark::testing
