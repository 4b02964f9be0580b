#pragma once
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace cw {

class Mesh;
class MeshFilter;

// Body damage from impacts: a damage figure and dents pressed into the body's meshes around the
// point of impact. A dented mesh is a private copy of the shared one, so the model's other cars
// stay whole; repairing puts the shared meshes back.
class BodyDamage {
 public:
  // Impacts below this speed (m/s, along the contact normal) leave no mark.
  static constexpr float kThreshold = 4;

  float damage() const { return damage_; }  // 0…1
  int crashCount() const { return crashCount_; }
  float lastImpactSpeed() const { return lastImpactSpeed_; }
  bool dented() const { return !dents_.empty(); }

  // Records an impact; dents the meshes under `body` (if any) at `point`, pushed along `direction`
  // (world, into the car). Returns whether it counted as a crash.
  bool Impact(float speed, Vec3 point, Vec3 direction, GameObject* body);
  void Repair();

 private:
  struct Dent {
    Ref<MeshFilter> filter;
    std::shared_ptr<Mesh> original;
  };
  void DentMesh(MeshFilter& filter, Vec3 point, Vec3 direction, float depth);

  float damage_ = 0;
  int crashCount_ = 0;
  float lastImpactSpeed_ = 0;
  std::vector<Dent> dents_;
};

}  // namespace cw
