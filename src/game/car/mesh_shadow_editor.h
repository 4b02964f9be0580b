#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Sets shadow casting and receiving on every mesh renderer of its object and below. Runs when
// created unless told to wait for its first frame (`useStart`) or to be called (`callManually`).
class MeshShadowEditor : public Behaviour<MeshShadowEditor> {
 public:
  static constexpr std::string_view kTypeName = "MeshShadowEditor";

  bool editCastingShadows = false;
  bool castShadows = false;
  bool editReceivingShadows = false;
  bool receiveShadows = false;
  bool callManually = false;
  bool useStart = false;

  void EditRenderers();

  static void BindOperations(OperationBinder<MeshShadowEditor>& b) {
    b.Add("EditRenderers", &MeshShadowEditor::EditRenderers);
  }
  void Awake() override;
  void Start() override;
};

}  // namespace cw::game
