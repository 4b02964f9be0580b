// Any text may sit under a colour key: decoding must never crash, and a colour read back must
// encode to a text that decodes to the very same bits.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/profile_arrays.h"

namespace {
bool SameBits(cw::Color a, cw::Color b) {
  return std::bit_cast<uint32_t>(a.r) == std::bit_cast<uint32_t>(b.r) &&
         std::bit_cast<uint32_t>(a.g) == std::bit_cast<uint32_t>(b.g) &&
         std::bit_cast<uint32_t>(a.b) == std::bit_cast<uint32_t>(b.b) &&
         std::bit_cast<uint32_t>(a.a) == std::bit_cast<uint32_t>(b.a);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view packed(reinterpret_cast<const char*>(data), size);
  cw::Color color = cw::game::ProfileArrays::DecodeColor(packed);
  cw::Color again = cw::game::ProfileArrays::DecodeColor(cw::game::ProfileArrays::EncodeColor(color));
  if (!SameBits(color, again)) std::abort();
  return 0;
}
