/*
 * Turns an impact speed into a damage figure and dents. Impact adds up the damage and hands each
 * mesh under the body to DentMesh, which swaps in a private copy on the first dent and bends that
 * copy from then on. dents_ remembers the shared originals, and Repair needs them to undo the
 * swap.
 */
#include "platform/vehicle/body_damage.h"

#include <algorithm>

#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"

namespace cw {

namespace {
constexpr float kDamagePerSpeed = 1.0f / 40.0f;  // damage per m/s beyond the threshold
constexpr float kDentRadius = 0.6f;              // m around the impact
constexpr float kDentPerSpeed = 0.008f;          // m of dent per m/s beyond the threshold
constexpr float kMaxDent = 0.12f;                // m
}  // namespace

bool BodyDamage::Impact(float speed, Vec3 point, Vec3 direction, GameObject* body) {
  if (speed < kThreshold) return false;
  float excess = speed - kThreshold;
  // At 14 m/s the excess is 10, which adds 0.25 damage and gives a 0.08 m dent; the depth reaches
  // its cap at 19 m/s.
  damage_ = std::min(1.0f, damage_ + excess * kDamagePerSpeed);
  ++crashCount_;
  lastImpactSpeed_ = speed;
  // A direction near zero cannot be normalized; such an impact still counts as a crash but leaves
  // no dent.
  if (body && direction.SqrLength() > 1e-6f) {
    float depth = std::min(kMaxDent, excess * kDentPerSpeed);
    for (MeshFilter* filter : body->GetComponentsInChildren<MeshFilter>())
      if (filter->sharedMesh) DentMesh(*filter, point, direction.Normalized(), depth);
  }
  return true;
}

void BodyDamage::DentMesh(MeshFilter& filter, Vec3 point, Vec3 direction, float depth) {
  const Transform& t = filter.transform();
  Vec3 local = t.InverseTransformPoint(point);
  // Subtracting two transformed points turns the world push into the mesh's own space, including
  // its rotation and scale.
  Vec3 push = t.InverseTransformPoint(point + direction * depth) - local;
  const Mesh& mesh = *filter.sharedMesh;
  const std::vector<Vec3>& vertices = mesh.vertices();
  // Checked first so that a mesh out of reach keeps sharing its data instead of being copied for
  // nothing.
  bool reaches = std::any_of(vertices.begin(), vertices.end(),
                             [&](Vec3 v) { return (v - local).SqrLength() < kDentRadius * kDentRadius; });
  if (!reaches) return;

  auto known = std::find_if(dents_.begin(), dents_.end(), [&](const Dent& d) { return d.filter == &filter; });
  if (known == dents_.end()) {
    dents_.push_back({&filter, filter.sharedMesh});
    filter.sharedMesh = std::make_shared<Mesh>(mesh);
  }
  Mesh& own = *filter.sharedMesh;
  std::vector<Vec3> dented = own.vertices();
  for (Vec3& v : dented) {
    float d = (v - local).Length();
    if (d >= kDentRadius) continue;
    float falloff = 1.0f - d / kDentRadius;
    // The squared falloff gives a soft rim: halfway out, at 0.3, a vertex moves a quarter of the
    // push. Later impacts add to it, as the depth cap holds per impact.
    v += push * (falloff * falloff);
  }
  own.SetVertices(std::move(dented));
  own.RecalculateNormals();
  own.RecalculateBounds();
}

// The crash count and last impact speed are kept; filters that no longer exist are skipped.
void BodyDamage::Repair() {
  for (Dent& dent : dents_)
    if (MeshFilter* filter = dent.filter.Get()) filter->sharedMesh = dent.original;
  dents_.clear();
  damage_ = 0;
}

}  // namespace cw
