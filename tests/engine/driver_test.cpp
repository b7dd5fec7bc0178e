// Scripted play: replies, stopping at the first error, and stopping when the
// game itself quits.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/builder.h"
#include "support/scenario.h"

namespace {

using engine::Object;
using marrowlark::testing::Scenario;

// Runs short text scripts through the scenario's driver against a small scene: one clickable
// button, plus a component that quits the app on Escape. DriverScene registers and loads that
// scene. Its Run wraps the script in a stream and hands back the return code, the replies and the
// error text, which the tests compare.
class QuitOnEscape : public engine::Behaviour<QuitOnEscape> {
 public:
  void Update(float) override {
    if (app().input().GetKeyDown(engine::Key::Escape)) app().Quit();
  }
};

struct DriverScene {
  Scenario s{Scenario::Setup{}};
  DriverScene() {
    s.app().RegisterScene("Test", [](engine::App&, Object& root) {
      engine::ui::Node(root).Child("Button").Size(200, 100).Color(engine::Color::White()).Clickable({});
      root.AddChild("Quitter")->AddComponent<QuitOnEscape>();
    });
    s.Load("Test");
  }
  int Run(const std::string& script, engine::Driver::RunMode mode, std::string& out, std::string& err) {
    std::istringstream in(script);
    std::ostringstream o, e;
    int rc = s.driver().Run(in, o, e, mode);
    out = o.str();
    err = e.str();
    return rc;
  }
};

TEST(EngineDriver, DriveRepliesToEveryLine) {
  DriverScene d;
  std::string out, err;
  // Four lines give four replies: the comment line is answered with "ok" too, and the failed tap
  // neither ends the run nor changes the return code.
  EXPECT_EQ(d.Run("tap Button\n# a comment\ntap Missing\nsounds\n", engine::Driver::RunMode::Drive, out, err), 0);
  EXPECT_EQ(out, "ok\nok\nerror no object \"Missing\"\nok []\n");
}

TEST(EngineDriver, AScriptStopsAtTheFirstError) {
  DriverScene d;
  std::string out, err;
  EXPECT_EQ(d.Run("wait 0.1\nbogus\ntap Button\n", engine::Driver::RunMode::Script, out, err), 1);
  EXPECT_NE(err.find("line 2: bogus"), std::string::npos);
  EXPECT_NE(err.find("unknown command"), std::string::npos);
}

TEST(EngineDriver, StopsWhenTheGameQuits) {
  DriverScene d;
  std::string out, err;
  EXPECT_EQ(d.Run("key escape\ntap Button\ntap Button\n", engine::Driver::RunMode::Drive, out, err), 0);
  // Only the key line is answered. Neither tap gets a reply, and quitting still returns 0.
  EXPECT_EQ(out, "ok\n");
}

}  // namespace
