// The worlds' procedural textures: painted only when first used (a headless load paints none),
// made once per process (a second load shares them), and the sign font draws what it is given.
#include "content/art/world_textures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content_car_fixture.h"
#include "platform/render/mesh_renderer.h"

namespace cw::testing {
namespace {

using namespace content;

class WorldTextures : public CarContentFixture {
 protected:
  // The worlds' own textures ("World…") on the scene's renderers.
  std::set<const Texture*> LoadedWorldTextures(const std::string& scene) {
    engine->LoadSceneNow(scene);
    std::set<const Texture*> found;
    for (MeshRenderer* r : engine->activeScene()->FindObjectsOfType<MeshRenderer>(true))
      for (const auto& m : r->sharedMaterials)
        if (m)
          for (const auto& slot : m->textures())
            if (slot.texture && slot.texture->name().rfind("World", 0) == 0) found.insert(slot.texture.get());
    return found;
  }
};

TEST_F(WorldTextures, AHeadlessLoadPaintsNoneAndTheNextLoadSharesThem) {
  for (const char* scene : {"Freeroam2", "Stunt"}) {
    SCOPED_TRACE(scene);
    int painted = world_textures::PaintedCount();
    std::set<const Texture*> first = LoadedWorldTextures(scene);
    EXPECT_GE(first.size(), 5u);  // façades, paving, shop fronts, chevrons, crowds…
    EXPECT_EQ(LoadedWorldTextures(scene), first);
    EXPECT_EQ(world_textures::PaintedCount(), painted);  // (another screen, the map, may paint them later)
  }
}

// Every look paints fully opaque (the worlds' materials are opaque; a see-through texel would be a
// painter's mistake), and the sky too.
TEST_F(WorldTextures, EveryTextureOfTheWorldsPaintsOpaque) {
  std::set<const Texture*> all = LoadedWorldTextures("Freeroam2");
  all.merge(LoadedWorldTextures("Stunt"));
  all.insert(world_textures::CloudSky(19, {0.7f, 0.8f, 0.85f, 1}, true).get());
  for (const Texture* t : all) {
    ASSERT_TRUE(t->isReadable()) << t->name();
    size_t clear = 0;
    for (Color32 c : t->pixels()) clear += c.a != 255;
    EXPECT_EQ(clear, 0u) << t->name();
    EXPECT_EQ(t->pixels().size(), static_cast<size_t>(t->width() * t->height())) << t->name();
  }
}

TEST_F(WorldTextures, ASignDrawsItsLettersInInkInsideABorder) {
  const Color board{0, 0, 1, 1}, ink{1, 1, 0, 1};
  auto sign = world_textures::Sign("T?", board, ink);  // '?' has no glyph: left blank
  ASSERT_EQ(sign->width(), 2 * 6 + 5);
  ASSERT_EQ(sign->height(), 13);
  auto at = [&](int x, int y) { return sign->GetPixel(x, y); };
  EXPECT_EQ(at(0, 0), ink);  // border
  EXPECT_EQ(at(1, 1), board);
  const int top = 9;                                            // the glyphs' top row (rows go bottom to top)
  for (int x = 3; x < 8; ++x) EXPECT_EQ(at(x, top), ink) << x;  // the T's bar
  EXPECT_EQ(at(5, top - 3), ink);                               // its stem
  EXPECT_EQ(at(3, top - 3), board);
  for (int y = 1; y < 12; ++y)
    for (int x = 9; x < 14; ++x) EXPECT_EQ(at(x, y), board) << x << "," << y;
  EXPECT_EQ(world_textures::Sign("T?", board, ink), sign);  // made once
}

}  // namespace
}  // namespace cw::testing
