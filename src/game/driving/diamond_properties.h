#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A diamond pickup; its id keys its taken state.
class DiamondProperties : public Behaviour<DiamondProperties> {
 public:
  static constexpr std::string_view kTypeName = "DiamondProperties";

  std::string diamondID;

  // A taken diamond never comes back: it removes itself on its first frame (once its id is set) when its key holds 1.
  void Start() override;
};

}  // namespace cw::game
