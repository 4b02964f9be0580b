#pragma once
#include <memory>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace cw::content::world_textures {

// The procedural textures of the driving worlds. Each is painted on its first use (an upload or
// a read), so a headless build paints none of them, and made once per process: a second world
// load, or a second material on the same look, reuses the same texture.

// How many of these textures have been painted in this process so far.
int PaintedCount();

// Mottled noise around 1 (a tint keeps its colour but is not flat); tiles without a seam.
std::shared_ptr<Texture> Speckle(std::string_view name, float scale, float amount);

// Building walls: 4 windows across and 4 floors up (16 m × 14 m), each window a little different
// (blinds, lit, dark), painted in the wall colour so the glass keeps its own.
enum class FacadeStyle {
  Classic,  // framed windows with sills on a rendered wall
  Brick,    // tall windows with white frames and lintels in brickwork
  Glass,    // a curtain wall: glass between mullions, a dark band at each floor
  Ribbon,   // concrete bands with strip windows
  Balcony,  // windows over balconies with railings
};
std::shared_ptr<Texture> Facade(FacadeStyle style, Color wall);

// Street level: two bays of 4 m (a shop window, a door beside a smaller window), 4 m high, the
// frames in `frame`.
std::shared_ptr<Texture> ShopFront(Color frame);
// White and light-grey stripes across u (awnings, tinted by their material).
std::shared_ptr<Texture> AwningStripes();
// Paving slabs, 2 × 2 per repeat, each a slightly different shade.
std::shared_ptr<Texture> Paving();
// A zebra crossing's bars across u.
std::shared_ptr<Texture> ZebraBars();
// Yellow and black chevrons pointing up v (ramps).
std::shared_ptr<Texture> Chevrons();
// Red and white blocks along v (kerbs, deck edges).
std::shared_ptr<Texture> RumbleStrip();
// Two colours side by side across u, unfiltered (barrier blocks, half red, half white).
std::shared_ptr<Texture> TwoTone(Color left, Color right);
// Rippled water, tiling.
std::shared_ptr<Texture> Water();
// Mown grass: two tones in bands across u, speckled.
std::shared_ptr<Texture> MownGrass();
// Stand seats with a crowd in many colours.
std::shared_ptr<Texture> Crowd();
// A sign board: `text` (capitals, digits, space, & and -) in `ink` on `board`, with a border.
std::shared_ptr<Texture> Sign(std::string_view text, Color board, Color ink);

// The sky panorama (512 × 256, straight down at the bottom row): `haze` at the horizon, blue
// overhead, clouds on a plane above; far hills on the horizon and, with `skyline`, a city's towers
// in front of them, both fading into the haze.
std::shared_ptr<Texture> CloudSky(uint32_t seed, Color haze, bool skyline);

}  // namespace cw::content::world_textures
