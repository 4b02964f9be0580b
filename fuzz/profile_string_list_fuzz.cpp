// Any text may sit under a string-list key: decoding must never crash or read out of bounds, and
// a list read back must encode to a text that decodes to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/profile_arrays.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view packed(reinterpret_cast<const char*>(data), size);
  auto entries = cw::game::ProfileArrays::DecodeStringList(packed);
  auto encoded = cw::game::ProfileArrays::EncodeStringList(entries);
  if (!encoded || cw::game::ProfileArrays::DecodeStringList(*encoded) != entries) std::abort();
  return 0;
}
