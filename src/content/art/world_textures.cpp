/*
 * Paints a small world's surfaces in code, from walls and paving to signs and skies, as a colour
 * per pixel with no image files. Each public texture function builds a name from its arguments or
 * a fixed string and hands it to Cached with a painter. Cached keeps one texture per name and
 * defers the painting, so a painter runs later, when the texture's pixels are asked for. Painters
 * therefore hold copies of what they use, and get their variety from seeded or coordinate-based
 * noise, so a texture comes out the same each time. Row 0 is the bottom of the picture throughout.
 */
#include "content/art/world_textures.h"

#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/random.h"

namespace cw::content::world_textures {

namespace {

using Painter = std::function<Color(int x, int y)>;

// Counts painter runs, not calls to Cached. The deferred callback takes no lock of its own, so the
// count is atomic.
std::atomic<int> painted{0};

// One texture per name for the whole process, painted on first use.
std::shared_ptr<Texture> Cached(const std::string& name, int w, int h, Painter paint) {
  // Guards the map and the filling of a slot, so two threads asking for one new name get the same
  // texture.
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
  std::lock_guard lock(mutex);
  // A new name gets a null slot, filled just below. For a known name the size and painter passed
  // in are ignored, so the first call decides what that name looks like.
  auto& slot = cache[name];
  if (!slot)
    slot = Texture::Deferred(name, w, h, [w, h, paint = std::move(paint)] {
      // Runs after Cached has returned, which is why the size and the painter are held by value
      // here.
      ++painted;
      std::vector<Color32> px(static_cast<size_t>(w) * static_cast<size_t>(h));
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = ToColor32(paint(x, y));
      return px;
    });
  return slot;
}

// Turns a colour into a piece of a cache name: {1, 0.5, 0} gives "255_127_0", since 127.5 is cut
// to 127. Colours that agree in these three numbers share a texture, and alpha plays no part.
std::string Key(Color c) {
  auto b = [](float v) { return std::to_string(static_cast<int>(Clamp01(v) * 255)); };
  return b(c.r) + "_" + b(c.g) + "_" + b(c.b);
}

Color Shade(Color c, float k) { return {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k), 1}; }

// A small per-cell noise in [0, 1), the same for every pixel of the cell.
float CellNoise(int cx, int cy, uint32_t salt) {
  // The salt separates users of the same cell, so a window and a paving slab at (1, 1) draw
  // different values. The cast comes before the multiplication, to keep the cell terms in 64 bits.
  Random r(static_cast<uint64_t>(cx) * 7919u + static_cast<uint64_t>(cy) * 104729u + salt * 15485863u + 1);
  return r.Range(0.0f, 1.0f);
}

// Fine grain on a wall, so large faces do not read as flat paint.
float Grain(int x, int y) {
  return 0.94f + 0.06f * PerlinNoise(static_cast<float>(x) * 0.9f, static_cast<float>(y) * 0.9f);
}

// Window glass: the sky reflected (lighter up the pane) unless blinds or a lit room show.
Color Glass(float t, float variant, Color tint = {0.3f, 0.4f, 0.52f, 1}) {
  // The tests run upward, so each limit is the end of a share of the panes: with evenly spread
  // variants, 6% are lit, 24% have blinds, 12% are dark and the other 58% reflect the sky. The
  // square in the last line keeps the lower pane near the tint: halfway up, only a quarter of the
  // sky colour is mixed in.
  if (variant < 0.06f) return {0.95f, 0.86f, 0.55f, 1};                            // a lit room
  if (variant < 0.3f) return Lerp(Color{0.86f, 0.84f, 0.78f, 1}, tint, t * 0.3f);  // blinds down
  if (variant < 0.42f) return Shade(tint, 0.55f);                                  // a dark room
  return Lerp(tint, Color{0.62f, 0.72f, 0.82f, 1}, t * t);
}

constexpr int kCell = 32;  // pixels per window cell (4 m × 3.5 m)
constexpr int kCells = 4;

// Splits the pixel into a cell (cx, cy) and a place within it (px, py), then tests shapes from the
// inside out. The first match wins, so a frame is just a slightly larger rectangle tested after
// its glass; swapping the two would hide the window.
Color PaintFacade(FacadeStyle style, Color wall, int x, int y) {
  int cx = x / kCell, cy = y / kCell, px = x % kCell, py = y % kCell;
  float v = CellNoise(cx, cy, static_cast<uint32_t>(style));
  Color w = Shade(wall, Grain(x, y));
  auto in = [&](int x0, int x1, int y0, int y1) { return px >= x0 && px < x1 && py >= y0 && py < y1; };
  switch (style) {
    case FacadeStyle::Classic: {
      if (in(8, 24, 10, 27)) {
        if (px == 15 || px == 16 || py == 20) return {0.9f, 0.9f, 0.88f, 1};  // glazing bars
        return Glass(static_cast<float>(py - 10) / 17, v);
      }
      if (in(7, 25, 9, 28)) return {0.92f, 0.91f, 0.88f, 1};  // frame
      if (in(6, 26, 7, 9)) return {0.8f, 0.79f, 0.76f, 1};    // sill
      if (py == 0 || py == 1) return Shade(w, 0.85f);         // floor line
      return w;
    }
    case FacadeStyle::Brick: {
      if (in(10, 22, 6, 27)) {
        if (px == 15 || px == 16 || py == 17) return {0.95f, 0.95f, 0.93f, 1};
        return Glass(static_cast<float>(py - 6) / 21, v);
      }
      if (in(9, 23, 5, 28)) return {0.95f, 0.95f, 0.93f, 1};
      if (in(8, 24, 28, 31)) return {0.82f, 0.78f, 0.7f, 1};  // lintel
      // Bricks: 8 × 3 px courses, every other course offset.
      int row = y / 3, bx = (x + (row % 2) * 4) % 8;
      if (y % 3 == 0 || bx == 0) return {0.78f, 0.74f, 0.68f, 1};  // mortar
      // Odd courses shift by half a brick. At x = 4, y = 4 the row is 1 and bx is (4 + 4) % 8 = 0,
      // a mortar joint, while the course below has its joint at x = 0. The shifted x also picks
      // the brick's noise, so a brick keeps one shade along its length.
      return Shade(wall, 0.85f + 0.3f * CellNoise((x + (row % 2) * 4) / 8, row, 91));
    }
    case FacadeStyle::Glass: {
      if (py < 6) return Shade(wall, 0.45f + 0.05f * (py == 5 ? 1.0f : 0.0f));  // floor band
      if (px < 2) return Shade(wall, 0.75f);                                    // mullion
      Color tint{0.28f * wall.r + 0.1f, 0.4f * wall.g + 0.12f, 0.5f * wall.b + 0.16f, 1};
      // Only variants under 0.12 pass through, giving a few lit panes and some blinds. The rest
      // become 0.5, which Glass treats as reflected sky, so this style has no dark rooms.
      Color g = Glass(static_cast<float>(py - 6) / 26, v < 0.12f ? v : 0.5f, tint);
      // A diagonal sheen across the whole wall, so the glass reads as reflective.
      float sheen = std::fmod(static_cast<float>(x + y) * 0.02f, 1.0f);
      // The sheen repeats every 50 steps of x + y and lights the last 7 of them, such as 43 to 49.
      // It uses wall coordinates rather than cell ones, so the streaks run on from pane to pane.
      return Lerp(g, Color{0.85f, 0.9f, 0.95f, 1}, sheen > 0.85f ? 0.25f : 0.0f);
    }
    case FacadeStyle::Ribbon: {
      if (py >= 12 && py < 25) {
        if (px % 16 == 0) return {0.25f, 0.27f, 0.3f, 1};
        // Panes here are half a cell wide, so each takes its own noise from x / 16 instead of
        // sharing the cell's v.
        return Glass(static_cast<float>(py - 12) / 13, CellNoise(x / 16, cy, 7));
      }
      if (py == 11 || py == 25) return {0.3f, 0.32f, 0.35f, 1};
      return Shade(w, py < 4 ? 0.9f : 1.0f);
    }
    case FacadeStyle::Balcony: {
      if (in(4, 28, 1, 3)) return {0.85f, 0.85f, 0.85f, 1};  // balcony slab
      if (in(4, 28, 3, 10)) {                                // railing
        // A pixel between the bars falls through to the tests below, so the door or the wall shows
        // behind the railing. At py = 5, px = 6 is a bar, px = 10 shows glass and px = 5 shows
        // wall.
        if (py == 9 || px % 3 == 0) return {0.2f, 0.22f, 0.24f, 1};
      }
      if (in(9, 23, 3, 26)) {
        if (px == 16) return {0.92f, 0.92f, 0.9f, 1};
        return Glass(static_cast<float>(py - 3) / 23, v);
      }
      if (in(8, 24, 3, 27)) return {0.92f, 0.92f, 0.9f, 1};
      return w;
    }
  }
  // Each case above returns by itself, so this serves only a style value that matches none of
  // them.
  return w;
}

// A 5 × 7 bitmap font for signs: a row is 5 bits, the top row first.
const std::array<uint8_t, 7>* Glyph(char c) {
  static const std::map<char, std::array<uint8_t, 7>> glyphs = {
      {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
      {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
      {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
      {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
      {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
      {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
      {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}},
      {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
      {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},     {'0', {14, 17, 19, 21, 25, 17, 14}},
      {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
      {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},   {'6', {6, 8, 16, 30, 17, 17, 14}},
      {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
      {'&', {12, 18, 20, 8, 21, 18, 13}},  {'-', {0, 0, 0, 31, 0, 0, 0}},       {' ', {0, 0, 0, 0, 0, 0, 0}},
  };
  // Characters missing from the table, lower-case letters among them, give null, and Sign leaves
  // their place blank. The pointer stays valid because the table is static and constant.
  auto it = glyphs.find(c);
  return it == glyphs.end() ? nullptr : &it->second;
}

}  // namespace

int PaintedCount() { return painted; }

std::shared_ptr<Texture> Speckle(std::string_view name, float scale, float amount) {
  return Cached(std::string(name), 64, 64, [scale, amount](int x, int y) {
    // Noise on a torus, so the tile repeats without a seam.
    float u = static_cast<float>(x) / 64 * 2 * kPi, v = static_cast<float>(y) / 64 * 2 * kPi;
    float n = PerlinNoise(std::cos(u) * scale + 11, std::sin(u) * scale + std::cos(v) * scale) * 0.6f +
              PerlinNoise(std::sin(v) * scale * 3 + 5, std::cos(v) * scale * 3 + static_cast<float>(x) * 0.37f) * 0.4f;
    // Centres the grey on 1: with an amount of 0.1, noise of 0 gives 0.9, 0.5 gives 1 and 1 gives
    // 1.1.
    float k = 1 - amount + amount * 2 * Clamp01(n);
    return Color{k, k, k, 1};
  });
}

std::shared_ptr<Texture> Facade(FacadeStyle style, Color wall) {
  // Style and wall colour are all that PaintFacade depends on besides the pixel, so both go into
  // the name. The tile holds 4 × 4 cells, 128 pixels a side, and its pattern of lit and dark
  // windows repeats with it.
  std::string name = "WorldFacade" + std::to_string(static_cast<int>(style)) + "_" + Key(wall);
  return Cached(name, kCell * kCells, kCell * kCells,
                [style, wall](int x, int y) { return PaintFacade(style, wall, x, y); });
}

std::shared_ptr<Texture> ShopFront(Color frame) {
  // 64 × 32: bay one (x 0–31) a wide shop window, bay two a door and a narrow window.
  return Cached("WorldShopFront_" + Key(frame), 64, 32, [frame](int x, int y) {
    int bay = x / 32, px = x % 32;
    Color f = Shade(frame, Grain(x, y));
    if (y >= 27) return Shade(frame, 0.7f);  // the fascia above the windows
    if (px < 2 || y < 3) return f;
    if (bay == 0) {
      if (y < 6) return Shade(frame, 0.8f);  // stall riser under the window
      if (px == 16) return f;
      float t = static_cast<float>(y - 6) / 21;
      Color glass = Lerp(Color{0.2f, 0.26f, 0.3f, 1}, Color{0.55f, 0.65f, 0.72f, 1}, t * t);
      // Two columns in every five, such as 6 and 7 or 11 and 12, in the five rows just above the
      // riser.
      if (y >= 7 && y < 12 && (px % 5 == 1 || px % 5 == 2)) glass = {0.85f, 0.7f, 0.4f, 1};  // goods on display
      return glass;
    }
    if (px >= 5 && px < 15 && y < 24) {  // the door
      if (px == 5 || px == 14 || y == 23) return f;
      // One pixel of the door is its handle; the rest of the inside is dark glass.
      return (px == 12 && y == 11) ? Color{0.9f, 0.85f, 0.4f, 1} : Color{0.25f, 0.3f, 0.34f, 1};
    }
    if (px >= 18 && px < 30 && y >= 8 && y < 24) {
      if (px == 18 || px == 29 || y == 8 || y == 23) return f;
      return Lerp(Color{0.22f, 0.28f, 0.32f, 1}, Color{0.55f, 0.65f, 0.72f, 1}, static_cast<float>(y - 8) / 16);
    }
    return f;
  });
}

std::shared_ptr<Texture> AwningStripes() {
  return Cached("WorldAwning", 32, 8, [](int x, int y) {
    float k = (x / 4) % 2 ? 1.0f : 0.62f;
    if (y == 0) k *= 0.8f;  // the hem
    return Color{k, k, k, 1};
  });
}

std::shared_ptr<Texture> Paving() {
  return Cached("WorldPaving", 64, 64, [](int x, int y) {
    if (x % 32 == 0 || y % 32 == 0) return Color{0.72f, 0.71f, 0.7f, 1};
    // CellNoise gives each 32-pixel slab one shade, and the finer noise varies it a little within
    // the slab.
    float k = 0.9f + 0.1f * CellNoise(x / 32, y / 32, 3) + 0.05f * (PerlinNoise(x * 0.4f, y * 0.4f) - 0.5f);
    return Color{k, k, k, 1};
  });
}

std::shared_ptr<Texture> ZebraBars() {
  return Cached("WorldZebra", 32, 4, [](int x, int) {
    return (x / 8) % 2 ? Color{0.92f, 0.92f, 0.88f, 1} : Color{0.24f, 0.24f, 0.26f, 1};
  });
}

std::shared_ptr<Texture> Chevrons() {
  return Cached("WorldChevrons", 64, 64, [](int x, int y) {
    // The distance from the middle column delays the stripe, which bends it into a peak at x = 32.
    // On row 0, x = 32 gives 0 (yellow), x = 16 gives 16 (dark) and x = 0 gives 32 % 32 = 0
    // (yellow again), so the pattern meets itself at the edges.
    int d = (y + std::abs(x - 32)) % 32;
    return d < 16 ? Color{0.98f, 0.78f, 0.1f, 1} : Color{0.1f, 0.1f, 0.12f, 1};
  });
}

std::shared_ptr<Texture> RumbleStrip() {
  return Cached("WorldRumble", 4, 32, [](int, int y) {
    return (y / 8) % 2 ? Color{0.95f, 0.95f, 0.95f, 1} : Color{0.85f, 0.12f, 0.1f, 1};
  });
}

std::shared_ptr<Texture> TwoTone(Color left, Color right) {
  auto t = Cached("WorldTwoTone_" + Key(left) + "_" + Key(right), 2, 1,
                  [left, right](int x, int) { return x ? right : left; });
  // Without point filtering the two texels would blend into each other across the surface instead
  // of meeting at a hard edge.
  t->filterMode = TextureFilter::Point;
  return t;
}

std::shared_ptr<Texture> Water() {
  return Cached("WorldWater", 128, 128, [](int x, int y) {
    float u = static_cast<float>(x) / 128 * 2 * kPi, v = static_cast<float>(y) / 128 * 2 * kPi;
    float n = PerlinNoise(std::cos(u) * 2 + 3, std::sin(u) * 2 + std::cos(v) * 5) * 0.7f +
              PerlinNoise(std::sin(v) * 6 + 1, std::cos(v) * 6 + std::sin(u) * 2) * 0.3f;
    // The noise shifts the phase of the sine, which bends what would be straight bands along x
    // into wavy lines. The absolute value makes a crest of both peaks and troughs.
    float ripple = std::abs(std::sin(static_cast<float>(y) * 0.3f + n * 9));
    Color deep{0.1f, 0.3f, 0.45f, 1}, light{0.3f, 0.55f, 0.68f, 1};
    Color c = Lerp(deep, light, Clamp01(n * 0.8f));
    if (ripple > 0.93f) c = Lerp(c, Color{0.75f, 0.85f, 0.9f, 1}, 0.5f);  // crests catching the sky
    return c;
  });
}

std::shared_ptr<Texture> MownGrass() {
  return Cached("WorldMownGrass", 64, 64, [](int x, int y) {
    float band = (x / 32) % 2 ? 1.04f : 0.93f;
    float n = PerlinNoise(static_cast<float>(x) * 0.3f, static_cast<float>(y) * 0.3f);
    float k = band * (0.9f + 0.2f * n);
    return Color{k, k, k, 1};
  });
}

std::shared_ptr<Texture> Crowd() {
  return Cached("WorldCrowd", 64, 32, [](int x, int y) {
    int row = y / 4, py = y % 4;
    if (py == 0) return Color{0.55f, 0.56f, 0.58f, 1};  // the step
    int seat = x / 2;
    float n = CellNoise(seat, row, 11);
    // Tested before the heads, so an empty seat has nobody's head above it.
    if (n < 0.25f) return Color{0.15f, 0.35f, 0.75f, 1};  // an empty blue seat
    static const Color kShirts[] = {{0.9f, 0.2f, 0.2f, 1},    {0.95f, 0.85f, 0.2f, 1}, {0.2f, 0.7f, 0.3f, 1},
                                    {0.95f, 0.95f, 0.95f, 1}, {0.2f, 0.2f, 0.25f, 1},  {0.95f, 0.5f, 0.15f, 1},
                                    {0.6f, 0.3f, 0.8f, 1}};
    if (py == 3) return Color{0.85f, 0.65f, 0.5f, 1};  // heads
    // The same noise that filled the seat picks the shirt. It is at least 0.25 here, so the index
    // is valid: 0.505 gives 50 % 7 = 1, the yellow one.
    return kShirts[static_cast<int>(n * 100) % 7];
  });
}

std::shared_ptr<Texture> Sign(std::string_view text, Color board, Color ink) {
  std::string t(text);
  // A letter takes 5 columns and a gap, and the 5 extra leave 3 pixels, border included, on either
  // side. "GO" makes a sign 17 × 13 with letters at columns 3–7 and 9–13. Empty text gives a bare
  // 5-pixel board.
  int w = static_cast<int>(t.size()) * 6 + 5, h = 13;
  auto sign = Cached("WorldSign_" + t + "_" + Key(board) + "_" + Key(ink), w, h, [t, board, ink, w, h](int x, int y) {
    if (x == 0 || y == 0 || x == w - 1 || y == h - 1) return ink;  // border
    int gx = x - 3, gy = (h - 1 - y) - 3;                          // glyph space, top row first
    // Keeps gy inside the glyph's seven rows before it is used as an index, and turns away the
    // left margin, where -1 / 6 would round to letter 0.
    if (gx < 0 || gy < 0 || gy >= 7) return board;
    int index = gx / 6, col = gx % 6;
    if (col >= 5 || index >= static_cast<int>(t.size())) return board;
    const auto* g = Glyph(t[static_cast<size_t>(index)]);
    if (!g) return board;
    // Bit 4 is the leftmost column, so column 0 shifts by 4 and column 4 by 0.
    return ((*g)[static_cast<size_t>(gy)] >> (4 - col)) & 1 ? ink : board;
  });
  sign->filterMode = TextureFilter::Point;  // crisp letters
  sign->wrapMode = TextureWrap::Clamp;
  return sign;
}

std::shared_ptr<Texture> CloudSky(uint32_t seed, Color haze, bool skyline) {
  constexpr int kW = 512, kH = 256;
  // A tower height of -1 means none: the sky part of the painter only sees degrees above 0, so the
  // test against it fails. Without a skyline every column stays that way.
  std::string name = "WorldCloudSky" + std::to_string(seed) + (skyline ? "City" : "Hills");
  // The horizon's outline per column: hills everywhere, towers in some directions.
  std::vector<float> hill(kW), tower(kW, -1);
  Random random(seed + 5);
  for (int x = 0; x < kW; ++x) {
    float a = static_cast<float>(x) / kW * 2 * kPi;
    // Noise is sampled around a circle, so the last column's hills meet the first's.
    hill[static_cast<size_t>(x)] =
        1.2f + 2.6f * PerlinNoise(std::cos(a) * 2.5f + 40, std::sin(a) * 2.5f + 17);  // degrees
  }
  if (skyline)
    for (int x = 0; x < kW;) {
      int width = random.Range(2, 7);
      float a = static_cast<float>(x) / kW * 2 * kPi;
      float density = PerlinNoise(std::cos(a) * 1.5f + 3, std::sin(a) * 1.5f + 9);  // some directions have a city
      // Denser directions get taller towers. A density of 0.65 gives 1.5 to 3.5 degrees plus 0.2
      // times 8 to 20, so about 3.1 to 7.5 in all.
      float h = density > 0.45f ? random.Range(1.5f, 3.5f) + (density - 0.45f) * random.Range(8.0f, 20.0f) : -1.0f;
      // The inner loop moves x itself, and its bound cuts off a tower that would pass the last
      // column. The line after it sometimes skips a column, leaving a gap where the hills show.
      for (int k = 0; k < width && x < kW; ++k, ++x) tower[static_cast<size_t>(x)] = h;
      x += random.Chance(0.3f) ? 1 : 0;
    }
  auto texture = Cached(name, kW, kH, [seed, haze, hill, tower](int x, int y) {
    // Half a pixel is added so that no row falls exactly on the horizon. A row covers about 0.7
    // degrees: row 128 lies at 0.35, and a 3-degree hill fills rows 128 to 131.
    float v = (static_cast<float>(y) + 0.5f) / kH;  // 0 straight down … 1 straight up
    float elevation = (v - 0.5f) * kPi;             // radians
    float degrees = elevation * 180 / kPi;
    float ox = static_cast<float>(seed % 97) * 3.1f, oz = static_cast<float>(seed % 89) * 1.7f;
    if (elevation < 0) return Lerp(haze, Color{0.45f, 0.5f, 0.45f, 1}, Clamp01(-elevation * 3));  // haze over far land
    float up = std::pow(Clamp01(std::sin(elevation)), 0.6f);
    Color c = Lerp(haze, Color{0.3f, 0.5f, 0.85f, 1}, up);
    // Clouds on a plane overhead: project the direction onto it, so they flatten to the horizon.
    float u = (static_cast<float>(x) + 0.5f) / kW;
    float a = u * 2 * kPi;
    // This is how far from overhead the view ray meets the cloud plane: 0 straight up, 1 at 45
    // degrees. The floor of 0.06 keeps it from growing without limit near the horizon.
    float reach = std::cos(elevation) / std::max(std::sin(elevation), 0.06f);
    float px = std::cos(a) * reach * 2.2f + ox, pz = std::sin(a) * reach * 2.2f + oz;
    float n = PerlinNoise(px, pz) * 0.65f + PerlinNoise(px * 2.3f + 9, pz * 2.3f) * 0.35f;
    // Noise under 0.5 is clear sky and 0.75 is full cloud. The second factor fades clouds out
    // below about 7 degrees, where the projection squeezes them most.
    float cloud = Clamp01((n - 0.5f) * 4) * Clamp01(std::sin(elevation) * 8);
    c = Lerp(c, Color{0.97f, 0.97f, 0.98f, 1}, cloud * 0.9f);
    // The horizon: towers in front of hills, both hazy (the towers, nearer, a little less).
    size_t col = static_cast<size_t>(x);
    // Towers are tested first so they cover the hills. They keep 0.55 of their own colour against
    // the hills' 0.4, which makes them look nearer.
    if (degrees < tower[col]) {
      bool lit = (x * 7 + y * 3) % 11 == 0;
      c = Lerp(haze, lit ? Color{0.55f, 0.58f, 0.6f, 1} : Color{0.38f, 0.43f, 0.5f, 1}, 0.55f);
    } else if (degrees < hill[col]) {
      c = Lerp(haze, Color{0.36f, 0.46f, 0.4f, 1}, 0.4f);
    }
    c.a = 1;
    return c;
  });
  // The sky wraps around the viewer, so filtering at the last column has to read on into the
  // first.
  texture->wrapMode = TextureWrap::Repeat;
  return texture;
}

}  // namespace cw::content::world_textures
