/*
 * Builds a scene that holds one camera rig for each of ten modes, all looking at the same small
 * world. Build makes the world, the switcher and the canvas, then calls one function per mode;
 * each creates its camera and widgets and returns a Mode listing the objects to show together.
 * Buttons reach the switcher through operation names, so those strings must match the ones it
 * binds. The order of the modes is shared state of a kind: a mode's place in the list is also its
 * button, its key and the argument of Select. At the end all the modes' objects are hidden and the
 * switcher takes over.
 */
#include "content/camera_test/camera_test_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/camera_test/camera_test_switcher.h"
#include "content/camera_test/camera_test_world.h"
#include "content/ui/ui_kit.h"
#include "game/cameras/ariel_cam.h"
#include "game/cameras/camera_flyby.h"
#include "game/cameras/camera_rotate.h"
#include "game/cameras/camera_rotate_around_object.h"
#include "game/cameras/camera_rotate_button.h"
#include "game/cameras/camera_view_gamep_lay.h"
#include "game/cameras/cfm_mouse_orbit.h"
#include "game/cameras/fixed_touch_field.h"
#include "game/cameras/gps_cam.h"
#include "game/cameras/mirror_cam.h"
#include "game/cameras/orbit_movement.h"
#include "game/cameras/static_cam.h"
#include "game/cameras/touch_pad.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

