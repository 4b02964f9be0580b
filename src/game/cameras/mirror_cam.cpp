/*
 * Copies the mirror target's pose each frame and recolours the mirror material on enable and
 * disable; the extra render on disable needs a camera that is still active.
 */
#include "game/cameras/mirror_cam.h"

#include "platform/render/camera.h"

namespace cw::game {

void MirrorCam::OnEnable() {
  if (RearViewMaterial) RearViewMaterial->SetColor(Material::kMainColor, RearViewOnColor);
}

void MirrorCam::OnDisable() {
  if (RearViewMaterial) RearViewMaterial->SetColor(Material::kMainColor, RearViewOffColor);
  if (auto* camera = gameObject().GetComponent<Camera>(); camera && camera->IsActiveAndEnabled()) camera->Render();
}

void MirrorCam::Update() {
  if (mirrorTarget) transform().SetPositionAndRotation(mirrorTarget->position(), mirrorTarget->rotation());
}

}  // namespace cw::game
