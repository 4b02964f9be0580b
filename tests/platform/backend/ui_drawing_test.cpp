// The UI toolkit's labels as the window lays them out and draws them.
#include "image_checks.h"
#include "test_scene.h"
#include "window_fixture.h"

namespace cw::testing {
namespace {

class UiDrawingTest : public WindowFixture {
 protected:
  // Replaced by each LoadLabel call; do not hold on to the pointer from an earlier one.
  Label* label = nullptr;

  // The text is captured by reference and moved into the label, so the scene builder can run only
  // once per call.
  void LoadLabel(TextAlignment alignment, std::string text, float fontSize = 120) {
    LoadScene([&](Scene& s) {
      Camera* camera = AddCamera(s, {0, 0, -5}, {});
      camera->clearFlags = CameraClear::SolidColor;
      // Black, so that the bright pixels Ink finds belong to the text.
      camera->backgroundColor = {0, 0, 0, 1};
      GameObject* canvas = s.CreateObject("Canvas");
      canvas->AddComponent<Canvas>();
      label = AddLabel(*canvas, std::move(text), {0, 0}, {1800, 1000}, fontSize);
      label->alignment = alignment;
    });
  }
  // Left-most, right-most, top-most and bottom-most lit columns and rows.
  struct Extent {
    // Starts inside out, so the first lit pixel sets all four sides. With no lit pixel, right and
    // bottom stay at -1.
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
  };
  static Extent Ink(const RgbaImage& image) {
    Extent e;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (image.At(x, y)[0] > 128) {
          e.left = std::min(e.left, x), e.right = std::max(e.right, x);
          e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
        }
    return e;
  }
};

TEST_F(UiDrawingTest, AlignmentPlacesTheTextInsideItsRect) {
  struct Case {
    TextAlignment alignment;
    int column, row;  // 0 left/top, 1 centre, 2 right/bottom
  };
  const Case cases[] = {
      {TextAlignment::UpperLeft, 0, 0}, {TextAlignment::MiddleCenter, 1, 1}, {TextAlignment::LowerRight, 2, 2}};
  for (const Case& c : cases) {
    LoadLabel(c.alignment, "Garage");
    WindowFrames(1);
    Extent ink = Ink(Capture("label"));
    // Stops on an empty picture, where the midpoints below would be computed from the starting
    // values and mean nothing.
    ASSERT_GE(ink.right, 0);
    int cx = (ink.left + ink.right) / 2, cy = (ink.top + ink.bottom) / 2;
    int expectX = c.column == 0 ? kWidth / 4 : c.column == 1 ? kWidth / 2 : kWidth * 3 / 4;
    int expectY = c.row == 0 ? kHeight / 4 : c.row == 1 ? kHeight / 2 : kHeight * 3 / 4;
    // Sorts the ink's middle into thirds: at 480 pixels wide, below 160 is left, above 320 is
    // right and the rest is centre. The expected pixel only appears in the failure message.
    EXPECT_EQ(cx < kWidth / 3 ? 0 : cx > kWidth * 2 / 3 ? 2 : 1, c.column) << cx << " vs " << expectX;
    EXPECT_EQ(cy < kHeight / 3 ? 0 : cy > kHeight * 2 / 3 ? 2 : 1, c.row) << cy << " vs " << expectY;
  }
}

TEST_F(UiDrawingTest, LongTextWrapsAtTheRectAndNewlinesBreak) {
  LoadLabel(TextAlignment::UpperLeft, "a long line of words that cannot fit the width of its label at this size");
  WindowFrames(1);
  Extent wrapped = Ink(Capture("label-wrapped"));
  // 480 * 1860 / 1920 is 465, plus 2 pixels for soft glyph edges.
  EXPECT_LE(wrapped.right, kWidth * (960 + 900) / 1920 + 2);              // inside the 1800-unit rect
  // A 120-unit font is 30 pixels at this height, so the ink must be taller than 42.
  EXPECT_GT(wrapped.bottom - wrapped.top, 120 * kHeight / 1080 * 7 / 5);  // two lines, not one

  LoadLabel(TextAlignment::UpperLeft, "Garage Garage");
  WindowFrames(1);
  Extent oneLine = Ink(Capture("label-one-line"));
  LoadLabel(TextAlignment::UpperLeft, "Garage\nGarage");
  WindowFrames(1);
  Extent twoLines = Ink(Capture("label-two-lines"));
  // Compares the same words on one line and on two, so the limits do not depend on the font's
  // exact glyph sizes.
  EXPECT_GT(twoLines.bottom - twoLines.top, (oneLine.bottom - oneLine.top) * 3 / 2);
  EXPECT_LT(twoLines.right - twoLines.left, (oneLine.right - oneLine.left) * 2 / 3);
}

TEST_F(UiDrawingTest, TextFollowsItsRectsScale) {
  LoadLabel(TextAlignment::MiddleCenter, "Garage");
  WindowFrames(1);
  Extent full = Ink(Capture("label-full"));
  // Changes the live label without reloading the scene, so the next frame has to pick up the new
  // scale.
  label->gameObject().transform().SetLocalScale({0.5f, 0.5f, 1});
  WindowFrames(1);
  Extent half = Ink(Capture("label-half"));
  // Dividing by 2.0 keeps the half pixel of an odd width; 4 pixels are allowed for rounding and
  // smoothing.
  EXPECT_NEAR(half.right - half.left, (full.right - full.left) / 2.0, 4);
}

}  // namespace
}  // namespace cw::testing
