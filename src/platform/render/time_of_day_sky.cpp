/*
 * Turns the hour of the day into a sun position and, from the sun's elevation, into light, ambient
 * and sky colours. Update moves the hour on and calls Apply, which writes the light and ambient
 * values to the sun light and the render environment. The colour methods store nothing and work
 * from the current hour at each call.
 */
#include "platform/render/time_of_day_sky.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"

namespace cw {

namespace {

float SmoothStep(float a, float b, float x) {
  // Also works with a > b: from 0 to -12, x = -6 gives t = 0.5.
  float t = Clamp01((x - a) / (b - a));
  return t * t * (3 - 2 * t);
}

constexpr Color kNoonSun{1.0f, 0.96f, 0.88f, 1};
constexpr Color kLowSun{1.0f, 0.55f, 0.3f, 1};
constexpr Color kDayAmbient{0.42f, 0.45f, 0.52f, 1};
constexpr Color kDuskAmbient{0.36f, 0.27f, 0.26f, 1};
constexpr Color kNightAmbient{0.05f, 0.06f, 0.11f, 1};
constexpr Color kDaySky{0.35f, 0.58f, 0.92f, 1};
constexpr Color kDuskSky{0.85f, 0.45f, 0.3f, 1};
constexpr Color kNightSky{0.02f, 0.03f, 0.08f, 1};

}  // namespace

void TimeOfDaySky::SetHour(float h) { hour = Repeat(h, 24); }

Vec3 TimeOfDaySky::SunPosition() const {
  // Angle along the sun's arc: 0 at 6:00 (east, +x), 180 at 18:00 (west).
  float arc = (Repeat(hour, 24) - 6) / 12 * kPi;
  float t = tilt * kDeg2Rad;
  // At hour 12 with tilt 30 this is about (0, 0.87, -0.5), 60 degrees up; the length is 1 whatever
  // the hour and tilt.
  Vec3 p{std::cos(arc), std::sin(arc) * std::cos(t), -std::sin(arc) * std::sin(t)};
  return Quat::Euler(0, rotation, 0) * p;
}

float TimeOfDaySky::SunElevation() const { return std::asin(Clamp(SunPosition().y, -1.0f, 1.0f)) * kRad2Deg; }

Color TimeOfDaySky::SunColor() const {
  float e = SunElevation();
  return Lerp(kLowSun, kNoonSun, SmoothStep(0, 25, e));
}

float TimeOfDaySky::SunLightIntensity() const { return sunIntensity * SmoothStep(-4, 20, SunElevation()); }

Color TimeOfDaySky::AmbientColor() const {
  float e = SunElevation();
  // Both branches start from the dusk colour at elevation 0, so the ambient light does not jump at
  // the horizon.
  return e < 0 ? Lerp(kDuskAmbient, kNightAmbient, SmoothStep(0, -12, e))
               : Lerp(kDuskAmbient, kDayAmbient, SmoothStep(0, 20, e));
}

Color TimeOfDaySky::SkyColor() const {
  float e = SunElevation();
  return e < 0 ? Lerp(kDuskSky, kNightSky, SmoothStep(0, -12, e)) : Lerp(kDuskSky, kDaySky, SmoothStep(0, 20, e));
}

void TimeOfDaySky::Update() {
  // With a 24-minute day, one second of game time adds 24 / 1440 h, one minute on the clock.
  if (dayLengthMinutes > 0) SetHour(hour + TimeOf(*this).deltaTime * 24 / (dayLengthMinutes * 60));
  Apply();
}

void TimeOfDaySky::Apply() {
  if (Light* light = sun.Get()) {
    light->type = LightType::Directional;
    light->color = SunColor();
    light->intensity = SunLightIntensity();
    light->transform().SetRotation(Quat::LookRotation(SunDirection()));
  }
  if (InScene())
    if (auto* r = RenderSystem::Find(engine())) {
      r->environment.ambientLight = AmbientColor();
      if (sun) r->environment.sun = sun;
    }
}

}  // namespace cw
