#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace cw {

class Light;

// A day-night cycle: the hour places the sun (rising in the east at 6, highest at 12, setting in
// the west at 18), and the sun's height gives the sun light's direction, colour and intensity and
// the ambient light. `rotation` turns the whole sun path about the vertical. With
// `dayLengthMinutes` > 0 the hour runs on by itself, in game time.
class TimeOfDaySky : public Behaviour<TimeOfDaySky> {
 public:
  static constexpr std::string_view kTypeName = "TimeOfDaySky";

  float hour = 12;             // 0..24
  float rotation = 0;          // degrees about +y
  float tilt = 30;             // degrees the noon sun stands off the zenith, towards -z
  float dayLengthMinutes = 0;  // real-time minutes per 24 h, 0 = the hour stays
  float sunIntensity = 1.1f;   // at noon
  Ref<Light> sun;              // driven each frame when set

  void SetHour(float h);
  // Unit vector from the ground towards the sun.
  Vec3 SunPosition() const;
  // The way the sunlight travels (the sun light's forward).
  Vec3 SunDirection() const { return -SunPosition(); }
  // Degrees above the horizon; negative at night.
  float SunElevation() const;
  Color SunColor() const;
  float SunLightIntensity() const;
  Color AmbientColor() const;
  Color SkyColor() const;

  void Start() override { Apply(); }
  void Update() override;
  // Writes the sun light and the render environment's ambient light.
  void Apply();
};

}  // namespace cw
