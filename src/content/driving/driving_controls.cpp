// The touch controls on the driving HUD: the steering groups (arrows, wheel, tilt) bottom left,
// the pedals, handbrake and nitro bottom right, and the keys-and-pads mapping that presses them.
#include <string>

#include "content/driving/driving_controls_art.h"
#include "content/driving/driving_ui.h"
#include "content/ui/ui_kit.h"
#include "game/controls/accelerometer_input_setter.h"
#include "game/controls/arrows_control_button.h"
#include "game/controls/brake_button.h"
#include "game/controls/gas_button.h"
#include "game/controls/hand_brake_button.h"
#include "game/controls/nos_button.h"
#include "game/controls/steering_wheel.h"
#include "game/driving/device_controls.h"
#include "game/driving/menu_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace cw::content {

using namespace ui;

namespace {

constexpr float kArrowSize = 200;
constexpr float kWheelSize = 380;
constexpr Color kControlFace{0.07f, 0.08f, 0.1f, 0.62f};
constexpr Color kControlArt{0.96f, 0.97f, 1.0f, 0.92f};

// Adds a picture that ignores touches, so a press on it reaches the face or pedal area that
// carries the control's component.
Image* Art(GameObject& parent, std::string name, std::shared_ptr<Texture> sprite, Vec2 position, Vec2 size, Color color,
           Anchor anchor = kCentre) {
  GameObject* o = Node(parent, std::move(name), position, size, anchor);
  auto* image = o->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  image->raycastTarget = false;
  return image;
}

// A round touch face that takes the presses (the control's component goes on it).
GameObject* Face(GameObject& parent, std::string name, Vec2 position, float size, Anchor anchor) {
  GameObject* o = Node(parent, std::move(name), position, {size, size}, anchor);
  auto* image = o->AddComponent<Image>();
  image->sprite = Disc(ResourcesOf(parent));
  image->color = kControlFace;
  return o;
}

// Builds the two arrow faces side by side. The left one spans x 40 to 240 and the right one starts
// at 40 + 200 + 30 = 270, which leaves a gap of 30.
void BuildArrows(game::MenuController& m, GameObject& group) {
  auto arrow = [&](const char* name, bool right, float x) {
    GameObject* face = Face(group, name, {x, 40}, kArrowSize, kBottomLeft);
    auto* button = face->AddComponent<game::ArrowsControlButton>();
    button->right = right;
    button->left = !right;
    button->face = face->GetComponent<Image>();
    button->idleColor = kControlFace;
    button->heldColor = {1.0f, 0.6f, 0.08f, 0.8f};
    Image* art = Art(*face, "Arrow", ArrowSprite(ResourcesOf(group)), {0, 0}, {120, 120}, kControlArt);
    // The sprite points right, so the left arrow is the same texture turned half round. Only the
    // picture turns, not the face that takes the press.
    if (!right) art->gameObject().transform().SetLocalEulerAngles({0, 0, 180});
    return button;
  };
  // Right goes in slot 0 and left in slot 1, the reverse of the build order. BuildDrivingControls
  // hands these slots on to DeviceControls, so a swap here would reach both users.
  m.arrowButtons[1] = arrow("LeftArrow", false, 40);
  m.arrowButtons[0] = arrow("RightArrow", true, 40 + kArrowSize + 30);
}

// The wheel hangs from the group's bottom-left corner, but its position gives its centre: 40 + 190
// = 230 across and 30 + 190 = 220 up, which leaves margins of 40 and 30.
void BuildWheel(game::MenuController& m, GameObject& group) {
  // Pivoted at its centre, so it turns about it.
  GameObject* wheel = Node(group, "SteeringWheel", {40 + kWheelSize * 0.5f, 30 + kWheelSize * 0.5f},
                           {kWheelSize, kWheelSize}, {{0, 0}, {0.5f, 0.5f}});
  auto* image = wheel->AddComponent<Image>();
  image->sprite = SteeringWheelSprite(ResourcesOf(group));
  image->color = kControlArt;
  auto* control = wheel->AddComponent<game::SteeringWheel>();
  control->wheelRect = &wheel->transform();
  m.steeringWheel = control;
}

void BuildTilt(GameObject& group) {
  GameObject* panel = &Panel(group, {.name = "TiltPanel",
                                     .position = {40, 40},
                                     .size = {340, 200},
                                     .color = kControlFace,
                                     .radius = 30,
                                     .anchor = kBottomLeft})
                           ->gameObject();
  auto* tilt = panel->AddComponent<game::AccelerometerInputSetter>();
  // A pivot of zero size carries the phone picture, so turning tiltIndicator turns the phone and
  // leaves the panel and caption level.
  GameObject* pivot = Node(*panel, "TiltIndicator", {0, 18}, {0, 0});
  tilt->tiltIndicator = &pivot->transform();
  Art(*pivot, "Phone", PhoneSprite(ResourcesOf(group)), {0, 0}, {200, 100}, kControlArt);
  Text(*panel, {.name = "TiltCaption",
                .text = "TILT TO STEER",
                .position = {0, 22},
                .size = {300, 30},
                .fontSize = 22,
                .color = palette::kTextDim,
                .bold = true,
                .anchor = kBottom});
}

// A pedal: its touch area with the plate on a pivot at its foot, so a press tips it forward.
template <typename Button>
Button* Pedal(GameObject& parent, const char* name, Vec2 position, Vec2 size, Color tint, Ref<Transform>& pivotOut) {
  GameObject* area = Node(parent, name, position, size, kBottomRight);
  auto* face = area->AddComponent<Image>();
  face->sprite = RoundedRect(ResourcesOf(parent), size, 26);
  face->color = {0, 0, 0, 0.001f};  // invisible, but the whole area takes touches
  // The pivot sits on the area's bottom edge and the plate's centre is half its height above, so
  // the plate's foot rests on the pivot: the 250-high gas plate is centred at 125.
  GameObject* pivot = Node(*area, "Pivot", {0, 0}, {0, 0}, kBottom);
  // The pivot goes out through a parameter because the gas and brake buttons keep it in
  // differently named fields, which the template can't fill itself.
  pivotOut = &pivot->transform();
  Art(*pivot, "Plate", PedalSprite(ResourcesOf(parent)), {0, size.y * 0.5f}, size, tint);
  return area->AddComponent<Button>();
}

void BuildPedals(game::MenuController& m, GameObject& controls) {
  GameObject* pedals = Node(controls, "Pedals", {-30, 30}, {620, 560}, kBottomRight);
  // The whole cluster is one scale pivot, so the pedals, lever and nitro keep their spacing in
  // proportion when it is scaled.
  m.guiScalePivots.push_back(&pedals->transform());
  GameObject& p = *pedals;

  Ref<Transform> gasPivot, brakePivot, leverPivot;
  // Offsets run leftwards from the right edge: gas covers 0 to 150, brake 175 to 345 and the lever
  // 375 to 505, inside the 620 width. The nitro face at height 280 clears the 250-high gas pedal
  // by 30.
  auto* gas = Pedal<game::GasButton>(p, "GasButton", {0, 0}, {150, 250}, {0.82f, 0.9f, 0.84f, 0.95f}, gasPivot);
  gas->gasSpritePivot = gasPivot;
  auto* brake =
      Pedal<game::BrakeButton>(p, "BrakeButton", {-175, 0}, {170, 200}, {0.95f, 0.8f, 0.78f, 0.95f}, brakePivot);
  brake->brakeSpritePivot = brakePivot;

  // The handbrake lever turns about its foot.
  GameObject* leverArea = Node(p, "HandBrakeButton", {-375, 0}, {130, 230}, kBottomRight);
  auto* leverFace = leverArea->AddComponent<Image>();
  leverFace->sprite = RoundedRect(ResourcesOf(p), {130, 230}, 30);
  leverFace->color = kControlFace;
  // The lever picture is 160 high and centred 80 above this pivot, so its foot lies on it, 30
  // above the bottom of the touch area.
  GameObject* leverPivotNode = Node(*leverArea, "Pivot", {0, 30}, {0, 0}, kBottom);
  Art(*leverPivotNode, "Lever", LeverSprite(ResourcesOf(p)), {0, 80}, {80, 160}, kControlArt);
  auto* handBrake = leverArea->AddComponent<game::HandBrakeButton>();
  handBrake->handBrakeSpritePivot = &leverPivotNode->transform();

  GameObject* nosFace = Face(p, "NOSButton", {-10, 280}, 130, kBottomRight);
  IconImage(*nosFace, "Icon", Icon::Nitro, {0, 0}, 76, palette::kCyan);
  auto* nitro = nosFace->AddComponent<game::NOSButton>();

  m.gasButton = gas;
  m.brakeButton = brake;
  m.handBrakeButton = handBrake;
  m.handBrakeSpritePivot = handBrake->handBrakeSpritePivot;
  m.nosButton = nitro;

  // The arrows and wheel of this component are still unset here; BuildDrivingControls fills them
  // in once this function returns.
  auto* devices = controls.AddComponent<game::DeviceControls>();
  devices->menu = &m;
  devices->gas = gas;
  devices->brake = brake;
  devices->handBrake = handBrake;
  devices->nitro = nitro;
}

}  // namespace

// The arrows, steeringWheel, tilt and controls slots must exist before the call. The three
// steering builders run before the scaling loop because it registers the groups' direct children:
// two arrows, the wheel and the tilt panel, four pivots in all.
void BuildDrivingControls(DrivingUi& ui, DrivingHud& hud) {
  game::MenuController& m = ui.menu;
  BuildArrows(m, *hud.arrows);
  BuildWheel(m, *hud.steeringWheel);
  BuildTilt(*hud.tilt);
  // Each steering control scales about its own centre with the interface size.
  for (GameObject* group : {hud.arrows, hud.steeringWheel, hud.tilt})
    for (int k = 0; k < group->transform().childCount(); ++k)
      m.guiScalePivots.push_back(group->transform().GetChild(k));
  BuildPedals(m, *hud.controls);
  // Finds the component BuildPedals has just added, so this must follow that call; if there is
  // none, the arrows and wheel are simply not passed on.
  if (auto* devices = hud.controls->GetComponent<game::DeviceControls>()) {
    devices->arrows = m.arrowButtons;
    devices->wheel = m.steeringWheel;
  }
}

}  // namespace cw::content
