// The hour places the sun; the sun's height gives the light's colour and the ambient light.
#include "platform/render/time_of_day_sky.h"

#include <cmath>

#include "engine_fixture.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"

namespace cw {
namespace {

// Checks how an hour becomes a sun position, a light and an ambient colour. Two tests use a bare
// sky, since those values follow from its own fields. The fixture test adds a render system and a
// light, then runs frames, because the sky passes its results on to them only as the engine
// updates.
class SkyTest : public testing::EngineFixture {};

TEST(TimeOfDaySkyTest, SunRisesEastPeaksAtNoonSetsWestAndHidesAtNight) {
  TimeOfDaySky sky;
  sky.SetHour(6);
  EXPECT_NEAR(sky.SunElevation(), 0, 0.01f);
  EXPECT_GT(sky.SunPosition().x, 0.99f);
  sky.SetHour(12);
  // The tilt lowers the noon sun from straight overhead by exactly that many degrees.
  EXPECT_NEAR(sky.SunElevation(), 90 - sky.tilt, 0.01f);
  sky.SetHour(18);
  EXPECT_LT(sky.SunPosition().x, -0.99f);
  sky.SetHour(24 + 1);  // wraps
  EXPECT_NEAR(sky.hour, 1, 1e-5f);
  EXPECT_LT(sky.SunElevation(), -30);
  EXPECT_EQ(sky.SunLightIntensity(), 0);
}

TEST(TimeOfDaySkyTest, LowSunIsWarmerAndDimmerAndRotationTurnsThePath) {
  TimeOfDaySky sky;
  sky.SetHour(12);
  Color noon = sky.SunColor();
  float noonLight = sky.SunLightIntensity();
  Color noonAmbient = sky.AmbientColor();
  sky.SetHour(7);
  EXPECT_LT(sky.SunColor().b, noon.b);
  EXPECT_LT(sky.SunLightIntensity(), noonLight);
  sky.SetHour(0);
  EXPECT_LT(sky.AmbientColor().r, noonAmbient.r);

  sky.SetHour(6);
  // Set after the hour, yet the position read next must already reflect it.
  sky.rotation = 90;
  Vec3 p = sky.SunPosition();
  EXPECT_NEAR(p.z, -1, 1e-4f);  // a quarter turn takes the sunrise from +x to -z
}

TEST_F(SkyTest, DrivesTheSunLightAndAmbientAndRunsTheClockWhenAsked) {
  auto* render = engine->AddSystem(std::make_unique<RenderSystem>());
  Light* sun = nullptr;
  TimeOfDaySky* sky = nullptr;
  LoadScene([&](Scene& s) {
    sun = s.CreateObject("Directional Light")->AddComponent<Light>();
    sky = s.CreateObject("Sky")->AddComponent<TimeOfDaySky>();
    sky->sun = sun;
    sky->SetHour(12);
  });
  Frames(1);
  EXPECT_EQ(sun->type, LightType::Directional);
  Vec3 forward = sun->transform().forward();
  EXPECT_NEAR(Dot(forward, sky->SunDirection()), 1, 1e-4f);
  EXPECT_EQ(render->environment.ambientLight, sky->AmbientColor());
  EXPECT_EQ(render->environment.sun.Get(), sun);

  sky->dayLengthMinutes = 1;  // 24 h a minute
  Seconds(5);
  // A day of one minute runs 24 h in 60 s, or 0.4 h a second; 5 seconds add 2 h to noon.
  EXPECT_NEAR(sky->hour, 14, 0.05f);
}

}  // namespace
}  // namespace cw
