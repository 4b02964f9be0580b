#include "game/garage/garage_texts.h"

#include "platform/ui/format.h"

namespace cw::game::garage_texts {

std::string Amount(long long value) { return FormatNumber(static_cast<int64_t>(value), "n0"); }

std::string Distance(float value, std::string_view unit) {
  std::string text = FormatNumber(value, "0.##");
  text += ' ';
  text += unit;
  return text;
}

std::string Metres(float value) { return FormatNumber(value, "n0") + " M"; }

}  // namespace cw::game::garage_texts
