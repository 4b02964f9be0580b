#pragma once
#include <map>
#include <string>
#include <string_view>

namespace cw {

// Build and user settings (web links, the ads application key...) from one config file of
// `key = value` lines. Unknown keys are kept; missing ones read as their defaults.
class Settings {
 public:
  Settings();
  // Reads overrides from `path`; a missing file is fine, a malformed line is logged and skipped.
  void LoadFile(const std::string& path);
  std::string Get(std::string_view key) const;
  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace cw
