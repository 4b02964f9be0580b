#pragma once
#include <string_view>

namespace cw {
class GameObject;
class Scene;
}  // namespace cw

namespace cw::game {
class GamePlayManager;
class MenuController;
}  // namespace cw::game

namespace cw::content {

// Named places on the driving HUD where the later parts of the driving scene put their widgets.
// Every slot is an empty full-screen node (a child of "GamePlayUI", so it hides with the HUD
// while a panel is open), found in the scene by the name in brackets.
struct DrivingHud {
  GameObject* root = nullptr;           // "GamePlayUI": everything shown while driving
  GameObject* overlay = nullptr;        // "OverlaySlot": full-screen tints under everything (zero gravity)
  GameObject* worldLabels = nullptr;    // "WorldLabelSlot": labels drawn over the world's icons
  GameObject* controls = nullptr;       // "ControlsSlot": touch controls (pedals, nitro, handbrake)
  GameObject* arrows = nullptr;         // "ArrowControls": the arrow steering group
  GameObject* steeringWheel = nullptr;  // "SteeringWheelControls": the wheel steering group
  GameObject* tilt = nullptr;           // "TiltControls": the tilt steering group
  GameObject* assists = nullptr;        // "AssistsSlot": right-hand column of assist, gear and view buttons
  GameObject* score = nullptr;          // "ScoreSlot": drift/jump score popups, top centre
  GameObject* challenge = nullptr;      // "ChallengeSlot": challenge offer, dashboards, results
  GameObject* eventTriggers = nullptr;  // "EventTriggerParent": the challenge-trigger group (hidden on pause)
  GameObject* onFoot = nullptr;         // "OnFootSlot": leave-car and enter-car buttons
  GameObject* topBar = nullptr;         // "TopBar": cash and diamond pills
  GameObject* modal = nullptr;          // "ModalSlot" on the HUD canvas above the HUD: market, bets, results
};

struct DrivingRig {
  game::GamePlayManager* gamePlay = nullptr;
  game::MenuController* menu = nullptr;
  DrivingHud hud;
};

// Adds the driving scene's rig to a world: GamePlayManager, MenuController, FirstRunCarSetup, the
// HUD canvas with the pause menu, popups and faders, and the music and sounds. It takes the world's
// named objects: "CarStart" (where the car is built), "EventsParent", "Traffic" (optional), "Sun"
// (a Light, optionally with a LensFlare), and for the stunt map "Levels" and "StartPoints" (their
// children in order, one per stunt level). The stunt levels' `rewards` are the world's to set on
// the returned GamePlayManager.
DrivingRig AddDrivingRig(Scene& scene);

}  // namespace cw::content
