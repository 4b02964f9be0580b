/*
 * Turns amounts, distances and car records into the text the garage shows. Each function builds a
 * new string from its arguments alone and keeps no state.
 */
#include "game/garage/garage_texts.h"

#include <cctype>

#include "game/car/stock_car_properties.h"
#include "platform/ui/format.h"

namespace cw::game::garage_texts {

std::string Amount(long long value) { return FormatNumber(static_cast<int64_t>(value), "n0"); }

std::string Distance(float value, std::string_view unit) {
  std::string text = FormatNumber(value, "#,0.##");
  text += ' ';
  text += unit;
  return text;
}

std::string Metres(float value) { return FormatNumber(value, "n0") + " M"; }

std::string CarName(const StockCarProperties& record) {
  // A record without a carType is shown by its carID.
  std::string name = record.carType.empty() ? record.carID : record.carType;
  // std::toupper is undefined for negative values, hence the cast to unsigned char.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string CarLevel(const StockCarProperties& record) { return "LEVEL " + std::to_string(record.requiredLevel); }

}  // namespace cw::game::garage_texts
