// Readable procedural textures and their bilinear reads (the pause toggle's alpha hit test).
#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include "platform/render/render_texture.h"

namespace cw {
namespace {

void ExpectColor(Color a, Color b, float eps = 0.003f) {
  EXPECT_NEAR(a.r, b.r, eps);
  EXPECT_NEAR(a.g, b.g, eps);
  EXPECT_NEAR(a.b, b.b, eps);
  EXPECT_NEAR(a.a, b.a, eps);
}

// 2 x 1: a transparent black texel on the left, an opaque white one on the right.
Texture TwoTexels(TextureWrap wrap) {
  Texture t("toggle", 2, 1);
  t.SetPixel(1, 0, Color::White());
  t.wrapMode = wrap;
  return t;
}

TEST(TextureTest, BilinearReadsHitTexelCentresAndBlendBetween) {
  Texture t = TwoTexels(TextureWrap::Clamp);
  struct Case {
    float u;
    float alpha;
  } cases[] = {{0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0.375f, 0.25f}, {0.0f, 0}, {1.0f, 1}, {-3, 0}, {7, 1}};
  for (auto c : cases) EXPECT_NEAR(t.GetPixelBilinear(c.u, 0.5f).a, c.alpha, 0.003f) << "u " << c.u;
}

TEST(TextureTest, RepeatWrapsAcrossTheEdge) {
  Texture t = TwoTexels(TextureWrap::Repeat);
  EXPECT_NEAR(t.GetPixelBilinear(0.0f, 0.5f).a, 0.5f, 0.003f);  // halfway between the last and the first texel
  ExpectColor(t.GetPixel(3, 0), Color::White());
  ExpectColor(t.GetPixel(-2, 5), Color::Clear());
}

TEST(TextureTest, UnreadableTexturesAndRenderTargetsReadAsClear) {
  Texture t("sprite", 4, 4, Color::White());
  t.MarkUnreadable();
  EXPECT_FALSE(t.isReadable());
  ExpectColor(t.GetPixelBilinear(0.5f, 0.5f), Color::Clear());
  RenderTexture frozen("frozen frame", 1280, 720);
  EXPECT_FALSE(frozen.isReadable());
  EXPECT_EQ(frozen.depthBits(), 24);
  EXPECT_TRUE(frozen.pixels().empty());
}

TEST(TextureTest, PixelsRoundTripThroughEightBits) {
  Texture t("paint", 2, 2);
  t.SetPixel(0, 1, {0.2f, 0.4f, 0.6f, 0.8f});
  t.SetPixel(5, 5, Color::White());  // outside: ignored
  ExpectColor(t.GetPixel(0, 1), {0.2f, 0.4f, 0.6f, 0.8f});
  uint64_t r = t.revision();
  t.Apply();
  EXPECT_GT(t.revision(), r);
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

TEST(DeferredTexture, PaintsOnceOnFirstUseAndAnEditWins) {
  int painted = 0;
  auto paint = [&painted] {
    ++painted;
    return std::vector<Color32>(4, Color32{255, 0, 0, 255});
  };
  auto read = Texture::Deferred("read", 2, 2, paint);
  EXPECT_EQ(painted, 0);
  EXPECT_FALSE(read->pixelsMade());
  EXPECT_EQ(read->GetPixel(1, 1), (Color{1, 0, 0, 1}));
  EXPECT_EQ(read->pixels().size(), 4u);
  EXPECT_EQ(painted, 1);

  auto replaced = Texture::Deferred("replaced", 2, 2, paint);
  replaced->SetPixels(std::vector<Color32>(4, Color32{0, 0, 255, 255}));
  EXPECT_EQ(replaced->GetPixel(0, 0), (Color{0, 0, 1, 1}));
  EXPECT_EQ(painted, 1);

  // Painted pixels can be let go and come back the same; an edit or an eager texture keeps them.
  EXPECT_TRUE(read->ReleasePixels());
  EXPECT_FALSE(read->pixelsMade());
  EXPECT_FALSE(read->ReleasePixels());  // nothing left to let go
  EXPECT_EQ(read->GetPixel(0, 0), (Color{1, 0, 0, 1}));
  EXPECT_EQ(painted, 2);
  read->SetPixel(0, 0, Color::White());
  EXPECT_FALSE(read->ReleasePixels());
  EXPECT_EQ(read->GetPixel(0, 0), Color::White());
  EXPECT_FALSE(replaced->ReleasePixels());
  Texture eager("eager", 2, 2, Color::White());
  EXPECT_FALSE(eager.ReleasePixels());
  EXPECT_EQ(eager.pixels().size(), 4u);
  auto unpainted = Texture::Deferred("unpainted", 2, 2, paint);
  EXPECT_FALSE(unpainted->ReleasePixels());
  EXPECT_EQ(painted, 2);

  // A painter that gets the size wrong leaves a clear texture of the right size.
  auto wrong = Texture::Deferred("wrong", 2, 2, [] { return std::vector<Color32>(3); });
  EXPECT_EQ(wrong->pixels().size(), 4u);
}

}  // namespace
}  // namespace cw
