#pragma once
// The driving scene's interface builders, shared by the files of src/content/driving.
#include "content/driving/driving_rig.h"

namespace cw::game {
class MenuController;
}

namespace cw::content {

struct DrivingUi {
  GameObject& canvas;          // the HUD canvas
  game::MenuController& menu;  // whose fields the widgets fill
  GameObject& target;          // the controller's object: buttons call its operations
};

// The driving HUD: speed dial with gear and rev needle, nitro gauge, top bar, the HUD buttons and
// the named slots of DrivingHud.
DrivingHud BuildDrivingHud(DrivingUi& ui);
// The touch controls in "ControlsSlot": steering groups, pedals, handbrake, nitro, and the
// keys-and-pads mapping that presses them.
void BuildDrivingControls(DrivingUi& ui, DrivingHud& hud);
// The view and assist buttons in "AssistsSlot" and the cinematic fade.
void BuildAssistButtons(DrivingUi& ui, DrivingHud& hud);
// The steering-scheme and shifting choices of the pause menu, from `y` down (about 120 units).
void BuildControlChoices(DrivingUi& ui, GameObject& tab, float y);
// The cash and diamond pills, over the pause menu.
GameObject* BuildTopBar(DrivingUi& ui);
// The pause menu with its General and Settings tabs.
void BuildPauseMenu(DrivingUi& ui);
// The message popup, the advertisement countdown panel and the faders.
void BuildDrivingPopups(DrivingUi& ui);
// The scoring widgets: score and best-score popups, nitro and cash labels, double drift, effects.
void BuildScoreWidgets(DrivingUi& ui, DrivingHud& hud);
// The pickups' and zones' panels: diamond, map, locked map, zero gravity, shop entrance, warnings.
void BuildWorldPanels(DrivingUi& ui, DrivingHud& hud);
// The cards over the world's icons in "WorldLabelSlot" (speed cameras: name, speed, cash).
void BuildWorldIconLabels(DrivingUi& ui, DrivingHud& hud);
// The challenge and speed-camera panels: offer, bet, dashboards, countdown, results, capture.
void BuildChallengePanels(DrivingUi& ui, DrivingHud& hud);
// The frozen frame: a stretched picture on its own canvas below the HUD.
void BuildFrozenFrame(Scene& scene, game::MenuController& menu);

}  // namespace cw::content
