// The nine presenter panels played headless through their real layouts,
// with a stand-in for the game screen driver that records every report
// (answer, verdict, disabled buttons, used hint) with the time it came.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/builder.h"
#include "src/content/game_data_manager.h"
#include "src/content/question.h"
#include "src/popups/main_character_controller.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_layouts.h"
#include "src/popups/popup_services.h"
#include "src/presenters/arrange_events_controller.h"
#include "src/presenters/image_abcd_controller.h"
#include "src/presenters/image_guess_controller.h"
#include "src/presenters/image_true_false_controller.h"
#include "src/presenters/pick_earliest_controller.h"
#include "src/presenters/presenter_host.h"
#include "src/presenters/presenter_layouts.h"
#include "src/presenters/text_abcd_controller.h"
#include "src/presenters/text_guess_controller.h"
#include "src/presenters/text_image_abcd_controller.h"
#include "src/presenters/text_true_false_controller.h"
#include "src/services/service_objects.h"
#include "src/services/ui_style.h"
#include "support/recording_analytics_service.h"
#include "support/scenario.h"
#include "support/scripted_ad_service.h"

namespace marrowlark::testing {

// One report from a presenter. `answer` is filled only for "answer" and `parameters` only for
// "wrong"; the other kinds leave both empty. The time is the app's clock, so tests can measure the
// gap between an input and its verdict.
struct HostCall {
  std::string kind;  // "answer", "correct", "wrong", "disable", "enable", "hint", "menu"
  Value answer;
  std::vector<std::string> parameters;
  double time = 0;
};

// Stands in for the driver: records the reports, raises the overlay when
// the game buttons are disabled, plays the verdict sounds.
class RecordingHost : public engine::Behaviour<RecordingHost>, public PresenterHost {
 public:
  std::vector<HostCall> calls;
  GameMode mode = GameMode::MIXED_ROUND;
  // Set while the scene is built. Without it the host still records, but nothing is raised when
  // the buttons are disabled.
  engine::Object* overlay = nullptr;

  void SetPlayerAnswer(const Value& answer) override { Record("answer", answer); }
  // Runs after a correct verdict is recorded (a round's own reaction).
  std::function<void()> onCorrect;
  void Correct() override {
    Record("correct");
    // Runs after the record is made but before the presenter gets control back, so what it changes
    // is in place when the presenter goes on.
    if (onCorrect) onCorrect();
  }
  void Wrong(const std::vector<std::string>& parameters) override { Record("wrong", {}, parameters); }
  void SetGameplayEnabled(bool enabled) override {
    Record(enabled ? "enable" : "disable");
    // The overlay is the reverse of the reported state: up while the game buttons are disabled. It
    // stays up until an "enable" comes or a test lowers it, because Clear empties only the list.
    if (overlay) overlay->SetActive(!enabled);
  }
  void LogUsedHint() override { Record("hint"); }
  void PlayCorrect() override { PlaySound("answer-correct"); }
  void PlayWrong() override { PlaySound("answer-wrong"); }
  GameMode GetGameMode() const override { return mode; }
  void GoToMenu(bool toParent) override { Record(toParent ? "menu-parent" : "menu"); }

  std::vector<std::string> Kinds() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.kind);
    return out;
  }
  // The pointer leads into `calls`, so it holds only until the next report or Clear. Null means
  // that no report of this kind came.
  const HostCall* First(const std::string& kind) const {
    for (auto& c : calls)
      if (c.kind == kind) return &c;
    return nullptr;
  }
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& c : calls) n += c.kind == kind;
    return n;
  }
  // The verdict ("correct" / "wrong") or "" while none came.
  std::string Verdict() const {
    // Gives the first verdict and would hide a second one; a test that must rule that out compares
    // Kinds or uses Count.
    for (auto& c : calls)
      if (c.kind == "correct" || c.kind == "wrong") return c.kind;
    return "";
  }
  void Clear() { calls.clear(); }

 private:
  void Record(const std::string& kind, Value answer = {}, std::vector<std::string> parameters = {}) {
    calls.push_back({kind, std::move(answer), std::move(parameters), app().time()});
  }
};

inline constexpr const char* kPresenterScene = "PresenterScene";

