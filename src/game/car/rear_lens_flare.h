#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A rear-light flare held at the brightness it starts with.
class RearLensFlare : public Behaviour<RearLensFlare> {
 public:
  static constexpr std::string_view kTypeName = "RearLensFlare";

  // The lens pivot behind the current car, set when a car is built.
  static inline Ref<Transform> pivot;

  void Start() override;
  void Update() override;

 private:
  float baseBrightness_ = 1;
};

}  // namespace cw::game
