#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/store/key_value_store.h"

namespace cw::game {

// The packed forms of colours and string lists kept as profile strings.
//
// Colour: Base64 (padded) of 17 bytes: tag 0, then r, g, b, a as little-endian IEEE floats.
// String list: Base64 of [tag 3, one length byte per entry], then '|', then the entries back to
// back. Lengths count bytes of the UTF-8 text.
//
// Decoding never fails: a malformed colour is transparent black, a malformed list is empty.
class ProfileArrays {
 public:
  static std::string EncodeColor(Color color);
  static Color DecodeColor(std::string_view packed);

  // nullopt when an entry is longer than 255 bytes, which the format cannot hold.
  static std::optional<std::string> EncodeStringList(const std::vector<std::string>& entries);
  static std::vector<std::string> DecodeStringList(std::string_view packed);

  static void SetColor(KeyValueStore& store, std::string_view key, Color color);
  static Color GetColor(const KeyValueStore& store, std::string_view key);
  static std::vector<std::string> GetStringArray(const KeyValueStore& store, std::string_view key);

 private:
  // The float array the colour is read from: empty when the length or tag is wrong.
  static std::vector<float> DecodeFloatArray(std::string_view packed);
};

}  // namespace cw::game
