/*
 * Generates the vinyl textures from formulas and registers them by path. A Pattern maps a point on
 * the body, u and v from 0 to 1, to a colour with alpha, and the painting loops sample it once per
 * pixel. The shared plain and colourful lists are painted in full when their loader runs, while a
 * car's camouflages are handed out as deferred textures. Randomness comes from Hash with fixed
 * seeds or one derived from the car's ID, so the same vinyl comes out alike on each run.
 */
#include "content/cars/vinyl_textures.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "content/catalogue/car_catalogue.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {

using Pattern = std::function<Color(float u, float v)>;

// Unsigned arithmetic wraps by definition, so overflow is part of the mixing. The low 16 bits are
// scaled to 0 to 1, both ends included.
float Hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth value noise that tiles with `period` cells.
float Noise(float u, float v, int period, uint32_t seed) {
  float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  auto at = [&](int i, int j) {
    // The remainder of a negative number is negative in C++, hence the second step: with period 8,
    // cell -1 becomes 7 and cell 8 becomes 0, which makes opposite edges match.
    return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
  };
  // The curve is flat at 0 and 1, so cell borders don't show as creases.
  auto smooth = [](float t) { return t * t * (3 - 2 * t); };
  float sx = smooth(fx), sy = smooth(fy);
  float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

// The weights add up to 1, which keeps the result within 0 to 1, and whole multiples of the period
// keep it tiling.
float Fractal(float u, float v, int period, uint32_t seed) {
  return Noise(u, v, period, seed) * 0.6f + Noise(u, v, period * 2, seed + 7) * 0.3f +
         Noise(u, v, period * 4, seed + 13) * 0.1f;
}

// The ramps lie inside the limits: with 0.38 to 0.46 and the default softness, 0.383 gives 0.5 and
// 0.42 gives 1. A band narrower than two ramps doesn't reach full strength.
float Band(float x, float lo, float hi, float soft = 0.006f) {
  return Clamp01((x - lo) / soft) * Clamp01((hi - x) / soft);
}

std::shared_ptr<Texture> Paint(std::string name, const Pattern& pattern) {
  auto t = std::make_shared<Texture>(std::move(name), kVinylSize, kVinylSize);
  std::vector<Color32> px(static_cast<size_t>(kVinylSize) * kVinylSize);
  for (int y = 0; y < kVinylSize; ++y)
    for (int x = 0; x < kVinylSize; ++x) {
      // Half a pixel is added to sample at pixel centres.
      float u = (static_cast<float>(x) + 0.5f) / kVinylSize, v = (static_cast<float>(y) + 0.5f) / kVinylSize;
      px[static_cast<size_t>(y) * kVinylSize + static_cast<size_t>(x)] = ToColor32(pattern(u, v));
    }
  t->SetPixels(std::move(px));
  t->Apply();
  return t;
}

constexpr Color kClear{1, 1, 1, 0};

Color White(float a) { return {1, 1, 1, Clamp01(a)}; }

Pattern PlainPattern(int index) {
  switch (index) {
    case 1:  // twin racing stripes over the top, a pair of lines along the sides
      return [](float, float v) { return White(Band(v, 0.38f, 0.46f) + Band(v, 0.54f, 0.62f)); };
    case 2:  // one broad band along the flanks
      return [](float, float v) { return White(Band(v, 0.28f, 0.4f) + Band(v, 0.43f, 0.45f)); };
    case 3:  // solid at the tail, fading away towards the nose
      // Solid up to u = 0.125 and gone from u = 0.75.
      return [](float u, float) { return White(Clamp01(1.2f - u * 1.6f)); };
    case 4:  // chequers on the rear half
      return [](float u, float v) {
        bool c = (static_cast<int>(u * 24) + static_cast<int>(v * 24)) % 2 == 0;
        // The chequers are at full strength up to a third of the length and fade out at the
        // middle.
        return White(c ? Clamp01((0.5f - u) * 6) : 0);
      };
    case 5:  // slanted slashes
      return [](float u, float v) {
        // The v term shifts the phase with height, which slants the slashes; without it they would
        // stand straight.
        float s = std::fmod(u * 10 + v * 4, 1.0f);
        return White(Band(s, 0.0f, 0.35f, 0.02f) * Band(v, 0.15f, 0.7f, 0.02f));
      };
    default:
      return [](float, float) { return kClear; };
  }
}

// Only the fraction of the hue counts, so values past 1 go round again: 0 is red, 1/3 green, 2/3
// blue.
Color Hue(float h, float a = 1) {
  h = h - std::floor(h);
  float r = Clamp01(std::fabs(h * 6 - 3) - 1), g = Clamp01(2 - std::fabs(h * 6 - 2)),
        b = Clamp01(2 - std::fabs(h * 6 - 4));
  return {r, g, b, a};
}

Pattern ColorfulPattern(int index) {
  switch (index) {
    case 1:  // rainbow bands from tail to nose
      return [](float u, float v) { return Hue(u * 1.5f, Band(v, 0.2f, 0.75f, 0.03f)); };
    case 2:  // flames licking back from the nose
      return [](float u, float v) {
        float n = Fractal(u, v, 8, 31);
        float edge = 0.35f + n * 0.5f + std::sin(v * 40) * 0.05f;
        // The flames start at 1 - edge and are opaque a quarter of the length further on. Noise of
        // 0.5 with the sine at 0 gives an edge of 0.6: clear up to u = 0.4, solid from 0.65.
        float heat = Clamp01((u - (1 - edge)) * 4);
        Color c = Lerp(Color{0.9f, 0.1f, 0.0f, 1}, Color{1, 0.9f, 0.2f, 1}, Clamp01((u - 0.7f) * 3));
        c.a = heat;
        return c;
      };
    case 3:  // bold tiger stripes
      return [](float u, float v) {
        float s = std::sin((u * 14 + Fractal(u, v, 4, 5) * 3) * kPi);
        // One wave gives both colours: above 0.55 is the dark core, 0.2 to 0.55 its orange rim,
        // and the rest is clear.
        Color c = s > 0.55f ? Color{0.05f, 0.05f, 0.05f, 1} : Color{1, 0.5f, 0.05f, 1};
        c.a = s > 0.2f ? 1 : 0;
        return c;
      };
    case 4:  // dots in every colour
      return [](float u, float v) {
        float cu = u * 16, cv = v * 16;
        int i = static_cast<int>(cu), j = static_cast<int>(cv);
        float du = cu - static_cast<float>(i) - 0.5f, dv = cv - static_cast<float>(j) - 0.5f;
        float r = std::sqrt(du * du + dv * dv);
        // Hashing the cell's indices gives a dot a single hue. Its alpha is full within 0.3 of a
        // cell from the centre and zero from 0.35.
        return Hue(Hash(i, j, 3), Clamp01((0.35f - r) * 20));
      };
    case 5:  // pixel blocks fading in from the tail
      return [](float u, float v) {
        int i = static_cast<int>(u * 32), j = static_cast<int>(v * 32);
        float h = Hash(i, j, 11);
        // The hash sets both the hue and the threshold for showing. At u = 0.5 the limit is 0.45,
        // so blocks with a lower hash remain; from about u = 0.85 there are none.
        return Hue(0.5f + h * 0.35f, h < Clamp01(1.1f - u * 1.3f) ? 1.0f : 0.0f);
      };
    default:
      return [](float, float) { return kClear; };
  }
}

// This is 32-bit FNV-1a, whose result, unlike std::hash, is the same on every platform. Changing
// it would redraw the camouflages.
uint32_t SeedOf(std::string_view text) {
  uint32_t h = 2166136261u;
  for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

// Four-tone blotches; each of a car's camouflages takes its palette in turn.
Pattern CamouflagePattern(int index, uint32_t seed) {
  // Static storage matters, as the returned pattern keeps a pointer into this table.
  static const Color kPalettes[][4] = {
      {{0.2f, 0.27f, 0.14f, 1}, {0.36f, 0.4f, 0.2f, 1}, {0.3f, 0.22f, 0.13f, 1}, {0.08f, 0.09f, 0.06f, 1}},  // woodland
      {{0.76f, 0.66f, 0.47f, 1}, {0.6f, 0.5f, 0.33f, 1}, {0.45f, 0.35f, 0.22f, 1}, {0.85f, 0.8f, 0.66f, 1}},  // desert
      {{0.45f, 0.46f, 0.48f, 1}, {0.25f, 0.26f, 0.28f, 1}, {0.7f, 0.71f, 0.72f, 1}, {0.1f, 0.1f, 0.11f, 1}},  // urban
      {{0.92f, 0.93f, 0.95f, 1}, {0.7f, 0.74f, 0.78f, 1}, {0.5f, 0.55f, 0.6f, 1}, {0.97f, 0.97f, 0.98f, 1}},  // arctic
      {{0.15f, 0.18f, 0.35f, 1}, {0.3f, 0.35f, 0.6f, 1}, {0.08f, 0.08f, 0.15f, 1}, {0.5f, 0.55f, 0.8f, 1}},   // night
  };
  // The index must start at 1. Palettes repeat after five but the digital look alternates, so 6 is
  // the digital version of 1.
  const Color* palette = kPalettes[(index - 1) % 5];
  bool digital = index % 2 == 0;
  return [palette, digital, seed](float u, float v) {
    if (digital) {
      // Square pixels give the digital look.
      u = (std::floor(u * 64) + 0.5f) / 64;
      v = (std::floor(v * 64) + 0.5f) / 64;
    }
    // The first field splits the surface into three tones; the second, with its own seed and cell
    // size, lays the fourth over them.
    float a = Fractal(u, v, 4, seed), b = Fractal(u, v, 6, seed + 101);
    int tone = a < 0.42f ? 0 : a < 0.55f ? 1 : 2;
    if (b > 0.62f) tone = 3;
    return palette[tone];
  };
}

// Painted on first use: a car's camouflages are loaded with its model but few are ever shown.
std::shared_ptr<Texture> PaintOnFirstUse(std::string name, Pattern pattern) {
  // The closure owns its pattern because it runs after this function has returned.
  return Texture::Deferred(std::move(name), kVinylSize, kVinylSize, [pattern = std::move(pattern)] {
    std::vector<Color32> px(static_cast<size_t>(kVinylSize) * kVinylSize);
    for (int y = 0; y < kVinylSize; ++y)
      for (int x = 0; x < kVinylSize; ++x) {
        float u = (static_cast<float>(x) + 0.5f) / kVinylSize, v = (static_cast<float>(y) + 0.5f) / kVinylSize;
        px[static_cast<size_t>(y) * kVinylSize + static_cast<size_t>(x)] = ToColor32(pattern(u, v));
      }
    return px;
  });
}

void RegisterList(Resources& resources, std::string path, std::string name, Pattern pattern) {
  resources.RegisterAsset<Texture>(
      std::move(path), [name = std::move(name), pattern = std::move(pattern)] { return Paint(name, pattern); });
}

}  // namespace

std::string PlainVinylPath(int index) { return "Vinyls/Plain/Vinyl_Plain_" + std::to_string(index); }
std::string ColorfulVinylPath(int index) { return "Vinyls/Colorful/Vinyl_Colorful_" + std::to_string(index); }
std::string CamouflageVinylPath(std::string_view carId, int index) {
  return "Vinyls/Camouflage/" + std::string(carId) + "/" + VinylTextureName(carId, index);
}

void RegisterSharedVinyls(Resources& resources) {
  for (int i = 0; i < kPlainVinylCount; ++i)
    RegisterList(resources, PlainVinylPath(i), "Vinyl_Plain_" + std::to_string(i), PlainPattern(i));
  for (int i = 0; i < kColorfulVinylCount; ++i)
    RegisterList(resources, ColorfulVinylPath(i), "Vinyl_Colorful_" + std::to_string(i), ColorfulPattern(i));
}

void RegisterCamouflageVinyls(Resources& resources, const CarCatalogueEntry& car) {
  uint32_t seed = SeedOf(car.carID);
  for (int i = 0; i < car.vinylCount; ++i) {
    // Entry 0 is made here because CamouflagePattern can't take it: its palette index would be -1.
    // Adding the entry number to the seed gives a car's vinyls different blotches.
    Pattern p =
        i == 0 ? Pattern([](float, float) { return kClear; }) : CamouflagePattern(i, seed + static_cast<uint32_t>(i));
    resources.RegisterAsset<Texture>(
        CamouflageVinylPath(car.carID, i),
        [name = VinylTextureName(car.carID, i), p = std::move(p)] { return PaintOnFirstUse(name, p); });
  }
}

}  // namespace cw::content
