/*
 * Copies the target's position and rotation to the follower each frame, and swaps the map
 * material's main colour as the component goes on and off.
 */
#include "game/cameras/gps_cam.h"

namespace cw::game {

void GpsCam::OnEnable() {
  if (MiniMapMaterial) MiniMapMaterial->SetColor(Material::kMainColor, MiniMapOnColor);
}

void GpsCam::OnDisable() {
  if (MiniMapMaterial) MiniMapMaterial->SetColor(Material::kMainColor, MiniMapOffColor);
}

void GpsCam::Update() {
  if (!mapTarget) return;
  Transform& follower = cameraTransform ? *cameraTransform : transform();
  follower.SetPositionAndRotation(mapTarget->position(), mapTarget->rotation());
}

}  // namespace cw::game
