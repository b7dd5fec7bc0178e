// Event names and parameters, the "level_status" rule, the wait for the
// dependency check, and the file the shipped provider writes.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "service_scene.h"
#include "src/services/analytics_manager.h"
#include "src/services/file_analytics_service.h"
#include "support/recording_analytics_service.h"

namespace marrowlark {
namespace {

using testing::RecordedAnalytics;
using testing::RecordingAnalyticsService;
using testing::Scenario;
using Type = AnalyticsManager::EventType;
using Event = AnalyticsManager::Event;
using Parameter = AnalyticsService::Parameter;

// Each test calls Start before it uses log or analytics. Events go in through analytics, and log
// shows what reached the provider, so a difference between the two is the manager's doing.
class AnalyticsTest : public ::testing::Test {
 protected:
  // Passing false leaves the dependency check open until the test calls CompleteCheck. The
  // recorder is installed before the scene loads because the check starts with the scene.
  void Start(bool checkCompletesAtOnce = true) {
    log = RecordingAnalyticsService::Install(checkCompletesAtOnce);
    game.Load(testing::kServicesScene);
    analytics = AnalyticsManager::Instance;
    ASSERT_NE(analytics, nullptr);
  }
  Scenario game{testing::ServicesSetup()};
  std::shared_ptr<RecordedAnalytics> log;
  AnalyticsManager* analytics = nullptr;
};

TEST_F(AnalyticsTest, EachTypeIsLoggedUnderItsNameWithTheLevelStatusOfLevelEnds) {
  Start();
  struct Case {
    Type type;
    const char* name;
    const char* levelStatus;  // null: none added
  };
  // Three types share the name "level_end" and differ only in their status. Type(99) lies outside
  // the named types and is still sent, under an empty name.
  const Case cases[] = {
      {Type::LEVEL_START, "level_start", nullptr},     {Type::LEVEL_FAILED, "level_end", "FAILED"},
      {Type::LEVEL_COMPLETED, "level_end", "COMPLETED"}, {Type::LEVEL_QUIT, "level_end", "QUIT"},
      {Type::LEVEL_SUMMARY, "level_summary", nullptr}, {Type::RATE_POPUP, "rate_popup", nullptr},
      {Type::FORCE_UNLOCK, "force_unlock", nullptr},   {Type::OPEN_SHOP, "open_shop", nullptr},
      {Type::SEND_FEEDBACK, "send_feedback", nullptr}, {Type(99), "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keeps the count at one event per case.
    log->Clear();
    Event e(c.type);
    analytics->LogEvent(e);
    ASSERT_EQ(log->events.size(), 1u);
    EXPECT_EQ(log->events[0].name, c.name);
    if (c.levelStatus) {
      EXPECT_EQ(log->events[0].parameters, (std::vector<Parameter>{{"level_status", std::string(c.levelStatus)}}));
      // LogEvent changes the event it is given. A caller that keeps the event will find
      // "level_status" in it afterwards.
      EXPECT_EQ(std::get<std::string>(e.GetParameterValue("level_status")), c.levelStatus)
          << "written into the event's own dictionary";
    } else {
      EXPECT_TRUE(log->events[0].parameters.empty()) << "an event without parameters has none";
    }
  }
}

TEST_F(AnalyticsTest, ParametersKeepTheirOrderAndKind) {
  Start();
  Event e(Type::LEVEL_START);
  // Four keys are set and one of them twice. "credits" goes from 250 to 275 and stays second,
  // since a replaced value keeps its place.
  e.SetParameter("level", std::string("guessing.level1"));
  e.SetParameter("credits", 250);
  e.SetParameter("diamonds", int32_t(-3));
  // A plain literal arrives as a string, just like the std::string above.
  e.SetParameter("game_state", "game");
  e.SetParameter("credits", 275);  // replaces the value in its place
  analytics->LogEvent(e);
  ASSERT_EQ(log->events.size(), 1u);
  // The kinds are compared as well as the values. Numbers set as 32-bit integers are sent as
  // 64-bit ones.
  EXPECT_EQ(log->events[0].parameters,
            (std::vector<Parameter>{{"level", std::string("guessing.level1")},
                                    {"credits", int64_t(275)},
                                    {"diamonds", int64_t(-3)},
                                    {"game_state", std::string("game")}}));
}

// One event object lives through a whole round. It starts as LEVEL_START, gathers its counters,
// and takes its final type just before it is logged, so the name and the status follow that last
// type.
TEST_F(AnalyticsTest, ARoundEventCollectsCountersAndChangesTypeBeforeLogging) {
  Start();
  Event e(Type::LEVEL_START);
  // Setting all five counters first fixes their order. The later updates replace values in place,
  // and "level_status" comes last because logging adds it.
  for (const char* key : {"hints_used", "score", "try_again", "learn_more", "reveal_answer"}) e.SetParameter(key, 0);
  // Counters are stored as int32_t, and std::get throws for any other kind. Three passes take the
  // value from 0 to 3.
  for (int i = 0; i < 3; ++i) e.SetParameter("hints_used", std::get<int32_t>(e.GetParameterValue("hints_used")) + 1);
  e.IncrementCounter("learn_more");
  e.SetParameter("score", 7);
  e.SetEventType(Type::LEVEL_FAILED);
  analytics->LogEvent(e);
  // The same object is logged again with new values. The first record must still read 7 and
  // "FAILED" below, so what was sent may not change along with the event.
  e.SetParameter("score", 8);
  e.SetEventType(Type::LEVEL_COMPLETED);
  analytics->LogEvent(e);

  ASSERT_EQ(log->events.size(), 2u);
  // Both references are taken after the last event is logged, so no later addition to the list can
  // invalidate them.
  const auto& failed = log->events[0];
  EXPECT_EQ(failed.name, "level_end");
  EXPECT_EQ(failed.Int("hints_used"), 3);
  EXPECT_EQ(failed.Int("learn_more"), 1);
  EXPECT_EQ(failed.Int("score"), 7);
  EXPECT_EQ(failed.String("level_status"), "FAILED");
  EXPECT_EQ(failed.Keys(), (std::vector<std::string>{"hints_used", "score", "try_again", "learn_more",
                                                     "reveal_answer", "level_status"}));
  const auto& completed = log->events[1];
  EXPECT_EQ(completed.Int("score"), 8);
  EXPECT_EQ(completed.String("level_status"), "COMPLETED");
  // Both events hold six parameters: the five counters and the status.
  EXPECT_EQ(completed.parameters.size(), failed.parameters.size()) << "the status is replaced, not added again";
}

// The manager holds early events back and does not drop them. Completing the check turns
// collection on and sends them in the order in which they were logged.
TEST_F(AnalyticsTest, EventsLoggedBeforeTheCheckCompletesAreSentOnceItHas) {
  Start(/*checkCompletesAtOnce=*/false);
  EXPECT_EQ(log->checks, 1);
  EXPECT_FALSE(analytics->IsCollectionEnabled());
  Event shop(Type::OPEN_SHOP);
  shop.SetParameter("game_state", "menu");
  analytics->LogEvent(shop);
  Event rate(Type::RATE_POPUP);
  analytics->LogEvent(rate);
  // Time alone must not release the waiting events, so a second passes with the check still open.
  game.Wait(1);
  EXPECT_TRUE(log->events.empty());
  EXPECT_FALSE(log->collectionEnabled);

  // A bad result is used on purpose, as a good one would not show that the result is ignored.
  log->CompleteCheck(AnalyticsService::DependencyStatus::UnavailableOther);
  EXPECT_TRUE(log->collectionEnabled) << "collection goes on whatever the result";
  EXPECT_TRUE(analytics->IsCollectionEnabled());
  // The names are there with no frame in between, so the waiting events go out during the
  // completing call.
  EXPECT_EQ(log->Names(), (std::vector<std::string>{"open_shop", "rate_popup"}));
  EXPECT_EQ(log->events[0].String("game_state"), "menu");

  // Once the check is done, an event is sent within LogEvent itself.
  Event feedback(Type::SEND_FEEDBACK);
  analytics->LogEvent(feedback);
  EXPECT_EQ(log->Names(), (std::vector<std::string>{"open_shop", "rate_popup", "send_feedback"}));
}

TEST_F(AnalyticsTest, ASceneLoadedAgainKeepsTheService) {
  Start();
  game.Load(testing::kServicesScene);
  game.Frame();
  EXPECT_EQ(AnalyticsManager::Instance, analytics);
  EXPECT_EQ(log->checks, 1) << "the second copy started nothing";
  Event e(Type::OPEN_SHOP);
  AnalyticsManager::Instance->LogEvent(e);
  EXPECT_EQ(log->Names(), std::vector<std::string>{"open_shop"});
}

// The two ways to read differ for an absent key. GetCounter gives 0, while GetParameterValue
// throws std::out_of_range. IncrementCounter creates the key, so two calls lead to 2.
TEST(EventCounters, AbsentCountersReadAsZero) {
  Event e(Type::LEVEL_QUIT);
  EXPECT_EQ(e.GetCounter("quit_question"), 0);
  e.IncrementCounter("quit_question");
  e.IncrementCounter("quit_question");
  EXPECT_EQ(e.GetCounter("quit_question"), 2);
  EXPECT_THROW(e.GetParameterValue("missing"), std::out_of_range);
}

// ---- The shipped provider -------------------------------------------------------

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  // A file that does not exist yet gives an empty list, because the stream fails to open and the
  // loop never runs. The tests rely on this before the first write.
  std::ifstream in(file);
  // The parser throws on a line that is not complete JSON, blank lines included, so each line must
  // hold one whole value.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(FileAnalytics, WritesOneJsonObjectPerEventOnceTheCheckHasCompleted) {
  Scenario game(testing::ServicesSetup());
  game.Load(testing::kServicesScene);
  AnalyticsManager* analytics = AnalyticsManager::Instance;
  // No recorder is installed here, so the manager is expected to hold the file provider. The cast
  // gives null for any other type.
  ASSERT_NE(dynamic_cast<FileAnalyticsService*>(analytics->service()), nullptr);
  const auto file = game.dataDir() / "analytics.jsonl";

  Event early(Type::LEVEL_COMPLETED);
  early.SetParameter("level", "guessing.level2");
  early.SetParameter("score", 9);
  analytics->LogEvent(early);
  EXPECT_FALSE(analytics->IsCollectionEnabled()) << "the check reports from the frame";
  EXPECT_TRUE(ReadLines(file).empty());

  // One frame completes the check, turns collection on and writes the waiting event. The later
  // event then follows it in the file.
  game.Frame();
  EXPECT_TRUE(analytics->IsCollectionEnabled());
  Event later(Type::LEVEL_START);
  analytics->LogEvent(later);

  auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "level_end");
  // Both sides are compared as parsed objects, so the order of the keys does not matter here.
  EXPECT_EQ(lines[0]["params"], nlohmann::json::parse(R"({"level": "guessing.level2", "score": 9, "level_status": "COMPLETED"})"));
  // The comparison above treats 9 and 9.0 as equal, so the integer kind needs its own check.
  EXPECT_TRUE(lines[0]["params"]["score"].is_number_integer());
  EXPECT_TRUE(lines[0]["params"]["level"].is_string());
  ASSERT_TRUE(lines[0]["time"].is_string());
  // The pattern must match the whole text: date, time, three digits of milliseconds and a closing
  // Z, as in 2024-05-01T12:00:00.000Z.
  EXPECT_TRUE(std::regex_match(lines[0]["time"].get<std::string>(),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
  EXPECT_EQ(lines[1]["name"], "level_start");
  // An event without parameters still gets an empty object, not null or a missing key.
  EXPECT_TRUE(lines[1]["params"].is_object());
  EXPECT_TRUE(lines[1]["params"].empty());
}

TEST(FileAnalytics, TheCheckMakesAMissingDataFolderAndNothingIsWrittenWhileCollectionIsOff) {
  testing::TempDir tmp;
  // Two levels are missing, so the check has to create the parent folder as well.
  const auto dir = tmp.path() / "not" / "there";
  FileAnalyticsService service(dir, nullptr);
  // The provider drops this event and the next one for good, as the single line at the end shows.
  // Holding events back is the manager's work.
  service.LogEvent("open_shop", {});
  EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));

