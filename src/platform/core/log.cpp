#include "platform/core/log.h"

#include <cstdio>
#include <set>

namespace cw {

namespace {
LogLevel g_minLevel = LogLevel::Info;
std::FILE* g_file = nullptr;

const char* Label(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}
}  // namespace

void SetMinLogLevel(LogLevel level) { g_minLevel = level; }

void OpenLogFile(const std::string& path) {
  if (g_file) std::fclose(g_file);
  g_file = std::fopen(path.c_str(), "a");
}

std::string LogValue(std::string_view value, size_t maxBytes) {
  if (value.size() <= maxBytes) return std::string(value);
  size_t cut = maxBytes;
  while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;  // not mid-character
  return fmt::format("{}… ({} bytes)", value.substr(0, cut), value.size());
}

void LogLine(LogLevel level, std::string_view text) {
  if (level < g_minLevel) return;
  std::string capped;
  std::string_view message = text;
  if (text.size() > kLogLineBytes) message = capped = LogValue(text, kLogLineBytes);
  std::fprintf(stderr, "[%s] %.*s\n", Label(level), static_cast<int>(message.size()), message.data());
  if (g_file) {
    std::fprintf(g_file, "[%s] %.*s\n", Label(level), static_cast<int>(message.size()), message.data());
    std::fflush(g_file);
  }
}

bool FirstTime(std::string_view key) {
  static std::set<std::string, std::less<>> seen;
  if (seen.find(key) != seen.end()) return false;
  seen.emplace(key);
  return true;
}

}  // namespace cw
