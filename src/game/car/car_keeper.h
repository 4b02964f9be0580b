#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace cw::game {

// Named parts of a car model that the assembly and the driving views reach for.
class CarKeeper : public Behaviour<CarKeeper> {
 public:
  static constexpr std::string_view kTypeName = "CarKeeper";

  Ref<Transform> hoodCameraTransform;    // held by a configurable joint
  Ref<Transform> insideCameraTransform;  // held by a configurable joint
  Ref<GameObject> wheelTransforms;       // visible wheels, hidden in the hood view
  Ref<GameObject> shadowProjector;
  Ref<GameObject> ledProjector;  // copy of the shadow projector when LEDs are fitted
  bool updateEnginePitch = false;
  std::vector<float> enginePitch;  // maximum engine-sound pitch by engine upgrade level
  Ref<Transform> headLensPivot;
  Ref<Transform> rearLensPivot;

  // The pitch for an engine level. A level past the table keeps the last entry, so a car whose
  // table is shorter than the garage's levels still sounds right; nullopt without a table.
  std::optional<float> EnginePitchFor(int engineLevel) const {
    if (!updateEnginePitch || enginePitch.empty()) return std::nullopt;
    if (engineLevel < 0) engineLevel = 0;
    size_t index = static_cast<size_t>(engineLevel);
    return enginePitch[index < enginePitch.size() ? index : enginePitch.size() - 1];
  }
};

}  // namespace cw::game
