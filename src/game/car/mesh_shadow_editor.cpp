#include "game/car/mesh_shadow_editor.h"

#include "platform/render/mesh_renderer.h"

namespace cw::game {

void MeshShadowEditor::Awake() {
  if (!callManually && !useStart) EditRenderers();
}

void MeshShadowEditor::Start() {
  if (useStart && !callManually) EditRenderers();
}

void MeshShadowEditor::EditRenderers() {
  // Hidden parts too: they keep the setting for when they are shown.
  for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
    if (editCastingShadows) r->castShadows = castShadows;
    if (editReceivingShadows) r->receiveShadows = receiveShadows;
  }
}

}  // namespace cw::game
