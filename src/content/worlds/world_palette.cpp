#include "content/worlds/world_palette.h"

#include <cmath>
#include <string>

#include "platform/core/random.h"
#include "platform/render/texture.h"

namespace cw::content {

namespace {

std::shared_ptr<Material> Solid(const std::string& name, Color c) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(c);
  return m;
}

std::shared_ptr<Material> Textured(const std::string& name, Color tint, std::shared_ptr<Texture> t) {
  auto m = Solid(name, tint);
  m->SetMainTexture(std::move(t));
  return m;
}

// Mottled noise around 1, so a surface keeps its colour but is not flat.
std::shared_ptr<Texture> Speckle(const std::string& name, float scale, float amount) {
  auto t = std::make_shared<Texture>(name, 64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Wrapping noise: sample on a torus so the tile repeats without a seam.
      float u = static_cast<float>(x) / 64 * 2 * kPi, v = static_cast<float>(y) / 64 * 2 * kPi;
      float n = PerlinNoise(std::cos(u) * scale + 11, std::sin(u) * scale + std::cos(v) * scale) * 0.6f +
                PerlinNoise(std::sin(v) * scale * 3 + 5, std::cos(v) * scale * 3 + x * 0.37f) * 0.4f;
      float k = 1 - amount + amount * 2 * Clamp01(n);
      t->SetPixel(x, y, {k, k, k, 1});
    }
  t->Apply();
  return t;
}

// A wall of windows: one window per texture repeat (uv units are 4 m across, 3.5 m up).
std::shared_ptr<Texture> WindowGrid() {
  auto t = std::make_shared<Texture>("WorldFacade", 32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      bool window = x >= 7 && x < 25 && y >= 9 && y < 26;
      bool sill = x >= 6 && x < 26 && y >= 7 && y < 9;
      Color c = window ? Color{0.28f, 0.34f, 0.42f, 1} : sill ? Color{0.8f, 0.8f, 0.78f, 1} : Color{1, 1, 1, 1};
      if (window && y > 20) c = {0.42f, 0.5f, 0.6f, 1};  // sky reflected in the upper pane
      t->SetPixel(x, y, c);
    }
  t->Apply();
  return t;
}

}  // namespace

WorldPalette WorldPalette::Make() {
  WorldPalette p;
  p.grass = Textured("WorldGrass", {0.36f, 0.52f, 0.26f, 1}, Speckle("WorldGrassTex", 2.5f, 0.18f));
  p.grass->SetTextureScale(Material::kMainTexture, {40, 40});
  p.asphalt = Textured("WorldAsphalt", {0.24f, 0.24f, 0.26f, 1}, Speckle("WorldAsphaltTex", 6, 0.1f));
  p.marking = Solid("WorldMarking", {0.92f, 0.92f, 0.88f, 1});
  p.kerbLine = Solid("WorldKerbLine", {0.95f, 0.78f, 0.2f, 1});
  p.sidewalk = Solid("WorldSidewalk", {0.62f, 0.61f, 0.58f, 1});
  p.plaza = Textured("WorldPlaza", {0.55f, 0.53f, 0.5f, 1}, Speckle("WorldPlazaTex", 4, 0.12f));
  p.concrete = Solid("WorldConcrete", {0.68f, 0.67f, 0.64f, 1});
  p.water = Solid("WorldWater", {0.16f, 0.36f, 0.52f, 1});
  p.sand = Solid("WorldSand", {0.78f, 0.72f, 0.55f, 1});
  p.dirt = Textured("WorldDirt", {0.5f, 0.4f, 0.28f, 1}, Speckle("WorldDirtTex", 3, 0.2f));
  auto windows = WindowGrid();
  const Color facadeColours[] = {{0.86f, 0.8f, 0.68f, 1},
                                 {0.72f, 0.45f, 0.36f, 1},
                                 {0.62f, 0.66f, 0.72f, 1},
                                 {0.9f, 0.88f, 0.84f, 1},
                                 {0.55f, 0.6f, 0.5f, 1}};
  for (size_t i = 0; i < p.facades.size(); ++i)
    p.facades[i] = Textured("WorldFacade" + std::to_string(i), facadeColours[i], windows);
  p.roof = Solid("WorldRoof", {0.38f, 0.36f, 0.35f, 1});
  p.trunk = Solid("WorldTrunk", {0.4f, 0.28f, 0.18f, 1});
  p.leaves = Solid("WorldLeaves", {0.2f, 0.42f, 0.18f, 1});
  p.lampPost = Solid("WorldLampPost", {0.22f, 0.24f, 0.26f, 1});
  p.lampGlow = Solid("WorldLampGlow", {1, 0.93f, 0.7f, 1});
  p.barrier = Solid("WorldBarrier", {0.85f, 0.2f, 0.15f, 1});
  p.rampRed = Solid("WorldRampRed", {0.78f, 0.22f, 0.18f, 1});
  p.rampYellow = Solid("WorldRampYellow", {0.92f, 0.72f, 0.16f, 1});
  p.rampBlue = Solid("WorldRampBlue", {0.2f, 0.42f, 0.78f, 1});
  p.container = Solid("WorldContainer", {0.2f, 0.5f, 0.62f, 1});
  p.tntRed = Solid("WorldTnt", {0.75f, 0.08f, 0.06f, 1});
  p.gate = Solid("WorldGate", {0.95f, 0.55f, 0.1f, 1});
  p.coin = Solid("WorldCoin", {1, 0.82f, 0.2f, 1});
  p.diamond = Solid("WorldDiamond", {0.45f, 0.85f, 1, 1});
  p.checkpoint = Solid("WorldCheckpoint", {0.2f, 0.9f, 0.4f, 1});
  p.boost = Solid("WorldBoost", {0.1f, 0.8f, 1, 1});
  p.gravity = Solid("WorldGravity", {0.6f, 0.3f, 0.9f, 1});
  p.shopSign = Solid("WorldShopSign", {0.95f, 0.3f, 0.5f, 1});
  return p;
}

}  // namespace cw::content
