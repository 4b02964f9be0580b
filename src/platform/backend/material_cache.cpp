#include "platform/backend/material_cache.h"

#include "platform/render/material.h"

namespace cw {

void MaterialCache::BeginFrame(int64_t frame) {
  frame_ = frame;
  // Materials unused for a while (freed ones among them) are forgotten now and then.
  if (map_.size() > 512) std::erase_if(map_, [frame](const auto& e) { return frame - e.second.frame > 600; });
}

const MaterialParams& MaterialCache::Get(const Material& material, uint32_t* index) {
  auto [it, inserted] = map_.try_emplace(&material);
  Entry& e = it->second;
  if (inserted) e.index = static_cast<uint32_t>(map_.size());
  if (e.frame != frame_) {
    // A freed material's address may hold a new one by now: the values are always read afresh.
    e.params = MaterialParams::From(material);
    e.frame = frame_;
  }
  if (index) *index = e.index;
  return e.params;
}

}  // namespace cw
