/*
 * Builds the set of named materials that world code picks from when it places geometry. Three
 * helpers stack: one makes a tinted material, the next adds a main texture to it, the last adds a
 * repeat scale. Make runs straight through, filling single fields and fixed arrays and growing the
 * vectors from small colour tables. The palette holds shared pointers, so copying it copies no
 * materials, and a later change to one material reaches every holder of it.
 */
#include "content/worlds/world_palette.h"

#include <cmath>
#include <string>

#include "content/art/world_textures.h"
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

// The scale multiplies the mesh's uvs: 2 shows the texture twice per uv unit, 0.25 stretches it
// over four units. The right value therefore depends on what the mesh counts in its uvs.
std::shared_ptr<Material> Tiled(const std::string& name, Color tint, std::shared_ptr<Texture> t, Vec2 scale) {
  auto m = Textured(name, tint, std::move(t));
  m->SetTextureScale(Material::kMainTexture, scale);
  return m;
}

}  // namespace

WorldPalette WorldPalette::Make() {
  namespace tex = world_textures;
  using tex::FacadeStyle;
  WorldPalette p;
  p.grass = Textured("WorldGrass", {0.36f, 0.52f, 0.26f, 1}, tex::Speckle("WorldGrassTex", 2.5f, 0.18f));
  p.grass->SetTextureScale(Material::kMainTexture, {40, 40});
  // No scale is set here because road strips and junction discs already divide their metres by 4
  // in their uvs. Both show the same grain, and a scale added here would change both together.
  p.asphalt = Textured("WorldAsphalt", {0.24f, 0.24f, 0.26f, 1}, tex::Speckle("WorldAsphaltTex", 6, 0.1f));
  p.marking = Solid("WorldMarking", {0.92f, 0.92f, 0.88f, 1});
  p.kerbLine = Solid("WorldKerbLine", {0.95f, 0.78f, 0.2f, 1});
  p.sidewalk = Tiled("WorldSidewalk", {0.74f, 0.72f, 0.68f, 1}, tex::Paving(), {2, 2});
  p.plaza = Tiled("WorldPlaza", {0.66f, 0.6f, 0.54f, 1}, tex::Paving(), {1.2f, 1.2f});
  p.concrete = Solid("WorldConcrete", {0.68f, 0.67f, 0.64f, 1});
  // The tint is white, so the texture's own colours come through. At 0.08 one repeat covers 12.5
  // uv units.
  p.water = Tiled("WorldWater", {1, 1, 1, 1}, tex::Water(), {0.08f, 0.08f});
  p.water->SetFloat("_Glossiness", 0.85f);
  p.sand = Solid("WorldSand", {0.78f, 0.72f, 0.55f, 1});
  p.dirt = Textured("WorldDirt", {0.5f, 0.4f, 0.28f, 1}, tex::Speckle("WorldDirtTex", 3, 0.2f));
  // Each texture holds 4 × 4 windows, and the building meshes count uvs in windows.
  struct Look {
    FacadeStyle style;
    Color wall;
  };
  // The order fixes each façade's index and its name, so new looks go at the end if existing
  // indices are to keep their meaning.
  const Look looks[] = {
      {FacadeStyle::Classic, {0.9f, 0.84f, 0.7f, 1}},   {FacadeStyle::Classic, {0.86f, 0.62f, 0.5f, 1}},
      {FacadeStyle::Brick, {0.66f, 0.3f, 0.22f, 1}},    {FacadeStyle::Brick, {0.55f, 0.38f, 0.28f, 1}},
      {FacadeStyle::Glass, {0.4f, 0.55f, 0.75f, 1}},    {FacadeStyle::Glass, {0.35f, 0.65f, 0.62f, 1}},
      {FacadeStyle::Ribbon, {0.82f, 0.82f, 0.8f, 1}},   {FacadeStyle::Ribbon, {0.7f, 0.72f, 0.76f, 1}},
      {FacadeStyle::Balcony, {0.95f, 0.93f, 0.88f, 1}}, {FacadeStyle::Balcony, {0.72f, 0.82f, 0.9f, 1}},
      {FacadeStyle::Classic, {0.7f, 0.78f, 0.62f, 1}},
  };
  // The wall colour goes into the texture and the tint stays white, so the windows are not tinted
  // along with the wall. A wall whose u runs from 0 to 5 windows spans 5 × 0.25 = 1.25 repeats of
  // the texture. The size is read before the push, so names count from WorldFacade0.
  for (const Look& look : looks) {
    p.facades.push_back(Tiled("WorldFacade" + std::to_string(p.facades.size()), {1, 1, 1, 1},
                              tex::Facade(look.style, look.wall), {0.25f, 0.25f}));
  }
  const Color frames[] = {
      {0.15f, 0.32f, 0.22f, 1}, {0.45f, 0.12f, 0.14f, 1}, {0.14f, 0.15f, 0.18f, 1}, {0.2f, 0.28f, 0.5f, 1}};
  // Shop fronts also take their frame colour in the texture. Here u is halved and v left as it is,
  // so one texture covers two units across and one up.
  for (Color f : frames)
    p.shopFronts.push_back(
        Tiled("WorldShopFront" + std::to_string(p.shopFronts.size()), {1, 1, 1, 1}, tex::ShopFront(f), {0.5f, 1}));
  const Color awnings[] = {{0.85f, 0.18f, 0.16f, 1},
                           {0.15f, 0.55f, 0.3f, 1},
                           {0.2f, 0.4f, 0.8f, 1},
                           {0.95f, 0.65f, 0.12f, 1},
                           {0.55f, 0.25f, 0.6f, 1}};
  // Unlike the façades, awnings get their colour from the tint, over stripes requested the same
  // way for each.
  for (Color a : awnings)
    p.awnings.push_back(Tiled("WorldAwning" + std::to_string(p.awnings.size()), a, tex::AwningStripes(), {0.5f, 1}));
  p.roofTiles = Textured("WorldRoofTiles", {0.62f, 0.28f, 0.2f, 1}, tex::Speckle("WorldRoofTilesTex", 8, 0.15f));
  p.kerb = Solid("WorldKerb", {0.82f, 0.81f, 0.78f, 1});
  // The crossing strip counts its uvs in metres, so one repeat spans 4 m across the road. On a
  // road 9 m wide the strip is 8 m wide and shows 8 × 0.25 = 2 repeats.
  p.zebra = Tiled("WorldZebra", {1, 1, 1, 1}, tex::ZebraBars(), {0.25f, 1});
  p.chevron = Tiled("WorldChevron", {1, 1, 1, 1}, tex::Chevrons(), {0.5f, 0.5f});
  p.rumble = Tiled("WorldRumble", {1, 1, 1, 1}, tex::RumbleStrip(), {1, 0.25f});
  p.mownGrass = Tiled("WorldMownGrass", {0.4f, 0.62f, 0.3f, 1}, tex::MownGrass(), {0.1f, 0.1f});
  p.crowd = Tiled("WorldCrowd", {1, 1, 1, 1}, tex::Crowd(), {3, 3});
  p.standFrame = Solid("WorldStandFrame", {0.85f, 0.86f, 0.88f, 1});
  p.roofUnit = Solid("WorldRoofUnit", {0.62f, 0.63f, 0.64f, 1});
  p.hedge = Solid("WorldHedge", {0.18f, 0.36f, 0.16f, 1});
  p.palmLeaves = Solid("WorldPalmLeaves", {0.32f, 0.55f, 0.18f, 1});
  // AddTree indexes this array with its `leaves` argument clamped to 0–2, and conifers take entry
  // 1 whatever was asked. Reordering the entries recolours the trees.
  p.leafKinds = {Solid("WorldLeavesLight", {0.34f, 0.56f, 0.2f, 1}), Solid("WorldLeavesDark", {0.12f, 0.3f, 0.14f, 1}),
                 Solid("WorldLeavesAutumn", {0.8f, 0.45f, 0.12f, 1})};
  // Uses the same window scale as the façades but stays out of their vector, so code choosing from
  // `facades` cannot pick it.
  p.skylineGlass =
      Tiled("WorldSkylineGlass", {1, 1, 1, 1}, tex::Facade(FacadeStyle::Glass, {0.45f, 0.5f, 0.6f, 1}), {0.25f, 0.25f});
  p.tuningSign =
      Textured("WorldTuningSign", {1, 1, 1, 1}, tex::Sign("TUNING SHOP", {0.1f, 0.1f, 0.12f, 1}, {1, 0.6f, 0.1f, 1}));
  p.carShopSign = Textured("WorldCarShopSign", {1, 1, 1, 1},
                           tex::Sign("CAR DEALER", {0.95f, 0.95f, 0.97f, 1}, {0.1f, 0.3f, 0.75f, 1}));
  p.arenaSign =
      Textured("WorldArenaSign", {1, 1, 1, 1}, tex::Sign("STUNT ARENA", {0.85f, 0.12f, 0.1f, 1}, {1, 1, 1, 1}));
  struct Ad {
    const char* text;
    Color board, ink;
  };
  // Each entry spells out Ad because a range-for cannot deduce a type from bare nested braces. The
  // text also ends the material's name, as in WorldAd_NITRO, so two boards with the same text
  // would share a name.
  for (const Ad& ad :
       {Ad{"CARWRIGHT", {0.1f, 0.2f, 0.6f, 1}, {1, 1, 1, 1}}, Ad{"NITRO", {0.1f, 0.1f, 0.12f, 1}, {0.2f, 0.9f, 1, 1}},
        Ad{"BIG AIR", {0.98f, 0.8f, 0.1f, 1}, {0.1f, 0.1f, 0.12f, 1}}})
    p.adBoards.push_back(
        Textured(std::string("WorldAd_") + ad.text, {1, 1, 1, 1}, tex::Sign(ad.text, ad.board, ad.ink)));
  p.flags = {Solid("WorldFlagRed", {0.9f, 0.15f, 0.12f, 1}), Solid("WorldFlagYellow", {0.98f, 0.8f, 0.1f, 1}),
             Solid("WorldFlagBlue", {0.15f, 0.35f, 0.9f, 1}), Solid("WorldFlagGreen", {0.15f, 0.7f, 0.3f, 1})};
  p.roof = Solid("WorldRoof", {0.38f, 0.36f, 0.35f, 1});
  p.trunk = Solid("WorldTrunk", {0.4f, 0.28f, 0.18f, 1});
  p.leaves = Solid("WorldLeaves", {0.2f, 0.42f, 0.18f, 1});
  p.lampPost = Solid("WorldLampPost", {0.22f, 0.24f, 0.26f, 1});
  // Built without the helpers, since they give no way to choose a shader.
  p.lampGlow = std::make_shared<Material>("WorldLampGlow", "Unlit");  // lamps read as lit in any light
  p.lampGlow->SetColor({1, 0.93f, 0.7f, 1});
  // The emission colour repeats the main colour; change the two together to keep them matched.
  p.lampGlow->SetColor("_EmissionColor", {1, 0.93f, 0.7f, 1});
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
