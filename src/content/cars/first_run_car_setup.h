#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::content {

// For scenes a run may open without ever passing the garage (the driving test, photo scenes):
// a profile whose current car was never set up gets the new-car settings the garage writes on
// its first run, and the default view distance. Nothing already stored is touched. Put it
// before the component that builds the car.
class FirstRunCarSetup : public Behaviour<FirstRunCarSetup> {
 public:
  static constexpr std::string_view kTypeName = "FirstRunCarSetup";

  // Before any car builder, also one that declares an early order (the driving set-up builds the car before everything
  // else).
  int ExecutionOrder() const override { return -1000; }
  void Awake() override;
};

}  // namespace cw::content
