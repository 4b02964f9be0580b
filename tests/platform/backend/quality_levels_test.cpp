// Quality levels change shadows and how far small things are drawn. The pictures of each level
// (1280 x 720) are kept in the build folder's backend-test/ for the documentation.
#include "image_checks.h"
#include "test_scene.h"
#include "window_fixture.h"

namespace cw::testing {
namespace {

class QualityLevelsTest : public WindowFixture {
 protected:
  QualityLevelsTest() { width = 1280, height = 720; }
};

TEST_F(QualityLevelsTest, EachLevelDrawsTheSceneDifferently) {
  ShowcaseScene scene;
  LoadScene([&](Scene& s) {
    scene.Build(s);
    // Small posts far away: the lowest levels leave them out.
    for (int i = 0; i < 16; ++i)
      AddMesh(s, "Post", BuildBox({0.12f, 0.5f, 0.12f}), MakeMaterial("Post", {0.9f, 0.85f, 0.2f, 1}),
              {-30.0f + i * 4.0f, 0.25f, 120});
  });
  RgbaImage shots[4];
  for (int level = 0; level <= 3; ++level) {
    render->quality.SetLevel(level);
    WindowFrames(3);
    shots[level] = Capture("quality-" + std::to_string(level));
    EXPECT_GT(MeasureVariety(shots[level]).distinctColors, 150u) << "level " << level;
  }
  auto difference = [](const RgbaImage& a, const RgbaImage& b) {
    long changed = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4)
      changed += std::abs(int(a.pixels[i + 1]) - int(b.pixels[i + 1])) > 10;
    return changed;
  };
  // Every level differs from the one below it (shadows, their softness and reach, posts).
  for (int level = 1; level <= 3; ++level)
    EXPECT_GT(difference(shots[level], shots[level - 1]), 200) << "levels " << level - 1 << " and " << level;
}

}  // namespace
}  // namespace cw::testing
