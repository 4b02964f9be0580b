#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Puts every object below its own on one layer (the car's parts go on the layer the car's
// projectors leave alone). Runs when created unless told to wait for its first frame (`useStart`)
// or to be called (`callManually`).
class LayerEditor : public Behaviour<LayerEditor> {
 public:
  static constexpr std::string_view kTypeName = "LayerEditor";

  bool callManually = false;
  bool useStart = false;
  int layerNo = 0;

  // Every descendant, not the object itself, takes `layerNo`.
  void EditLayers();

  static void BindOperations(OperationBinder<LayerEditor>& b) { b.Add("EditLayers", &LayerEditor::EditLayers); }
  void Awake() override;
  void Start() override;
};

}  // namespace cw::game
