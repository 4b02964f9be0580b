#include "platform/services/local_analytics.h"

#include <chrono>
#include <system_error>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace cw {

namespace {
// Keeps one event on one line whatever the caller passes.
std::string OneLine(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return out;
}
}  // namespace

LocalAnalytics::LocalAnalytics(LocalAnalyticsOptions options, const Clock* clock)
    : options_(std::move(options)), clock_(clock) {}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> answer) {
  if (!answer) return;
  if (options_.answerAfterFrames < 0) return;  // configured never to answer
  pending_.push_back({options_.answerAfterFrames, std::move(answer)});
}

void LocalAnalytics::Tick() {
  if (pending_.empty()) return;
  std::vector<Pending> answering;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (--it->framesLeft <= 0) {
      answering.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // An answer may ask again; that lands in pending_ for a later frame.
  for (Pending& p : answering) p.answer(options_.answer);
}

void LocalAnalytics::Start() {
  if (started_) return;
  started_ = true;
  if (options_.logFile.empty()) return;  // a run that keeps nothing (":memory:" profile)
  std::error_code ec;
  if (options_.logFile.has_parent_path()) std::filesystem::create_directories(options_.logFile.parent_path(), ec);
  file_.open(options_.logFile, std::ios::app);
  if (!file_) {
    fileFailed_ = true;
    LogError("analytics: cannot write {}; events are not recorded", options_.logFile.string());
    return;
  }
  Log(LogLevel::Debug, "analytics: recording events to {}", options_.logFile.string());
}

std::string LocalAnalytics::Timestamp() const {
  CivilTime t = clock_ ? clock_->LocalNow() : Clock::ToLocal(std::chrono::system_clock::now());
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void LocalAnalytics::LogEvent(const std::string& name, const std::string& detail) {
  if (!started_) {
    LogOnce(LogLevel::Warning, "analytics not started", "analytics: event {} before start; dropped", OneLine(name));
    return;
  }
  if (fileFailed_ || !file_.is_open()) return;
  // Events are rare (start-up, purchases); each is flushed so a crash keeps it.
  file_ << Timestamp() << '\t' << OneLine(name) << '\t' << OneLine(detail) << '\n';
  file_.flush();
  if (!file_) {
    fileFailed_ = true;
    LogError("analytics: writing {} failed; further events are not recorded", options_.logFile.string());
  }
}

}  // namespace cw
