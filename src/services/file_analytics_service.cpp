/*
 * Appends analytics events to a local file, one JSON object per line. The dependency check
 * prepares the folder and the file, LogEvent ignores events until collection is switched on, and
 * each accepted event opens the file, writes its line and closes it again, so no handle is kept
 * between events.
 */
#include "src/services/file_analytics_service.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core.h"

namespace marrowlark {

namespace fs = std::filesystem;

// file_ is built from dataDir_ because the parameter has been moved from; dataDir_ must therefore
// be declared before file_ in the class.
FileAnalyticsService::FileAnalyticsService(fs::path dataDir, engine::Component* scheduler)
    : dataDir_(std::move(dataDir)), file_(dataDir_ / kFileName), scheduler_(scheduler) {}

AnalyticsService::DependencyStatus FileAnalyticsService::Check() {
  // The service needs a data folder it can write to; a missing one is made.
  std::error_code ec;
  if (!fs::is_directory(dataDir_, ec)) {
    fs::create_directories(dataDir_, ec);
    if (ec) return DependencyStatus::UnavailableMissing;
  }
  // Append mode creates a missing file and leaves earlier events in place.
  std::ofstream probe(file_, std::ios::app);
  return probe ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

// The check itself runs at once and only the report is delayed; without a scheduler onComplete
// runs before this method returns.
void FileAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) {
  DependencyStatus status = Check();
  if (!scheduler_) {
    onComplete(status);
    return;
  }
  scheduler_->Invoke("AnalyticsDependencyCheck", 0, [onComplete = std::move(onComplete), status] { onComplete(status); });
}

std::string FileAnalyticsService::Now() {
  using namespace std::chrono;
  auto now = system_clock::now();
  // The part below a whole second: a count ending in 45007 gives 7, printed as 007.
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, int(ms));
  return buf;
}

std::string FileAnalyticsService::FormatLine(const std::string& time, const std::string& name,
                                             const std::vector<Parameter>& parameters) {
  nlohmann::ordered_json line;
  line["time"] = time;
  line["name"] = name;
  // Starts as an object so that an event without parameters is written with {} rather than null.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const Parameter& p : parameters) {
    if (const std::string* s = std::get_if<std::string>(&p.value))
      params[p.name] = *s;
    else
      params[p.name] = std::get<int64_t>(p.value);
  }
  line["params"] = std::move(params);
  // Text that is not valid UTF-8 is written with replacement characters
  // rather than losing the event.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void FileAnalyticsService::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  if (!collectionEnabled) return;
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (!out) {
    engine::LogWarning("analytics: cannot write " + file_.string());
    return;
  }
  out << FormatLine(Now(), name, parameters) << '\n';
}

}  // namespace marrowlark