// Puts all the panels into one canvas, so a test can change presenters without loading another
// scene.
inline void BuildPresenterScene(engine::App&, engine::Object& root) {
  engine::ui::Node canvas(root);
  BuildServiceObjects(canvas);
  style::Background(canvas);
  // A stand-in for the top bar's band.
  canvas.Child("TopBand").Top(style::kTopBarHeight).Color(engine::Color::Hex(0x0A2A5E, 0.6f)).NoRaycast();
  BuildTextABCD(canvas);
  BuildTextTrueFalse(canvas);
  BuildTextGuess(canvas);
  BuildTextImageABCD(canvas);
  BuildImageGuess(canvas);
  BuildImageABCD(canvas);
  BuildImageTrueFalse(canvas);
  BuildPickEarliest(canvas);
  BuildArrangeEvents(canvas);
  // Later children lie in front, so the order matters here: the overlay covers the panels built
  // before it, while the mascot, the shop and the popup window that follow stay above it.
  engine::ui::Node overlay = style::Overlay(canvas, "UntouchableOverlay", engine::Color::Clear());
  overlay->SetActive(false);
  engine::ui::Node hostNode = canvas.Child("Host").Size(0, 0);
  hostNode->AddComponent<RecordingHost>()->overlay = overlay;
  BuildMascot(canvas)->object().rect.localScale = {0.78f, 0.78f};
  BuildShop(canvas);
  AttachGuessPopupContents(BuildPopupWindow(canvas));
}

// Question records built in tests.
namespace questions {

// Questions made without a uuid share the default one. A test that depends on the state stored for
// a question must pass its own.
inline Question TextAbcd(const std::string& text, std::vector<std::string> answers, int correct,
                         const std::string& uuid = "t-abcd") {
  Question q;
  q.type = "text";
  q.answerType = "text_abcd";
  q.uuid = uuid;
  q.properties.set("question", Value(text));
  q.answer.properties.set("answers", Value(std::move(answers)));
  q.answer.properties.set("correctAnswer", Value(int32_t(correct)));
  q.answer.properties.set("moreInfo", Value(std::string("More about it.")));
  return q;
}

// Takes the record of a text question and changes only how the question is put: `type` becomes
// "image", while the answers stay "text_abcd".
inline Question ImageAbcd(const std::string& image, const std::string& text, std::vector<std::string> answers,
                          int correct) {
  Question q = TextAbcd(text, std::move(answers), correct, "i-abcd-" + image);
  q.type = "image";
  q.properties.set("image", Value(image));
  return q;
}

// The reverse of ImageAbcd: the question stays a text, and the names in "answers" stand for
// pictures because of the answer type.
inline Question TextImageAbcd(const std::string& text, std::vector<std::string> pictures, int correct) {
  Question q = TextAbcd(text, std::move(pictures), correct, "t-iabcd");
  q.answerType = "image_abcd";
  return q;
}

// An empty image name makes a text question and leaves the "image" property unset. Here
// "correctAnswer" is a bool, unlike the number that the choice questions store.
inline Question TrueFalse(const std::string& statement, bool correct, const std::string& image = "") {
  Question q;
  q.type = image.empty() ? "text" : "image";
  q.answerType = "tf";
  q.uuid = "tf-" + statement;
  q.properties.set("question", Value(statement));
  if (!image.empty()) q.properties.set("image", Value(image));
  q.answer.properties.set("correctAnswer", Value(correct));
  return q;
}

// Sets no "question" text, since the heading that the tests expect does not come from the record.
// `correct` counts from 0, so 0 means `e1`.
inline Question Pick(const std::string& e1, const std::string& e2, int correct) {
  Question q;
  q.type = "text";
  q.answerType = "pick_earliest";
  q.uuid = "pick";
  q.answer.properties.set("event1", Value(e1));
  q.answer.properties.set("event2", Value(e2));
  q.answer.properties.set("correctAnswer", Value(int32_t(correct)));
  return q;
}

// The list is given in the right order, earliest first, and stored as "event1" to "event4". Fewer
// than four events make at() throw; any beyond the fourth are ignored.
inline Question Arrange(std::vector<std::string> events) {
  Question q;
  q.type = "text";
  q.answerType = "arrange_events";
  q.uuid = "arrange";
  for (size_t i = 0; i < 4; ++i) q.answer.properties.set("event" + std::to_string(i + 1), Value(events.at(i)));
  return q;
}

inline Question Guess(const std::string& text, const std::string& answer, const std::string& image = "",
                      const std::string& uuid = "guess") {
  Question q;
  q.type = image.empty() ? "text" : "image";
  q.answerType = "guess";
  q.uuid = uuid;
  q.properties.set("question", Value(text));
  if (!image.empty()) q.properties.set("image", Value(image));
  q.answer.properties.set("correctAnswer", Value(answer));
  return q;
}

}  // namespace questions

