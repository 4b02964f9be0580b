/*
 * Encodes three bytes at a time as four characters of six bits each, and decodes through a
 * 256-entry table built from the same alphabet at compile time, so the two directions cannot
 * disagree. The decoder works group by group and returns nullopt at the first violation, so a
 * caller never gets a partial result.
 */
#include "game/core/profile_base64.h"

#include <array>

namespace cw::game {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  table.fill(kInvalid);
  for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t n = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += kAlphabet[n >> 6 & 63];
    out += kAlphabet[n & 63];
  }
  size_t rest = bytes.size() - i;
  // One left-over byte gives two characters and "==", two give three and "=". The single byte 3
  // becomes "Aw==".
  if (rest > 0) {
    uint32_t n = uint32_t{bytes[i]} << 16 | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += rest == 2 ? kAlphabet[n >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  // The length is a multiple of 4 here, so text that isn't empty has at least four characters and
  // size() - 2 is in range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    size_t chars = last ? 4 - padding : 4;
    uint32_t n = 0;
    for (size_t k = 0; k < 4; ++k) {
      // Only the counted padding reads as zero bits. A '=' anywhere else is looked up, found
      // invalid and rejected.
      int8_t v = k < chars ? kDecode[static_cast<uint8_t>(text[i + k])] : 0;
      if (v == kInvalid) return std::nullopt;
      n = n << 6 | static_cast<uint32_t>(v);
    }
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (chars > 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (chars > 3) out.push_back(static_cast<uint8_t>(n));
    // Bits that no byte uses must be zero, so each byte string has exactly one spelling.
    if (chars == 2 && (n & 0xffff) != 0) return std::nullopt;
    if (chars == 3 && (n & 0xff) != 0) return std::nullopt;
  }
  return out;
}

}  // namespace cw::game
