#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/label.h"

namespace cw::content {

// Switches the camera test scene between its cameras: one mode at a time has its objects shown
// (its camera, the widget it is worked with, its HUD), all the others' are hidden. Keys 1-9 and
// 0 pick a mode, Tab steps to the next; the buttons along the top do the same with the mouse.
class CameraTestSwitcher : public Behaviour<CameraTestSwitcher> {
 public:
  static constexpr std::string_view kTypeName = "CameraTestSwitcher";

  struct Mode {
    std::string name;
    std::string help;
    std::vector<Ref<GameObject>> objects;
  };
  std::vector<Mode> modes;
  Ref<Label> title;

  int current() const { return current_; }
  void Select(int index);
  // The garage views: on to the next view point.
  void NextView();
  // The garage orbit: freeze it as a garage screen would.
  void FreezeOrbit();

  void Start() override { Select(0); }
  void Update() override;

  static void BindOperations(OperationBinder<CameraTestSwitcher>& b) {
    b.Add("Select", &CameraTestSwitcher::Select);
    b.Add("NextView", &CameraTestSwitcher::NextView);
    b.Add("FreezeOrbit", &CameraTestSwitcher::FreezeOrbit);
  }

 private:
  int current_ = -1;
  int view_ = 3;
};

}  // namespace cw::content
