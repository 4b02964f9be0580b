#include "platform/core/settings.h"

#include <fstream>

#include "platform/core/log.h"

namespace cw {

namespace {
std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}
}  // namespace

Settings::Settings() {
  values_ = {
      {"ads.appKey", "cw0a7k3x9"},
      // No web pages by default: a build that has them sets these (https only); the buttons of
      // an unset page are hidden.
      {"link.privacyPolicy", ""},
      {"link.store", ""},
      {"link.social1", ""},
      {"link.social2", ""},
  };
}

void Settings::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos) {
      LogWarning("settings {}:{}: expected key = value, line skipped", path, number);
      continue;
    }
    values_[Trim(std::string_view(t).substr(0, eq))] = Trim(std::string_view(t).substr(eq + 1));
  }
}

std::string Settings::Get(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

}  // namespace cw
