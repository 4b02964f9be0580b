#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/service_interfaces.h"

namespace cw {

class Clock;

struct LocalAnalyticsOptions {
  std::filesystem::path logFile;  // events are appended here, one line each
  DependencyStatus answer = DependencyStatus::Available;
  int answerAfterFrames = 3;  // < 0: the check never answers
};

// Analytics kept on this machine: the dependency check answers a few frames later on the main
// thread (Tick), and once started every event is appended to a local file as
// "time<TAB>name<TAB>detail". A file that cannot be written is reported once and events are dropped.
class LocalAnalytics : public AnalyticsService {
 public:
  explicit LocalAnalytics(LocalAnalyticsOptions options, const Clock* clock = nullptr);

  void CheckDependencies(std::function<void(DependencyStatus)> answer) override;
  void Start() override;
  void LogEvent(const std::string& name, const std::string& detail = {}) override;

  bool IsStarted() const { return started_; }
  // One frame has passed: answers the checks that are due.
  void Tick();

 private:
  struct Pending {
    int framesLeft;
    std::function<void(DependencyStatus)> answer;
  };
  std::string Timestamp() const;

  LocalAnalyticsOptions options_;
  const Clock* clock_;
  std::vector<Pending> pending_;
  bool started_ = false;
  bool fileFailed_ = false;
  std::ofstream file_;
};

}  // namespace cw
