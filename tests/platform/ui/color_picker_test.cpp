// The picker's pieces send their messages through the operations registry, as the paint screen's
// colour setter expects: "SetHue" and "SetSaturationBrightness" down from the picker, after the
// picker already holds the new colour, and "SetDragPoint" to the piece itself.
#include "platform/ui/color_picker.h"

#include <gtest/gtest.h>

#include "platform/ui/color_hue_picker.h"
#include "platform/ui/color_saturation_brightness_picker.h"
#include "platform/ui/point_arg.h"
#include "platform/ui/widget_driver.h"
#include "ui_fixture.h"

namespace cw {
namespace {

// Stands in for the paint screen's setter: records what it hears and the colour it reads then.
class ColourListener : public Behaviour<ColourListener> {
 public:
  static constexpr std::string_view kTypeName = "ColourListener";
  Ref<ColorPicker> picker;
  std::vector<std::string> heard;
  Color seen;
  void SetHue(float h) { Heard("SetHue " + std::to_string(h)); }
  void SetSaturationBrightness(std::string sb) { Heard("SetSaturationBrightness " + sb); }
  static void BindOperations(OperationBinder<ColourListener>& b) {
    b.Add("SetHue", &ColourListener::SetHue);
    b.Add("SetSaturationBrightness", &ColourListener::SetSaturationBrightness);
  }

 private:
  void Heard(std::string what) {
    heard.push_back(std::move(what));
    seen = picker->color();
  }
};

class ColorPickerTest : public testing::UiFixture {
 protected:
  ColorPicker* picker = nullptr;
  ColorHuePicker* hue = nullptr;
  ColorSaturationBrightnessPicker* square = nullptr;
  ColourListener* listener = nullptr;

  void SetUp() override {
    UiFixture::SetUp();
    LoadCanvas([&](GameObject& root) {
      GameObject* p = root.CreateChild("Picker");
      p->AddComponent<RectTransform>();
      picker = p->AddComponent<ColorPicker>();
      listener = p->AddComponent<ColourListener>();
      listener->picker = picker;
      GameObject* strip = AddPanel(*p, "Hue", {0, -300}, {600, 50});
      hue = strip->AddComponent<ColorHuePicker>();
      hue->marker = AddPanel(*strip, "Marker", {0, 0}, {10, 50});
      hue->marker->GetComponent<Image>()->raycastTarget = false;
      GameObject* sb = AddPanel(*p, "SB", {0, 0}, {400, 400});
      square = sb->AddComponent<ColorSaturationBrightnessPicker>();
      square->marker = AddPanel(*sb, "Marker", {0, 0}, {10, 10});
      square->marker->GetComponent<Image>()->raycastTarget = false;
    });
  }
};

TEST_F(ColorPickerTest, SetColorMovesTheMarkersAndTellsNoSetter) {
  picker->SetColor({0, 0.5f, 1, 0.4f});  // hue 210°, saturation 1, brightness 1
  Hsv hsv = picker->hsv();
  EXPECT_NEAR(hsv.h, 210.0f / 360, 1e-5f);
  EXPECT_NEAR(picker->color().a, 0.4f, 1e-6f);
  EXPECT_NEAR(hue->marker->transform().localPosition().x, -300 + 600 * (210.0f / 360), 1e-3f);
  EXPECT_NEAR(square->marker->transform().localPosition().x, 200, 1e-3f);
  EXPECT_NEAR(square->marker->transform().localPosition().y, 200, 1e-3f);
  Color bg = square->gameObject().GetComponent<Image>()->color;
  EXPECT_NEAR(bg.r, 0, 1e-5f);
  EXPECT_NEAR(bg.g, 0.5f, 1e-5f);
  EXPECT_NEAR(bg.b, 1, 1e-5f);
  EXPECT_TRUE(listener->heard.empty());
}

TEST_F(ColorPickerTest, DraggingTheStripSetsTheHueThenTellsTheSetter) {
  picker->SetColor({1, 0, 0, 1});
  // A quarter of the way along the strip is hue 0.25 (90°: yellow-green).
  ASSERT_EQ(DragWidget(hue->gameObject(), {-150, -300}), std::nullopt);
  ASSERT_FALSE(listener->heard.empty());
  EXPECT_EQ(listener->heard.back(), "SetHue " + std::to_string(0.25f));
  EXPECT_NEAR(listener->seen.r, 0.5f, 1e-5f);
  EXPECT_NEAR(listener->seen.g, 1, 1e-5f);
  EXPECT_NEAR(listener->seen.b, 0, 1e-5f);
  // The square heard "SetHue" too and shows the new hue at full strength.
  Color bg = square->gameObject().GetComponent<Image>()->color;
  EXPECT_NEAR(bg.r, 0.5f, 1e-5f);
  EXPECT_NEAR(bg.g, 1, 1e-5f);
}

TEST_F(ColorPickerTest, PressingTheSquareSetsSaturationAndBrightness) {
  picker->SetColor({1, 0, 0, 1});
  Vec2 at = Screen({100, -100});  // 3/4 across, 1/4 up
  Touch(1, at, TouchPhase::Began);
  Touch(1, at, TouchPhase::Ended);
  Frame();
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(ReadPointArg(listener->heard[0].substr(std::string("SetSaturationBrightness ").size())),
            (Vec3{0.75f, 0.25f, 0}));
  EXPECT_NEAR(listener->seen.r, 0.25f, 1e-5f);
  EXPECT_NEAR(listener->seen.g, 0.0625f, 1e-5f);
}

TEST(PointArgTest, PointsReadBackExactly) {
  Vec3 p{0.1f, 1.0f / 3.0f, -2.5e-7f};
  EXPECT_EQ(ReadPointArg(PointArg(p)), p);
  EXPECT_EQ(ReadPointArg(OpArg(0.5f)), (Vec3{0.5f, 0, 0}));
  EXPECT_EQ(ReadPointArg(OpArg(std::string("garbage"))), (Vec3{}));
}

TEST(HsvTest, RoundTrips) {
  const Color colours[] = {
      {1, 0, 0, 1}, {0.2f, 0.6f, 0.4f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}, {0.9f, 0.1f, 0.8f, 1}};
  for (Color c : colours) {
    Hsv hsv = RgbToHsv(c);
    Color back = HsvToRgb(hsv.h, hsv.s, hsv.v);
    EXPECT_NEAR(back.r, c.r, 1e-5f);
    EXPECT_NEAR(back.g, c.g, 1e-5f);
    EXPECT_NEAR(back.b, c.b, 1e-5f);
  }
  Color wrapped = HsvToRgb(1.0f, 1, 1);  // hue 1 is hue 0
  EXPECT_EQ(wrapped, (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace cw
