// The speed cameras' labels: a card on the HUD per camera with its name, speed and cash, put over
// the camera's icon on the screen, smaller further away and hidden behind the view or far off.
#include <gtest/gtest.h>

#include <string>

#include "driving_fixture.h"
#include "game/driving/event_icon_keeper.h"
#include "game/driving/world_icon_labels.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace cw::content {
namespace {

class WorldLabels : public cw::testing::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    UseLightFreeroam();
  }
  game::WorldIconLabels& Labels() {
    game::WorldIconLabels* l = game::WorldIconLabels::_instance.Get();
    EXPECT_NE(l, nullptr);
    return *l;
  }
};

TEST_F(WorldLabels, EverySpeedCameraGetsACardWithItsNameSpeedAndCash) {
  Open(kLightFreeroam);
  auto keepers = engine->activeScene()->FindObjectsOfType<game::EventIconKeeper>();
  ASSERT_FALSE(keepers.empty());
  EXPECT_EQ(Labels().cards.size(), keepers.size());
  for (game::EventIconKeeper* k : keepers) {
    ASSERT_TRUE(k->eventNameLabel && k->eventPurposeLabel && k->eventCashLabel);
    EXPECT_EQ(k->eventNameLabel->text, "SPEED CAMERA");
    EXPECT_NE(k->eventPurposeLabel->text.find(" KPH"), std::string::npos) << k->eventPurposeLabel->text;
    EXPECT_FALSE(k->eventCashLabel->text.empty());
  }
}

TEST_F(WorldLabels, ACardStandsOverItsPointShrinksWithDistanceAndHidesBehindOrFar) {
  Open(kLightFreeroam);
  Camera* camera = Camera::Main(*engine);
  ASSERT_NE(camera, nullptr);
  const Canvas* canvas = Labels().gameObject().GetComponentInParent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  const Vec3 eye = camera->transform().position(), ahead = camera->transform().forward();
  struct Case {
    float metres;  // along the view; negative: behind
    bool shown;
    float scale;
  };
  const game::WorldIconLabels& l = Labels();
  for (const Case& c : {Case{20, true, 1}, Case{45, true, 30.0f / 45}, Case{110, true, 0.5f}, Case{130, false, 0},
                        Case{-20, false, 0}}) {
    Vec2 at;
    float scale = 0;
    EXPECT_EQ(l.Place(*camera, *canvas, eye + ahead * c.metres, at, scale), c.shown) << c.metres;
    if (!c.shown) continue;
    EXPECT_NEAR(at.x, 0, 0.5f) << c.metres;  // straight ahead: the screen's centre
    EXPECT_NEAR(at.y, 0, 0.5f) << c.metres;
    EXPECT_NEAR(scale, c.scale, 1e-4f) << c.metres;
  }
}

}  // namespace
}  // namespace cw::content