  std::optional<AnalyticsService::DependencyStatus> status;
  service.CheckAndFixDependenciesAsync([&](AnalyticsService::DependencyStatus s) { status = s; });
  // Used directly like this, the service reports before the call returns, so the result can be
  // read without running a frame.
  EXPECT_EQ(status, AnalyticsService::DependencyStatus::Available);
  EXPECT_TRUE(std::filesystem::is_directory(dir));

  service.LogEvent("open_shop", {});
  EXPECT_TRUE(ReadLines(service.file()).empty()) << "collection is still off";
  service.SetAnalyticsCollectionEnabled(true);
  // 5000000000 is more than a 32-bit integer can hold (at most 2147483647), so a narrowing on the
  // way to the file would change it.
  service.LogEvent("open_shop", {{"game_state", std::string("menu")}, {"credits", int64_t(5000000000)}});
  auto lines = ReadLines(service.file());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["params"]["credits"].get<int64_t>(), 5000000000);
}

TEST(FileAnalytics, FormatsStringsAndNumbersApart) {
  std::string line = FileAnalyticsService::FormatLine(
      "2024-05-01T12:00:00.000Z", "rate_popup",
      {{"rate_answer", std::string("like_yes_rate_yes")}, {"credits", int64_t(12)}, {"quote", std::string("say \"hi\"")}});
  // Compares the exact text, which fixes the key order, the absence of spaces, the escaped quotes
  // and the number written without quotes.
  EXPECT_EQ(line,
            R"({"time":"2024-05-01T12:00:00.000Z","name":"rate_popup","params":{"rate_answer":"like_yes_rate_yes","credits":12,"quote":"say \"hi\""}})");
}

}  // namespace
}  // namespace marrowlark
