#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace cw {
class Button;
class Canvas;
class Label;
}  // namespace cw

namespace cw::game {

// The model viewer: the objects tagged "ObjectOfInterest" in order of x, one at a time, turning
// in front of the main camera, with "Next"/"Previous" buttons and the shown model's counts. The
// overlay is made at run time ("ViewerOverlay"); with no tagged objects it shows nothing and its
// buttons do nothing.
class Viewer : public Behaviour<Viewer> {
 public:
  static constexpr std::string_view kTypeName = "Viewer";
  static constexpr std::string_view kTag = "ObjectOfInterest";

  float cameraDistance = 15;
  float turnAnglePerSecond = 90;
  Vec3 cameraOffset{0, 1, 0};

  // Read-outs of the shown object (published for scripts).
  int current = -1;  // index into the sorted objects; -1 with none
  float size = 0;
  int lodCount = 0;
  int meshCount = 0;
  int totalTris = 0;

  void Start() override;
  void Update() override;

  void Next();
  void Previous();
  int objectCount() const { return static_cast<int>(objects_.size()); }
  GameObject* shown() const;

  static void BindOperations(OperationBinder<Viewer>& b) {
    b.Add("Next", &Viewer::Next);
    b.Add("Previous", &Viewer::Previous);
  }
  static void PublishState(Engine& engine);

 private:
  void Show(int index);
  void BuildOverlay();
  void LayOutButtons();

  std::vector<Ref<GameObject>> objects_;
  Quat savedRotation_;
  Ref<Canvas> canvas_;
  Ref<Button> next_, previous_;
  Ref<Label> title_, lods_, meshes_, tris_;
  Vec2 laidOutFor_;
};

}  // namespace cw::game
