#include "content/race/race_sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace cw::content::race {

namespace {

constexpr int kWidth = 64, kHeight = 96;  // texels
constexpr float kHalfThick = 4.5f;         // texels

// Distance from p to the segment a-b, less the segment's half thickness.
float Capsule(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
  const Vec2 q = ap - ab * t;
  return std::sqrt(q.x * q.x + q.y * q.y) - kHalfThick;
}

// Segments a–g: top, top right, bottom right, bottom, bottom left, top left, middle.
constexpr std::array<uint8_t, 10> kSegments = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

std::shared_ptr<Texture> Draw(int digit) {
  const float l = 14, r = 50, top = 84, mid = 48, bottom = 12, gap = 3;
  const std::array<std::array<Vec2, 2>, 7> seg = {{{{{l + gap, top}, {r - gap, top}}},
                                                   {{{r, top - gap}, {r, mid + gap}}},
                                                   {{{r, mid - gap}, {r, bottom + gap}}},
                                                   {{{l + gap, bottom}, {r - gap, bottom}}},
                                                   {{{l, mid - gap}, {l, bottom + gap}}},
                                                   {{{l, top - gap}, {l, mid + gap}}},
                                                   {{{l + gap, mid}, {r - gap, mid}}}}};
  std::vector<Color32> pixels(static_cast<size_t>(kWidth * kHeight));
  const uint8_t on = kSegments[static_cast<size_t>(std::clamp(digit, 0, 9))];
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float d = 1e9f;
      for (size_t s = 0; s < seg.size(); ++s)
        if (on & (1u << s)) d = std::min(d, Capsule(p, seg[s][0], seg[s][1]));
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      pixels[static_cast<size_t>(y * kWidth + x)] = ToColor32(Color{1, 1, 1, coverage});
    }
  auto texture = std::make_shared<Texture>("RaceDigit" + std::to_string(digit), kWidth, kHeight);
  texture->SetPixels(std::move(pixels));
  texture->wrapMode = TextureWrap::Clamp;
  texture->Apply();
  return texture;
}

}  // namespace

std::shared_ptr<Texture> DigitSprite(int digit) {
  static std::array<std::shared_ptr<Texture>, 10> made;
  auto& t = made[static_cast<size_t>(std::clamp(digit, 0, 9))];
  if (!t) t = Draw(digit);
  return t;
}

}  // namespace cw::content::race
