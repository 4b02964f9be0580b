#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cw::game {

// Standard alphabet with '=' padding.
std::string Base64Encode(std::span<const uint8_t> bytes);

// Strict: the length is a multiple of 4, only the standard alphabet, at most two '=' and only at
// the end, unused bits zero, no whitespace. Anything else is nullopt.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace cw::game
