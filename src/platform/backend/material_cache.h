#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/backend/material_params.h"

namespace cw {

// Each material's shader values, read once a frame however many renderers share it. Entries stay
// between frames (no allocation in a steady scene) and are re-read on first use in a frame.
class MaterialCache {
 public:
  void BeginFrame(int64_t frame);
  // `index`: a small number per material, for sorting.
  const MaterialParams& Get(const Material& material, uint32_t* index = nullptr);

 private:
  struct Entry {
    MaterialParams params;
    uint32_t index = 0;
    int64_t frame = -1;
  };
  std::unordered_map<const Material*, Entry> map_;
  int64_t frame_ = 0;
};

}  // namespace cw
