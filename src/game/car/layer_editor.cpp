/*
 * With its flags left unchanged, EditLayers runs itself at most once, in Awake or in Start, and
 * not under callManually.
 */
#include "game/car/layer_editor.h"

#include "platform/render/layer_mask.h"

namespace cw::game {

void LayerEditor::Awake() {
  if (!callManually && !useStart) EditLayers();
}

void LayerEditor::Start() {
  if (useStart && !callManually) EditLayers();
}

void LayerEditor::EditLayers() {
  for (auto& child : gameObject().children()) SetLayerRecursively(*child, layerNo);
}

}  // namespace cw::game