// The presenter scene with its recording host. Pictures come from the
// fixtures (content-multi/images) while sprites and fonts stay those of the
// game.
class PresenterScenario {
 public:
  explicit PresenterScenario(uint64_t seed = 1, ScriptedAds::OnLoad adverts = ScriptedAds::OnLoad::Fail)
      : analytics(RecordingAnalyticsService::Install()), ads(ScriptedAdService::Install(adverts)),
        scenario_(MakeSetup(seed)) {
    // Comes between building the scenario and loading the scene, because the panels must find the
    // picture folder when they are built.
    UsePictureAssets();
    scenario_.Load(kPresenterScene);
    scenario_.Frame();
  }

  Scenario& s() { return scenario_; }
  engine::App& app() { return scenario_.app(); }
  RecordingHost& host() { return *app().FindObjectOfType<RecordingHost>(true); }
  GameDataManager& data() { return *GameDataManager::Instance; }

  template <class P>
  P& presenter() {
    // Looks among inactive objects too, which Show needs: it fetches a panel before switching it
    // on. The result is not checked for null, so the scene must be loaded.
    return *app().FindObjectOfType<P>(true);
  }

  // What the driver does: the previous panel off, this one on, the host set,
  // then the presenter's show call.
  template <class P>
  P& Show(const Question& q, bool repeat = false) {
    P& p = presenter<P>();
    // A panel that is shown twice in a row is not switched off in between, so a repeat meets it
    // still active and with what it kept from the showing before.
    if (shown_ && shown_ != p.gameObject()) shown_->SetActive(false);
    p.object().SetActive(true);
    p.SetGameController(&host());
    // Only some presenters take the repeat flag, and the call is chosen at compile time. For the
    // others `repeat` has no effect.
    if constexpr (requires { p.ShowQuestion(q, repeat); })
      p.ShowQuestion(q, repeat);
    else
      p.ShowQuestion(q);
    shown_ = p.gameObject();
    return p;
  }

  // Keeps a question at a stable address for the test's length.
  const Question& Keep(Question q) { return kept_.emplace_back(std::move(q)); }

  std::shared_ptr<RecordedAnalytics> analytics;
  std::shared_ptr<ScriptedAds> ads;

 private:
  // Static because it runs while the members are still being built and must not touch them.
  static Scenario::Setup MakeSetup(uint64_t seed) {
    Scenario::Setup setup;
    setup.seed = seed;
    setup.registerScenes = [](engine::App& app) { app.RegisterScene(kPresenterScene, BuildPresenterScene); };
    return setup;
  }
  // An asset folder of links: the game's sprites, fonts and sounds, the
  // fixture pictures.
  void UsePictureAssets() {
    namespace fs = std::filesystem;
    engine::Resources& r = app().resources();
    // Both folders are copied out first, since `r` refers to the app's own resources and is
    // overwritten below.
    const fs::path content = r.resourcesDir(), data = r.dataDir();
    const fs::path assets = assets_.path();
    for (const char* dir : {"sprites", "fonts", "sounds", "music"})
      if (fs::exists(AssetsDir() / dir)) fs::create_directory_symlink(AssetsDir() / dir, assets / dir);
    fs::create_directory_symlink(FixturesDir() / "content-multi" / "images", assets / "images");
    if (fs::exists(AssetsDir() / "config.json")) fs::create_symlink(AssetsDir() / "config.json", assets / "config.json");
    r = engine::Resources(assets, data);
    // The new object was made for the folder of links, so the content folder that the scenario had
    // chosen is put back.
    r.SetResourcesDir(content);
  }

  // Stands before the scenario and is therefore destroyed after it, so the folder of links lasts
  // as long as the app that reads from it.
  TempDir assets_;
  // A deque does not move its elements when one is added at the end, so the references given out
  // by Keep stay valid. A vector could move them while a presenter still holds one.
  std::deque<Question> kept_;
  Scenario scenario_;
  engine::Object* shown_ = nullptr;
};

// Sounds played, and whether one of them is `name`.
inline bool Has(const std::vector<std::string>& sounds, const std::string& name) {
  return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
}

}  // namespace marrowlark::testing
