/*
 * Assembles what a driving scene needs for walking and hands the pieces to the game play manager,
 * which holds them from then on. The walker comes first, then the camera that follows it, then the
 * arrow that measures from the camera. The walker's input, the camera and the walking controls
 * start switched off. The buttons reach the manager's object through operation names.
 */
#include "content/onfoot/on_foot_rig.h"

#include "content/onfoot/limp_body.h"
#include "content/onfoot/mannequin.h"
#include "content/ui/ui_kit.h"
#include "game/driving/game_play_manager.h"
#include "game/onfoot/intelligent_distance.h"
#include "game/onfoot/player_collider.h"
#include "game/onfoot/walk_touch_pad.h"
#include "game/onfoot/walker.h"
#include "game/onfoot/walking_camera.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace cw::content {

namespace {
using namespace ui;

GameObject* BuildWalker(Scene& scene) {
  GameObject* walker = scene.CreateObject("Player");
  walker->SetLayer(game::Walker::kLayer);
  // Without a "CarStart" object the walker stays where it was created.
  if (GameObject* start = scene.Find("CarStart")) walker->transform().SetPosition(start->transform().position());
  BuildMannequin(*walker);
  walker->AddComponent<Animator>()->controller = WalkerAnimator();
  auto* body = walker->AddComponent<Rigidbody>();
  body->mass = 70;
  // Keeps collisions from tipping the upright capsule over.
  body->constraints = RigidbodyConstraints::FreezeRotation;
  body->isKinematic = true;  // in the seat until the first exit
  auto* capsule = walker->AddComponent<CapsuleCollider>();
  capsule->radius = 0.3f;
  capsule->height = 1.8f;
  // Half the height of 1.8, so the capsule's bottom is at the feet, where the mannequin has its
  // origin.
  capsule->center = {0, 0.9f, 0};
  auto* input = walker->AddComponent<game::Walker>();
  // Only the component is off; the object stays active, and BuildWalkingCamera can still find the
  // component on it.
  input->SetEnabled(false);
  walker->AddComponent<game::PlayerCollider>();
  return walker;
}

GameObject* BuildWalkingCamera(Scene& scene, GameObject& walker) {
  GameObject* o = scene.CreateObject("PlayerCamera");
  o->SetTag(std::string(Camera::kMainCameraTag));
  auto* camera = o->AddComponent<Camera>();
  camera->fieldOfView = 60;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 320;
  camera->SetEnabled(false);
  // The view and the listener are separate switches: whoever turns this camera on must enable both
  // to see and hear from it.
  o->AddComponent<AudioListener>()->SetEnabled(false);
  auto* follow = o->AddComponent<game::WalkingCamera>();
  follow->target = &walker.transform();
  // The link goes both ways: the camera follows the walker's transform, and the walker holds the
  // camera's. The Walker component must therefore be on the object before this call.
  walker.GetComponent<game::Walker>()->cameraTransform = &o->transform();
  return o;
}

// Joystick bottom left, look pad on the right half, the enter and leave buttons on the right.
GameObject* BuildWalkingControls(GameObject& slot) {
  GameObject* controls = FullScreen(slot, "PlayerControls");
  // Almost fully transparent, so the scene shows through while the pad still covers an area for
  // touches.
  Image* look = Panel(*controls, {.name = "LookPad",
                                  .position = {0, 0},
                                  .size = {900, 700},
                                  .color = {1, 1, 1, 0.001f},
                                  .radius = 0,
                                  .anchor = kRight});
  look->gameObject().AddComponent<game::WalkTouchPad>()->role = game::WalkTouchPad::Role::Look;
  Image* pad = Panel(*controls, {.name = "Joystick",
                                 .position = {90, 90},
                                 .size = {300, 300},
                                 .color = {1, 1, 1, 0.16f},
                                 .radius = 150,
                                 .anchor = kBottomLeft});
  // The radii are half the sizes, 150 of 300 and 65 of 130, which makes the ring and the knob
  // circles.
  Panel(pad->gameObject(), {.name = "Ring", .size = {300, 300}, .color = {1, 1, 1, 0.35f}, .radius = 150, .border = 6});
  Image* knob = Panel(pad->gameObject(), {.name = "Knob", .size = {130, 130}, .color = {1, 1, 1, 0.75f}, .radius = 65});
  // Keeps the pad's default role, unlike the look pad, and gets the knob to move.
  auto* stick = pad->gameObject().AddComponent<game::WalkTouchPad>();
  stick->knob = &knob->transform();
  Text(*controls, {.name = "WalkHint",
                   .text = "WASD  walk    SHIFT  run    Q/E  turn",
                   .position = {0, 30},
                   .size = {900, 40},
                   .fontSize = 24,
                   .color = palette::kTextDim,
                   .anchor = kBottom});
  // Hides the joystick, look pad and hint together, so one call on this object brings them all
  // back.
  controls->SetActive(false);
  return controls;
}

GameObject* BuildDistanceArrow(GameObject& slot, GameObject& camera) {
  GameObject* root = Node(slot, "IntellegentDistance", {0, -130}, {200, 200}, kTop);
  auto* calc = root->AddComponent<game::IntelligentDistanceCalculator1>();
  calc->playerCamera = &camera.transform();
  GameObject* pivot = Node(*root, "ArrowPivot", {0, 20}, {120, 120});
  calc->arrow2D_Object = &pivot->transform();
  // Drawn pointing up (ahead): the pivot's angle to the car turns it, its 180° about y mirrors the
  // turn so a car on the right tilts it right.
  Image* arrow = IconImage(*pivot, "Arrow", Icon::ChevronLeft, {0, 0}, 110, palette::kAccent);
  // Turning the left-pointing chevron by -90 about z makes it point up. The turn is on the image,
  // not the pivot, because the pivot's own angles are driven by the calculator.
  arrow->transform().SetLocalEulerAngles({0, 0, -90});
  calc->arrowImage = &arrow->gameObject();
  Image* flag = IconImage(*root, "Destination", Icon::Flag, {0, 20}, 90, palette::kGreen);
  // The flag lies at the same spot as the arrow, so one can take the other's place.
  calc->destinatonImage = &flag->gameObject();
  calc->distanceWithArrow_Text = Text(
      *root, {.name = "Distance", .text = "0m", .position = {0, -65}, .size = {220, 50}, .fontSize = 34, .bold = true});
  root->SetActive(false);
  return root;
}
}  // namespace

