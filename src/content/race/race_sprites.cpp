/*
 * Paints the seven-segment digits and shares them through the resource cache. DigitSprite limits
 * the digit and asks the cache for its key, and Draw supplies the picture as the union of the lit
 * strokes.
 */
#include "content/race/race_sprites.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/ui/sdf_painter.h"

namespace cw::content::race {

namespace {

constexpr int kWidth = 64, kHeight = 96;  // texels, one shape unit each
// Half the stroke width, so strokes are 9 texels thick.
constexpr float kHalfThick = 4.5f;

// Segments a–g: top, top right, bottom right, bottom, bottom left, top left, middle.
constexpr std::array<uint8_t, 10> kSegments = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

std::shared_ptr<Texture> Draw(int digit) {
  // Stroke ends stop 3 units short of the corners, close enough for neighbouring thick strokes to
  // overlap.
  const float l = 14, r = 50, top = 84, mid = 48, bottom = 12, gap = 3;
  const std::array<std::array<Vec2, 2>, 7> seg = {{{{{l + gap, top}, {r - gap, top}}},
                                                   {{{r, top - gap}, {r, mid + gap}}},
                                                   {{{r, mid - gap}, {r, bottom + gap}}},
                                                   {{{l + gap, bottom}, {r - gap, bottom}}},
                                                   {{{l, mid - gap}, {l, bottom + gap}}},
                                                   {{{l, top - gap}, {l, mid + gap}}},
                                                   {{{l + gap, mid}, {r - gap, mid}}}}};
  std::vector<ui::Sdf> lit;
  // Bit s switches stroke seg[s], so the table and the stroke list must keep the same order.
  const uint8_t on = kSegments[static_cast<size_t>(digit)];
  for (size_t s = 0; s < seg.size(); ++s)
    if (on & (1u << s)) lit.push_back(ui::Segment(seg[s][0], seg[s][1], kHalfThick));
  ui::SdfPainter painter(kWidth, kHeight, 1, {0, 0});
  // Transparent white rather than transparent black, so blended edges do not darken.
  painter.Clear({1, 1, 1, 0});
  painter.Fill(ui::Union(std::move(lit)), Color::White());
  return painter.Finish("RaceDigit" + std::to_string(digit));
}

}  // namespace

std::shared_ptr<Texture> DigitSprite(Resources& resources, int digit) {
  // Clamped before the key is made: 12 becomes 9 and shares its texture, and the table index stays
  // in range.
  digit = std::clamp(digit, 0, 9);
  return ui::CachedTexture(resources, "Race/Digit" + std::to_string(digit), [digit] { return Draw(digit); });
}

}  // namespace cw::content::race
