#pragma once
#include <string>
#include <string_view>

#include "platform/core/inspector.h"

namespace cw::app {

// The scripted run's output: one flat JSON object a line.
std::string JsonString(std::string_view s);
std::string JsonValue(const InspectValue& v);

class JsonLine {
 public:
  JsonLine& Add(std::string_view key, std::string_view rawJson);
  JsonLine& AddString(std::string_view key, std::string_view value) { return Add(key, JsonString(value)); }
  std::string Str() const { return body_ + "}"; }

 private:
  std::string body_ = "{";
};

}  // namespace cw::app