void AddOnFoot(Scene& scene, game::GamePlayManager& gamePlay, GameObject& onFootSlot, GameObject* carControls) {
  GameObject* walker = BuildWalker(scene);
  GameObject* camera = BuildWalkingCamera(scene, *walker);
  gamePlay.playerController = walker;
  gamePlay.playerCamera = camera;
  // This is the shared template, not a figure placed in the scene.
  gamePlay.playerRagdoll = LimpBodyTemplate(scene.engine());
  gamePlay.carControls = carControls;
  // Looked up right now, so the HUD has to be in the scene before this call. A name that is not
  // found is skipped.
  for (const char* name : {"DialPivot", "NosGauge", "AssistButtons", "DoubleDrift"})
    if (GameObject* o = scene.Find(name)) gamePlay.carHud.emplace_back(o);
  // The look pad first, so the buttons lie above it.
  gamePlay.playerControls = BuildWalkingControls(onFootSlot);
  // Both buttons call their operation by name on this object, so "ExitCarset" and "EnterTheCar"
  // must match what its components answer to.
  GameObject& target = gamePlay.gameObject();
  gamePlay.OutButton = &ActionButton(onFootSlot,
                                     {.name = "OutButton",
                                      .caption = "GET OUT",
                                      .position = {-40, -60},  // above the nitro button
                                      .size = {220, 84},
                                      .style = ButtonStyle::Secondary,
                                      .anchor = kRight,
                                      .fontSize = 28},
                                     target, "ExitCarset")
                            ->gameObject();
  gamePlay.enterButton = &ActionButton(onFootSlot,
                                       {.name = "EnterButton",
                                        .caption = "GET IN",
                                        .position = {-40, 0},
                                        .size = {240, 100},
                                        .style = ButtonStyle::Primary,
                                        .anchor = kRight,
                                        .fontSize = 34},
                                       target, "EnterTheCar")
                              ->gameObject();
  // The two buttons overlap: they are 60 apart but 84 and 100 high. Hiding this one leaves the
  // leave button alone at the start.
  gamePlay.enterButton->SetActive(false);
  gamePlay.intellegentDistance = BuildDistanceArrow(onFootSlot, *camera);
}

}  // namespace cw::content
