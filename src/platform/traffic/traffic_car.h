#pragma once
#include <string_view>

#include "platform/core/component.h"

namespace cw {

class TrafficSystem;

// Marks a pooled traffic car and passes its hits to the system that drives it. The car's state
// lives in the system, so stepping the whole pool is one loop over plain data.
class TrafficCar : public Behaviour<TrafficCar> {
 public:
  static constexpr std::string_view kTypeName = "TrafficCar";

  TrafficCar() = default;
  TrafficCar(const TrafficCar&) : Behaviour() {}  // a copy belongs to no system

  void OnCollisionEnter(const Collision& collision) override;

 private:
  friend class TrafficSystem;
  TrafficSystem* system_ = nullptr;
  int index_ = -1;
};

}  // namespace cw
