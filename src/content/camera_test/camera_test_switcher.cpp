/*
 * Keeps one mode's objects active and hides those of the others. Key presses, polled once per
 * frame, and the HUD buttons end in the same three methods, so both ways behave alike. The mode
 * list has to be filled before Start, which selects the first entry.
 */
#include "content/camera_test/camera_test_switcher.h"

#include <fmt/format.h>

#include "game/cameras/camera_rotate_around_object.h"
#include "game/cameras/camera_view_gamep_lay.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"

namespace cw::content {

// An index outside the list changes nothing. Choosing the current mode again is allowed and simply
// shows its objects once more.
void CameraTestSwitcher::Select(int index) {
  if (index < 0 || index >= static_cast<int>(modes.size())) return;
  current_ = index;
  // Hide first, then show: modes share objects (the aerial view is behind the map and mirror).
  for (int i = 0; i < static_cast<int>(modes.size()); ++i)
    if (i != index)
      for (auto& o : modes[i].objects)
        if (o) o->SetActive(false);
  for (auto& o : modes[index].objects)
    if (o) o->SetActive(true);
  const Mode& m = modes[index];
  if (title) title->text = fmt::format("{}  {}   —   {}", (index + 1) % 10, m.name, m.help);
  LogInfo("camera test: {}", m.name);
}

// Does nothing without a view camera instance. `view_` starts at 3, so with four targets the first
// call gives (3 + 1) % 4 = 0; the target list must not be empty.
void CameraTestSwitcher::NextView() {
  if (auto* view = game::CameraViewGamepLay::_instance.Get()) {
    view_ = (view_ + 1) % static_cast<int>(view->Target.size());
    view->MoveToTarget(view_);
  }
}

void CameraTestSwitcher::FreezeOrbit() {
  if (auto* pivot = engine().FindObjectOfType<game::CameraRotateAroundObject>()) pivot->reset = true;
}

void CameraTestSwitcher::Update() {
  const InputSystem* input = engine().GetSystem<InputSystem>();
  if (!input || modes.empty()) return;
  static constexpr const char* kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
  // A digit's place in the table is the mode's index, so "0" picks the tenth. Keys beyond the last
  // mode are not looked at.
  for (int i = 0; i < 10 && i < static_cast<int>(modes.size()); ++i)
    if (input->GetKeyDown(kDigits[i])) Select(i);
  // Wraps from the last mode to the first: with ten modes, (9 + 1) % 10 = 0.
  if (input->GetKeyDown("tab")) Select((current_ + 1) % static_cast<int>(modes.size()));
  if (input->GetKeyDown("v")) NextView();
  if (input->GetKeyDown("r")) FreezeOrbit();
}

}  // namespace cw::content
