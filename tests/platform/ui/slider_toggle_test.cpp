// Sliders and toggles report only the player's changes: values set from code are silent.
#include <gtest/gtest.h>

#include "platform/store/key_value_store.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget_driver.h"
#include "ui_fixture.h"

namespace cw {
namespace {

// The settings screen's view-distance handling: the slider shows the stored multiplier as
// (stored - 0.87) × 2 and a change stores slider × 0.25 + 0.9.
class ViewDistanceSettings : public Behaviour<ViewDistanceSettings> {
 public:
  static constexpr std::string_view kTypeName = "ViewDistanceSettings";
  Ref<Slider> slider;
  // Counts calls of the bound operation, so a test can tell a silent change from a reported one
  // even when the stored number looks the same.
  int changes = 0;

  void OpenSettings() {
    float stored = engine().services().store->GetFloat("CarViewDistanceMultiplier", 1.0f);
    // This is not the inverse of the formula used for storing: a stored 1.0 shows as 0.26, which
    // would be stored back as 0.965. Opening the screen must therefore set the slider without
    // raising its change event.
    slider->SetValue((stored - 0.87f) * 2);
  }
  // Takes no argument and reads the slider itself, so the slider must already hold its new value
  // when it raises the event. A slider range of 0 to 1 stores 0.9 to 1.15.
  void SetCameraViewDistance() {
    ++changes;
    engine().services().store->SetFloat("CarViewDistanceMultiplier", slider->value() * 0.25f + 0.9f);
  }
  static void BindOperations(OperationBinder<ViewDistanceSettings>& b) {
    // The event finds the method by this name, so it must match the string given to AddAction in
    // the fixture below.
    b.Add("SetCameraViewDistance", &ViewDistanceSettings::SetCameraViewDistance);
  }
};

class SliderTest : public testing::UiFixture {
 protected:
  Slider* slider = nullptr;
  ViewDistanceSettings* settings = nullptr;

  void SetUp() override {
    UiFixture::SetUp();
    LoadCanvas([&](GameObject& root) {
      GameObject* s = AddPanel(root, "ViewDistance", {0, 0}, {400, 40});
      slider = s->AddComponent<Slider>();
      GameObject* fill = AddPanel(*s, "Fill", {0, 0}, {400, 40});
      fill->GetComponent<Image>()->type = Image::Type::Filled;
      slider->fillImage = fill->GetComponent<Image>();
      slider->handle = AddPanel(*s, "Handle", {0, 0}, {20, 40});
      settings = root.AddComponent<ViewDistanceSettings>();
      settings->slider = slider;
      slider->onValueChanged.AddAction(root, "SetCameraViewDistance");
    });
  }
};

TEST_F(SliderTest, OpeningTheSettingsDoesNotRewriteTheStoredValue) {
  store.SetFloat("CarViewDistanceMultiplier", 1.0f);
  settings->OpenSettings();
  Frame();
  EXPECT_NEAR(slider->value(), 0.26f, 1e-6f);
  EXPECT_EQ(settings->changes, 0);
  EXPECT_EQ(store.GetFloat("CarViewDistanceMultiplier"), 1.0f);  // not 0.965
}

TEST_F(SliderTest, ThePlayersDragStoresTheValue) {
  settings->OpenSettings();
  // Press at the centre (value 0.5), then drag to three quarters.
  ASSERT_EQ(DragWidget(slider->gameObject(), {100, 0}), std::nullopt);
  // The track is 400 units wide around 0, so x 100 lies at (100 + 200) / 400 = 0.75.
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  // A drag may report several values on its way, so only a lower bound is checked; the stored
  // value below must match the last one.
  EXPECT_GE(settings->changes, 1);
  EXPECT_FLOAT_EQ(store.GetFloat("CarViewDistanceMultiplier"), 0.75f * 0.25f + 0.9f);
}

TEST_F(SliderTest, ValuesAreClampedAndShown) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  const struct {
    // With whole numbers, 2.5 rounds to the even 2. The fill is then 2 / 10 = 0.2 and the handle
    // sits at -200 + 0.2 × 400 = -120. Values outside 0 to 10 stop at the ends.
    float set, expected, fill, handleX;
  } cases[] = {{2.5f, 2, 0.2f, -120}, {3.5f, 4, 0.4f, -40}, {-3, 0, 0, -200}, {12, 10, 1, 200}};
  for (auto c : cases) {
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    EXPECT_FLOAT_EQ(slider->fillImage->fillAmount(), c.fill) << c.set;
    EXPECT_FLOAT_EQ(slider->handle->transform().localPosition().x, c.handleX) << c.set;
  }
  EXPECT_EQ(settings->changes, 0);
}

TEST_F(SliderTest, SetValueFromUserReportsOnlyChanges) {
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  slider->SetValueFromUser(0.3f);
  slider->SetValueFromUser(0.3f);
  slider->SetValueFromUser(2.0f);
  // The repeated 0.3 changes nothing and is not reported. The 2.0 is clamped first, so listeners
  // see 1.0.
  EXPECT_EQ(seen, (std::vector<float>{0.3f, 1.0f}));
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresTheFinger) {
  slider->interactable = false;
  // The driver returns the reason for a refusal, starting with the widget's name, and nullopt when
  // the drag went through.
  EXPECT_EQ(DragWidget(slider->gameObject(), {100, 0}), "ViewDistance is not interactable");
  EXPECT_FLOAT_EQ(slider->value(), 0);
}

class ToggleTest : public testing::UiFixture {
 protected:
  Toggle* toggle = nullptr;
  GameObject* mark = nullptr;
  std::vector<bool> seen;

  void SetUp() override {
    UiFixture::SetUp();
    LoadCanvas([&](GameObject& root) {
      GameObject* t = AddPanel(root, "Automatic", {0, 0}, {100, 100});
      toggle = t->AddComponent<Toggle>();
      mark = AddPanel(*t, "Mark", {0, 0}, {50, 50});
      // The mark lies over the middle of the toggle; as a raycast target it would be hit there in
      // place of the toggle.
      mark->GetComponent<Image>()->raycastTarget = false;
      toggle->checkmark = mark;
      toggle->onValueChanged.AddListener([this](bool on) { seen.push_back(on); });
    });
  }
};

TEST_F(ToggleTest, ClicksFlipAndReportCodeDoesNot) {
  // Panels are created active, so the toggle must have hidden its mark to match its initial off
  // state.
  EXPECT_FALSE(mark->activeSelf());
  toggle->SetIsOn(true);
  EXPECT_TRUE(mark->activeSelf());
  EXPECT_TRUE(seen.empty());
  ASSERT_EQ(ClickWidget(toggle->gameObject()), std::nullopt);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(mark->activeSelf());
  ASSERT_EQ(ClickWidget(toggle->gameObject()), std::nullopt);
  // The log starts with false, from the first click; the earlier SetIsOn(true) left no entry.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace cw