namespace {

using Mode = CameraTestSwitcher::Mode;

// The HUD hangs from the top edge: a row of buttons, a line of text under them.
constexpr ui::Anchor kFromTop{{0.5f, 1}, {0.5f, 0.5f}};

// A button along the top edge at `x` (from the centre) that calls `operation` on `target`.
GameObject* TopButton(GameObject& canvas, std::string text, float x, float width, GameObject& target,
                      std::string operation, OpArg argument = {}) {
  // The position is that of the button's middle: 26 down with a height of 44 covers 4 to 48 units
  // below the top edge. The name takes a copy of `text`, which is moved into the caption
  // afterwards.
  Image* face = ui::Panel(canvas, {.name = text + "Button",
                                   .position = {x, -26},
                                   .size = {width, 44},
                                   .color = {0.1f, 0.1f, 0.12f, 0.75f},
                                   .radius = 0,
                                   .anchor = kFromTop});
  GameObject& o = face->gameObject();
  o.AddComponent<Button>()->onClick.AddAction(target, std::move(operation), std::move(argument));
  ui::Text(o, {.name = "Text", .text = std::move(text), .size = {width, 44}, .fontSize = 24, .color = Color::White()});
  return &o;
}

// A line of text under the buttons, `y` down from the top edge.
Label* TopLabel(GameObject& canvas, std::string name, float y) {
  // Callers give a distance downwards, but y grows upwards, hence the minus sign.
  return ui::Text(canvas, {.name = std::move(name),
                           .position = {0, -y},
                           .size = {1900, 40},
                           .fontSize = 26,
                           .color = Color::White(),
                           .anchor = kFromTop,
                           .wrap = false});
}

// Creates a camera tagged as the main one; `position` is local to `parent`, or a world position
// without one. Several objects carry the tag at the same time, which works out because the
// switcher keeps one mode active. A camera that draws into a texture has to have the tag replaced
// by its caller.
GameObject* CameraObject(Scene& scene, std::string name, Vec3 position, Transform* parent = nullptr) {
  GameObject* o = scene.CreateObject(std::move(name), parent);
  o->transform().SetLocalPosition(position);
  o->SetTag(std::string(Camera::kMainCameraTag));
  o->AddComponent<Camera>()->fieldOfView = 55;
  return o;
}

// A camera drawing into a texture, shown on a board in the world through `material` (whose
// colour the camera component switches) and in a HUD picture.
std::shared_ptr<RenderTexture> BoardCamera(Scene& scene, GameObject& cameraObject, std::shared_ptr<Material> material,
                                           Vec3 boardAt, int width, int height) {
  // One texture is shared three ways: the camera draws into it, the board's material shows it, and
  // the caller gets it back for the HUD picture.
  auto texture = std::make_shared<RenderTexture>(cameraObject.name() + "Texture", width, height);
  auto* camera = cameraObject.GetComponent<Camera>();
  camera->targetTexture = texture;
  camera->depth = -1;
  material->SetMainTexture(texture);
  GameObject* board = scene.CreateObject(cameraObject.name() + "Board");
  board->transform().SetPositionAndRotation(boardAt, Quat::Euler(-90, 0, 0));
  // The board is 2 high and as wide as the texture's shape asks: 512 × 512 gives 2 × 2, 768 × 256
  // gives 6 × 2. The 2.0f comes first so that the division is done in float; width / height alone
  // would drop the fraction.
  board->AddComponent<MeshFilter>(BuildPlane({2.0f * width / height, 2}, 1, 1, "Board"));
  board->AddComponent<MeshRenderer>()->SetMaterial(material);
  return texture;
}

// What the mode functions share: the canvas their widgets hang under, and the switcher object
// their buttons call.
struct Hud {
  GameObject* canvas;
  GameObject* switcher;
};

// The camera is a child of a pivot at the car's centre, 6 behind it, so turning the pivot swings
// the camera round the car at a fixed distance. Only the pivot is listed in the mode, since the
// camera is shown and hidden with its parent.
Mode GarageOrbit(Scene& scene, const CameraTestWorld& world, Hud& hud) {
  GameObject* pivotObject = scene.CreateObject("OrbitPivot");
  pivotObject->transform().SetPositionAndRotation(world.carCentre->position(), Quat::Euler(15, -140, 0));
  auto* pivot = pivotObject->AddComponent<game::CameraRotateAroundObject>();
  CameraObject(scene, "PivotCamera", {0, 0.3f, -6}, &pivotObject->transform());
  GameObject* button = ui::FullScreen(*hud.canvas, "CameraRotateButton");
  // The drag area and the pivot refer to each other, so both links are set here once both exist.
  button->AddComponent<game::CameraRotateButton>()->pivot = pivot;
  pivot->b = button;
  GameObject* freeze = TopButton(*hud.canvas, "Freeze", 0, 160, *hud.switcher, "FreezeOrbit");
  // TopButton puts the button in the top row; this moves it to 470 below the centre, 70 above the
  // bottom edge of the 1080 high canvas, clear of the mode buttons.
  freeze->transform().SetLocalPosition({0, -470, 0});
  return {"Garage orbit", "drag to orbit; Freeze (R) holds it until the next press", {pivotObject, button, freeze}};
}

Mode GarageViews(Scene& scene, const CameraTestWorld& world, Hud& hud) {
  GameObject* cameraObject = CameraObject(scene, "ViewCamera", {5, 2, -5});
  auto* view = cameraObject->AddComponent<game::CameraViewGamepLay>();
  // World positions around the car, each turned to face its centre. Their order is the order
  // NextView steps through, and the loop's 4 has to follow the length of this list.
  const Vec3 points[] = {{0, 1.6f, -5.5f}, {5.5f, 1.4f, 0}, {0, 5.5f, -1}, {-5, 2.2f, -1.5f}};
  for (int i = 0; i < 4; ++i) {
    GameObject* p = scene.CreateObject("View" + std::to_string(i));
    p->transform().SetPosition(points[i]);
    p->transform().LookAt(world.carCentre->position());
    view->Target.push_back(&p->transform());
  }
  view->Orbittarget = world.carCentre;
  view->distance = 4;
  view->RotationSpeed = 8;
  view->transitionSpeed = 2;
  GameObject* pad = ui::FullScreen(*hud.canvas, "TouchPad");
  // The view camera reads its drags from this pad, so the two belong in the same mode and are
  // shown together.
  view->touchPad = pad->AddComponent<game::TouchPad>();
  GameObject* next = TopButton(*hud.canvas, "Next view", 0, 200, *hud.switcher, "NextView");
  next->transform().SetLocalPosition({0, -470, 0});
  return {"Garage views",
          "Next view (V) glides; drag to orbit, wheel zooms; pillars pull it in",
          {cameraObject, pad, next}};
}

// Drags arrive through a full-screen field, which must be active along with the camera.
Mode TouchOrbit(Scene& scene, const CameraTestWorld& world, Hud& hud) {
  GameObject* cameraObject = CameraObject(scene, "TouchOrbitCamera", {0, 3, -7});
  auto* orbit = cameraObject->AddComponent<game::OrbitMovement>();
  orbit->target = world.carCentre;
  orbit->distance = 7;
  orbit->ypos = 0.5f;
  // Pixel input runs away at the full rates with a mouse; a slower scene setting.
  orbit->xSpeed = orbit->ySpeed = 4;
  GameObject* field = ui::FullScreen(*hud.canvas, "TouchField");
  auto* touch = field->AddComponent<game::FixedTouchField>();
  // The field's own rectangle is the touch area, looked up once here, so it has to be on the
  // object already.
  touch->touchArea = field->GetComponent<RectTransform>();
  return {"Touch orbit", "hold the left button and drag (or hold Space)", {cameraObject, field}};
}

Mode MouseOrbit(Scene& scene, const CameraTestWorld& world) {
  GameObject* cameraObject = CameraObject(scene, "MouseOrbitCamera", {-4, 3, 3});
  cameraObject->transform().LookAt(world.carCentre->position());
  // The distance is measured from where the camera starts rather than typed in, so moving the
  // start keeps the two in step. From (-4, 3, 3) to the car's centre at (0, 0.8, 0) it is √(16 +
  // 4.84 + 9), about 5.5.
  cameraObject->AddComponent<game::CameraRotate>()->averageDistance =
      Distance(cameraObject->transform().position(), world.carCentre->position());
  return {"Mouse orbit", "left drag turns, wheel zooms; idle, it spins", {cameraObject}};
}

// Hands its camera object back through `aerialObject` besides listing it in the mode, because the
// map and mirror modes show the same camera as their main view.
Mode Aerial(Scene& scene, const CameraTestWorld& world, GameObject*& aerialObject) {
  aerialObject = CameraObject(scene, "AerialCamera", {0, 8, -14});
  auto* aerial = aerialObject->AddComponent<game::ArielCam>();
  aerial->Target = world.carCentre;
  aerial->Offset = {0, 8, -16};
  aerial->OrbitSpeed = 12;
  return {"Aerial", "circles the parked car", {aerialObject}};
}

// The target is the moving car, not the parked one the orbit modes use.
Mode Fixed(Scene& scene, const CameraTestWorld& world) {
  GameObject* cameraObject = CameraObject(scene, "FixedCamera", {20, 3, -20});
  cameraObject->AddComponent<game::StaticCam>()->target = world.runner;
  return {"Fixed", "stays put, watching the runner", {cameraObject}};
}

// Shows two cameras at once: the shared aerial one fills the screen, while this one draws into a
// texture seen on a board and in a corner picture. GpsCam and the board must hold the same
// material, or switching its colour would not show on the board.
Mode MiniMap(Scene& scene, const CameraTestWorld& world, Hud& hud, GameObject& aerialObject) {
  GameObject* cameraObject = CameraObject(scene, "MapCamera", {});
  // CameraObject tagged it as the main camera; with the aerial camera active beside it, that tag
  // must belong to the aerial one alone.
  cameraObject->SetTag("Untagged");
  auto material = std::make_shared<Material>("MiniMap");
  auto* gps = cameraObject->AddComponent<game::GpsCam>();
  gps->MiniMapMaterial = material;
  gps->mapTarget = world.mapPoint;
  auto texture = BoardCamera(scene, *cameraObject, material, {-6, 2, 9}, 512, 512);
  // Anchored to the bottom right corner. The middle is 170 in from both edges and half the picture
  // is 150, which leaves a margin of 20.
  GameObject* picture =
      ui::Picture(*hud.canvas, "MapPicture", texture, {-170, 170}, {300, 300}, {{1, 0}, {0.5f, 0.5f}});
  return {"Mini-map",
          "the map camera follows the runner; its board goes dark when off",
          {&aerialObject, cameraObject, picture}};
}

// Built like the mini-map, with the runner's rear point as target and a wide texture.
Mode Mirror(Scene& scene, const CameraTestWorld& world, Hud& hud, GameObject& aerialObject) {
  GameObject* cameraObject = CameraObject(scene, "MirrorCamera", {});
  cameraObject->SetTag("Untagged");
  auto material = std::make_shared<Material>("RearView");
  auto* mirror = cameraObject->AddComponent<game::MirrorCam>();
  mirror->RearViewMaterial = material;
  mirror->mirrorTarget = world.rearPoint;
  auto texture = BoardCamera(scene, *cameraObject, material, {6, 2, 9}, 768, 256);
  // 540 × 180 keeps the texture's 3:1 shape, so the image is not stretched. With its middle 210
  // down, the picture starts 120 below the top edge, under the title line, which ends at 100.
  GameObject* picture = ui::Picture(*hud.canvas, "MirrorPicture", texture, {0, -210}, {540, 180}, kFromTop);
  return {"Mirror", "the runner's rear view; its board goes dark when off", {&aerialObject, cameraObject, picture}};
}

Mode MouseFollowOrbit(Scene& scene, const CameraTestWorld& world) {
  GameObject* cameraObject = CameraObject(scene, "CfmCamera", {0, 3, -8});
  auto* orbit = cameraObject->AddComponent<game::CFMMouseOrbit>();
  orbit->target = world.carCentre;
  orbit->distance = 8;
  orbit->targetOffset = {0, 0.5f, 0};
  return {"Follow orbit", "move the mouse; no button needed", {cameraObject}};
}

// The only mode without a target: it starts at z = -22, inside the ground's ±40. At 10 per second
// the 80 m yard takes 8 seconds to cross.
Mode Flyby(Scene& scene) {
  GameObject* cameraObject = CameraObject(scene, "FlyCamera", {0, 6, -22});
  auto* fly = cameraObject->AddComponent<game::Camera_Flyby>();
  // Metres per second for a 80 m yard rather than a whole map.
  fly->normalMoveSpeed = 10;
  fly->climbSpeed = 5;
  return {
      "Flyby", "mouse looks, WASD flies, Shift fast, Ctrl slow, E up, Q down; keys 1-9 switch back", {cameraObject}};
}

// The order matters: the world comes first because the modes point at its transforms, and the
// switcher and canvas next because the buttons need a target and a parent.
void Build(Scene& scene) {
  CameraTestWorld world = BuildCameraTestWorld(scene);

  Hud hud;
  hud.switcher = scene.CreateObject("CameraSwitcher");
  auto* switcher = hud.switcher->AddComponent<CameraTestSwitcher>();
  hud.canvas = scene.CreateObject("Canvas");
  hud.canvas->AddComponent<Canvas>();

  // Touch areas first: the buttons and labels added after them lie on top.
  GameObject* aerial = nullptr;
  std::vector<Mode> modes;
  modes.push_back(GarageOrbit(scene, world, hud));
  modes.push_back(GarageViews(scene, world, hud));
  modes.push_back(TouchOrbit(scene, world, hud));
  modes.push_back(MouseOrbit(scene, world));
  // Sets `aerial`, which the map and mirror calls below dereference, so it has to stay ahead of
  // them.
  modes.push_back(Aerial(scene, world, aerial));
  modes.push_back(Fixed(scene, world));
  modes.push_back(MiniMap(scene, world, hud, *aerial));
  modes.push_back(Mirror(scene, world, hud, *aerial));
  modes.push_back(MouseFollowOrbit(scene, world));
  modes.push_back(Flyby(scene));

  // Centres the row: ten buttons at a pitch of 190 start at -190 × 9 / 2 = -855. With half a
  // button more that reaches -948, just inside the canvas edge at -960. A further mode would need
  // narrower buttons.
  constexpr float kWidth = 186, kGap = 4;
  float left = -(kWidth + kGap) * (static_cast<float>(modes.size()) - 1) * 0.5f;
  for (size_t i = 0; i < modes.size(); ++i) {
    // Captions carry the key that picks the mode, so the tenth reads 0: (9 + 1) % 10.
    std::string caption = std::to_string((i + 1) % 10) + " " + modes[i].name;
    // The index goes along as the argument of Select and must equal the mode's place in
    // switcher->modes.
    TopButton(*hud.canvas, caption, left + static_cast<float>(i) * (kWidth + kGap), kWidth, *hud.switcher, "Select",
              static_cast<int>(i));
  }
  switcher->title = TopLabel(*hud.canvas, "Title", 80);
  // Moved only after the captions and the count were read; from here on the list is the
  // switcher's, which is why the loop below walks switcher->modes.
  switcher->modes = std::move(modes);
  // Everything starts hidden; the switcher shows the first mode on its first frame.
  for (auto& mode : switcher->modes)
    for (auto& o : mode.objects)
      if (o) o->SetActive(false);
}

}  // namespace

// Only stores the builder under its name; no object is created by this call itself.
void RegisterCameraTestScene(Engine& engine) { engine.scenes().Register("CameraTest", Build); }

}  // namespace cw::content
