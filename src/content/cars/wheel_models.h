#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace cw::content {

// Wheels are modelled for the left side at the standard size (tyre 0.34 m outside, 0.225 m
// wide): the axle along x, the outer face towards −x. The car's wheel anchor scales them to its
// own size; the right side turns them 180° about y.
inline constexpr float kRimBaseRadius = 0.21f;  // m, rim at scale 1 (tyre size "040")

enum TyreSubMesh : int { kTyreTread, kTyreSide, kTyreSubMeshCount };
enum RimSubMesh : int { kRimMetal, kRimDisc, kRimDiscHat, kRimSubMeshCount };

// The tyre of a size ID: the same outside for every size, its bore following the rim scale.
std::shared_ptr<Mesh> BuildTyreMesh(std::string_view tireSizeId, float rimScale);

// One of the rim designs ("R01"…), at rim scale 1, with its brake disc.
std::shared_ptr<Mesh> BuildRimMesh(std::string_view partNo);

// A brake caliper at the back of the disc, for the left side, at a car's wheel scale.
std::shared_ptr<Mesh> BuildCaliperMesh(Vec3 wheelScale);

}  // namespace cw::content
