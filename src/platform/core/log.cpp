#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <memory>
#include <mutex>
#include <set>

namespace cw {

namespace {
// "2026-12-25 03:52:01.123 [info] text", local time, on stderr and in the file alike.
constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S.%e [%l] %v";
// A run whose log grows past this starts a new file inside the same rotation (a runaway loop
// cannot fill the disk).
constexpr size_t kMaxFileBytes = 32u << 20;
constexpr size_t kKeptRuns = 2;  // besides the current one

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

// The logger and its sinks: stderr from the start, the file once OpenLogFile named it. Not
// spdlog's global registry, so nothing else in the process shares or replaces it.
struct Sinks {
  std::mutex mutex;  // OpenLogFile swaps the file sink while other threads may log
  LogLevel minLevel = LogLevel::Info;
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> stderrSink;
  std::shared_ptr<spdlog::sinks::sink> fileSink;

  Sinks() {
    stderrSink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    Rebuild();
  }
  void Rebuild() {
    std::vector<spdlog::sink_ptr> sinks{stderrSink};
    if (fileSink) sinks.push_back(fileSink);
    logger = std::make_shared<spdlog::logger>("carwright", sinks.begin(), sinks.end());
    logger->set_pattern(kPattern);
    logger->set_level(spdlog::level::trace);  // our own minimum applies before formatting
    logger->flush_on(spdlog::level::trace);   // a crash loses no line
  }
};
// Never destroyed: a static's destructor may still log at exit.
Sinks& TheSinks() {
  static Sinks* sinks = new Sinks;
  return *sinks;
}
}  // namespace

void SetMinLogLevel(LogLevel level) {
  Sinks& s = TheSinks();
  std::lock_guard lock(s.mutex);
  s.minLevel = level;
}

// Each run starts a new file; the two runs before it stay as NAME.1.log and NAME.2.log.
void OpenLogFile(const std::string& path) {
  Sinks& s = TheSinks();
  std::string error;
  {
    std::lock_guard lock(s.mutex);
    s.fileSink.reset();
    try {
      s.fileSink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxFileBytes, kKeptRuns, true);
    } catch (const spdlog::spdlog_ex& e) {
      error = e.what();
    }
    s.Rebuild();
  }
  if (!error.empty()) LogWarning("the log file {} cannot be written ({}); logging to stderr only", path, error);
}

void CloseLogFile() {
  Sinks& s = TheSinks();
  std::lock_guard lock(s.mutex);
  s.fileSink.reset();
  s.Rebuild();
}

std::string LogValue(std::string_view value, size_t maxBytes) {
  if (value.size() <= maxBytes) return std::string(value);
  size_t cut = maxBytes;
  while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;  // not mid-character
  return fmt::format("{}… ({} bytes)", value.substr(0, cut), value.size());
}

void LogLine(LogLevel level, std::string_view text) {
  Sinks& s = TheSinks();
  std::lock_guard lock(s.mutex);
  if (level < s.minLevel) return;
  std::string capped;
  std::string_view message = text;
  if (text.size() > kLogLineBytes) message = capped = LogValue(text, kLogLineBytes);
  s.logger->log(ToSpd(level), spdlog::string_view_t(message.data(), message.size()));
}

bool FirstTime(std::string_view key) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> seen;
  std::lock_guard lock(mutex);
  if (seen.find(key) != seen.end()) return false;
  seen.emplace(key);
  return true;
}

}  // namespace cw
