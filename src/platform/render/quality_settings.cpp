/*
 * Keeps the fixed table of quality levels and clamps every index into it, so a lookup always lands
 * on a row.
 */
#include "platform/render/quality_settings.h"

#include <algorithm>

#include "platform/core/log.h"

namespace cw {

namespace {
// The row index is the level; values follow QualityLevel's member order.
constexpr QualityLevel kLevels[QualitySettings::kLevelCount] = {
    {"Fastest", ShadowQuality::Disabled, 0, 256, 0, 0.4f, 0},
    {"Fast", ShadowQuality::HardOnly, 40, 1024, 1, 0.7f, 0},
    {"Good", ShadowQuality::All, 70, 2048, 2, 1.0f, 2},
    {"Beautiful", ShadowQuality::All, 120, 4096, 4, 1.5f, 4},
};
}  // namespace

void QualitySettings::SetLevel(int level) {
  int clamped = std::clamp(level, 0, kLevelCount - 1);
  if (clamped != level) LogWarning("quality level {} does not exist; using {}", level, clamped);
  level_ = clamped;
}

const QualityLevel& QualitySettings::Level(int level) { return kLevels[std::clamp(level, 0, kLevelCount - 1)]; }

}  // namespace cw
