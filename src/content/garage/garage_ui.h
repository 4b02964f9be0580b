#pragma once

namespace cw {
class GameObject;
class Scene;
}  // namespace cw

namespace cw::game {
class MainGarageManager;
}

namespace cw::content {

// The garage's interface, wired into the controller. Every builder hangs its widgets on the
// canvas and binds their buttons to operations on `target`, the controller's object.
struct GarageUi {
  GameObject& canvas;
  game::MainGarageManager& garage;
  GameObject& target;
};

void BuildGarageUi(Scene& scene, game::MainGarageManager& garage, GameObject& target);

// The parts, in drawing order (later is on top).
void BuildOrbitAreas(GarageUi& ui);
void BuildTopBar(GarageUi& ui);
void BuildCarCard(GarageUi& ui);
void BuildMainButtons(GarageUi& ui);
void BuildCarList(GarageUi& ui);
void BuildUpgradePanel(GarageUi& ui);
void BuildDrivePanel(GarageUi& ui);
void BuildScreenPlaceholders(GarageUi& ui);
void BuildMapsScreen(GarageUi& ui);
// The customisation screen ("Visual"): its step rows, the colour panel, the finishes, the vinyl
// families and the entry selector, the apply area (garage_ui_customize.cpp).
void BuildCustomizationScreen(GarageUi& ui);
// Its rim and stance steps: the rim list, the tyre size bar and the stance sliders, on the
// customisation screen (garage_rims_screen.cpp; called by BuildCustomizationScreen).
void BuildRimsAndStanceScreen(GarageUi& ui);
void BuildSettingsPanel(GarageUi& ui);
void BuildDialogs(GarageUi& ui);
void BuildPrompts(GarageUi& ui);
void BuildFaders(GarageUi& ui);

}  // namespace cw::content
