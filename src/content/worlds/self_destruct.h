#pragma once
#include <string_view>

#include "platform/core/component.h"

namespace cw::content {

// Removes its object `seconds` of game time after its first frame: debris and one-shot effects.
class SelfDestruct : public Behaviour<SelfDestruct> {
 public:
  static constexpr std::string_view kTypeName = "SelfDestruct";
  float seconds = 3;

  void Start() override;
};

}  // namespace cw::content
