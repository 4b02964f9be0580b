#pragma once
#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace cw::content {

// Static track pieces: each is one triangle mesh, drawn and collided with alike.

// Flat square ground of `size` metres in `cells` × `cells` quads, top at y = 0.
std::shared_ptr<Mesh> BuildGroundMesh(float size, int cells);
// A half-circle turn of road from the inner `radius` outwards by `width`, banked up towards the
// outside by up to `bankDegrees` at the apex and flat at both ends so cars drive on and off it.
// The turn starts at the origin heading +z and bends to the right.
std::shared_ptr<Mesh> BuildBankedTurnMesh(float radius, float width, float bankDegrees, int segments);

// A static object with the mesh drawn in `material` and a MeshCollider on the same triangles.
GameObject* AddTrackPiece(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material, Vec3 position, Quat rotation = Quat::Identity());

}  // namespace cw::content
