// The window's smoke test: a real frame of a small scene with meshes and a UI panel, drawn on
// SDL's offscreen driver and saved as PNG, must be a picture (neither blank nor one colour) with
// the scene and the panel where they belong.
#include "image_checks.h"
#include "test_scene.h"
#include "window_fixture.h"

namespace cw::testing {
namespace {

class WindowSmokeTest : public WindowFixture {};

TEST_F(WindowSmokeTest, DrawsTheSceneAndThePanelIntoAScreenshot) {
  ShowcaseScene scene;
  LoadScene([&](Scene& s) { scene.Build(s); });
  WindowFrames(20);
  RgbaImage shot = Capture("smoke");
  ASSERT_EQ(shot.width, kWidth);
  ASSERT_EQ(shot.height, kHeight);

  ImageVariety variety = MeasureVariety(shot);
  EXPECT_GT(variety.luminanceStdDev, 12.0);
  EXPECT_GT(variety.distinctColors, 200u);

  // The panel: 520 x 180 canvas units centred at (-660, 400) of a 1920 x 1080 canvas.
  float k = static_cast<float>(kHeight) / 1080.0f;
  int panelX = static_cast<int>((960 - 660 - 230) * k), panelY = static_cast<int>((540 - 400 + 75) * k);
  Rgb panel = MeanColor(shot, panelX, panelY, 1);
  EXPECT_LT(panel.r + panel.g + panel.b, 3 * 70) << "panel at " << panelX << "," << panelY;
  EXPECT_GE(panel.b, panel.r);

  // The sky above, a bluish gradient; the ground below, grey.
  Rgb sky = MeanColor(shot, kWidth / 2, 6);
  EXPECT_GT(sky.b, sky.r + 20);
  Rgb ground = MeanColor(shot, kWidth / 2, kHeight - 6);
  EXPECT_LT(std::abs(ground.r - ground.g), 30);
  EXPECT_GT(ground.r + ground.g + ground.b, 60);

  // The label's text is drawn: bright pixels inside the panel.
  int bright = 0;
  for (int y = static_cast<int>((540 - 400 - 60) * k); y < static_cast<int>((540 - 400 + 10) * k); ++y)
    for (int x = static_cast<int>((960 - 660 - 200) * k); x < static_cast<int>((960 - 660 + 200) * k); ++x)
      if (shot.At(x, y)[0] > 200 && shot.At(x, y)[1] > 200) ++bright;
  EXPECT_GT(bright, 20);
}

TEST_F(WindowSmokeTest, AScreenshotBeforeAnyFrameIsRefused) {
  std::string error;
  EXPECT_FALSE(window->SaveScreenshot((OutputDir() / "none.png").string(), error));
  EXPECT_NE(error.find("no frame"), std::string::npos);
}

TEST_F(WindowSmokeTest, AScreenshotIntoAMissingFolderFailsAndLeavesNoFile) {
  LoadScene([](Scene& s) { AddCamera(s, {0, 2, -5}, {}); });
  WindowFrames(1);
  auto path = OutputDir() / "missing-folder" / "shot.png";
  std::string error;
  EXPECT_FALSE(window->SaveScreenshot(path.string(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace cw::testing
