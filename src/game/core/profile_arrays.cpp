/*
 * Converts colours and string lists to and from single strings, so that a key-value store can keep
 * them as text. The binary parts are Base64 behind a tag byte, which the decoders check before
 * they read further. The store helpers at the end only combine these conversions with SetString
 * and GetString, so a key that reads as empty text gives the same result as malformed text.
 */
#include "game/core/profile_arrays.h"

#include <bit>
#include <cstdint>

#include "game/core/profile_base64.h"

namespace cw::game {

namespace {

constexpr uint8_t kFloatArrayTag = 0;
constexpr uint8_t kStringArrayTag = 3;
// The header is at least the tag, whose Base64 takes four characters.
constexpr size_t kMinSeparatorPosition = 4;

// Low byte first, whatever the machine's own order: 1.0f has the bits 0x3F800000 and becomes 00 00
// 80 3F.
void PutFloat(std::vector<uint8_t>& out, float value) {
  uint32_t bits = std::bit_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}

float GetFloat(const uint8_t* bytes) {
  uint32_t bits = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
  return std::bit_cast<float>(bits);
}

}  // namespace

std::string ProfileArrays::EncodeColor(Color color) {
  std::vector<uint8_t> bytes{kFloatArrayTag};
  for (float channel : {color.r, color.g, color.b, color.a}) PutFloat(bytes, channel);
  return Base64Encode(bytes);
}

std::vector<float> ProfileArrays::DecodeFloatArray(std::string_view packed) {
  auto bytes = Base64Decode(packed);
  // A colour's 17 bytes leave 16 after the tag, so four floats. The empty test must precede the
  // others: size() - 1 would wrap, and the tag read needs a byte.
  if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0 || (*bytes)[0] != kFloatArrayTag) return {};
  std::vector<float> floats;
  for (size_t at = 1; at < bytes->size(); at += 4) floats.push_back(GetFloat(bytes->data() + at));
  return floats;
}

Color ProfileArrays::DecodeColor(std::string_view packed) {
  std::vector<float> f = DecodeFloatArray(packed);
  if (f.size() < 4) return Color{};
  return Color{f[0], f[1], f[2], f[3]};
}

std::optional<std::string> ProfileArrays::EncodeStringList(const std::vector<std::string>& entries) {
  std::vector<uint8_t> header{kStringArrayTag};
  std::string body;
  for (const std::string& entry : entries) {
    // A length of 256 would be cut to 0 in its header byte and shift every later entry.
    if (entry.size() > 255) return std::nullopt;
    header.push_back(static_cast<uint8_t>(entry.size()));
    body += entry;
  }
  // The entries "ab" and "c" give the header 3, 2, 1 and so the text "AwIB|abc".
  return Base64Encode(header) + '|' + body;
}

std::vector<std::string> ProfileArrays::DecodeStringList(std::string_view packed) {
  // Base64 has no '|', so the first one ends the header and entries may contain more of them.
  size_t separator = packed.find('|');
  if (separator == std::string_view::npos || separator < kMinSeparatorPosition) return {};
  auto header = Base64Decode(packed.substr(0, separator));
  if (!header || header->empty() || (*header)[0] != kStringArrayTag) return {};
  std::string_view body = packed.substr(separator + 1);
  std::vector<std::string> entries;
  entries.reserve(header->size() - 1);
  size_t at = 0;
  for (size_t i = 1; i < header->size(); ++i) {
    size_t length = (*header)[i];
    // at never passes body.size(), so the subtraction cannot wrap. Text left after the last entry
    // is ignored.
    if (length > body.size() - at) return {};
    entries.emplace_back(body.substr(at, length));
    at += length;
  }
  return entries;
}

void ProfileArrays::SetColor(KeyValueStore& store, std::string_view key, Color color) {
  store.SetString(key, EncodeColor(color));
}

Color ProfileArrays::GetColor(const KeyValueStore& store, std::string_view key) {
  return DecodeColor(store.GetString(key));
}

std::vector<std::string> ProfileArrays::GetStringArray(const KeyValueStore& store, std::string_view key) {
  return DecodeStringList(store.GetString(key));
}

}  // namespace cw::game
