/*
 * Puts the driving scene together around a world already in the scene. It looks up the world's
 * named objects for the GamePlayManager, then creates the MenuController and links the two before
 * the interface builders fill the controller's fields. BuildDrivingHud must run before the
 * builders that take `rig.hud`, because it returns the slots they put their widgets in. The walker
 * comes last, since it needs both the manager and the HUD's slots.
 */
#include "content/driving/driving_rig.h"

#include "content/cars/first_run_car_setup.h"
#include "content/cars/stored_part_paint.h"
#include "content/driving/driving_audio.h"
#include "content/driving/driving_ui.h"
#include "content/onfoot/on_foot_rig.h"
#include "game/driving/game_play_manager.h"
#include "game/driving/menu_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/lens_flare.h"
#include "platform/render/light.h"
#include "platform/ui/canvas.h"

namespace cw::content {

namespace {

constexpr float kSkySpeed = 0.6f;  // degrees per second

// Keeps the children's order, which pairs levels with start points by index. A missing parent
// gives an empty list, so a world without stunt levels needs no special case.
std::vector<Ref<GameObject>> ChildrenOf(Scene& scene, std::string_view name) {
  std::vector<Ref<GameObject>> out;
  if (GameObject* parent = scene.Find(name))
    for (const auto& child : parent->children()) out.emplace_back(child.get());
  return out;
}

void WireWorld(Scene& scene, game::GamePlayManager& gpm) {
  gpm.carStartPositionMain = scene.Find("CarStart");
  if (!gpm.carStartPositionMain) LogError("driving scene \"{}\": the world has no \"CarStart\"", scene.name());
  gpm.eventsParent = scene.Find("EventsParent");
  // An absent parent is replaced by an empty object, so this field is set either way. A missing
  // "CarStart" is logged instead and its field stays null.
  if (!gpm.eventsParent) gpm.eventsParent = scene.CreateObject("EventsParent");
  gpm.trafficobject = scene.Find("Traffic");
  if (GameObject* sun = scene.Find("Sun")) {
    gpm.directionalLight = sun->GetComponent<Light>();
    gpm.directinalLightLensFlare = sun->GetComponent<LensFlare>();
  }
  gpm.Levels = ChildrenOf(scene, "Levels");
  gpm.startPoints = ChildrenOf(scene, "StartPoints");
  gpm.skyboxspeed = kSkySpeed;
}

// The world's objects the controller shows and hides: the tunnel's reverb ambience.
void WireWorldEffects(Scene& scene, game::MenuController& menu) { menu.reverbObject = scene.Find("Reverb"); }

}  // namespace

DrivingRig AddDrivingRig(Scene& scene) {
  Engine& engine = scene.engine();
  DrivingRig rig;
  // A profile that never passed the garage still drives a set-up car.
  scene.CreateObject("FirstRun")->AddComponent<FirstRunCarSetup>();
  scene.CreateObject("PartPaint")->AddComponent<StoredPartPaint>();

  GameObject* setup = scene.CreateObject("GamePlayManager");
  rig.gamePlay = setup->AddComponent<game::GamePlayManager>();
  WireWorld(scene, *rig.gamePlay);

  GameObject* controller = scene.CreateObject("MenuController");
  rig.menu = controller->AddComponent<game::MenuController>();
  rig.gamePlay->menuController = rig.menu;
  WireWorldEffects(scene, *rig.menu);

  BuildFrozenFrame(scene, *rig.menu);
  GameObject* canvas = scene.CreateObject("DrivingCanvas");
  // The HUD sorts above the frozen frame, whose own canvas was built just before and has to lie
  // below it.
  canvas->AddComponent<Canvas>()->sortOrder = 1;
  DrivingUi ui{*canvas, *rig.menu, *controller};
  rig.hud = BuildDrivingHud(ui);
  BuildScoreWidgets(ui, rig.hud);
  BuildWorldPanels(ui, rig.hud);
  BuildWorldIconLabels(ui, rig.hud);
  BuildChallengePanels(ui, rig.hud);
  BuildPauseMenu(ui);
  rig.hud.topBar = BuildTopBar(ui);
  BuildDrivingPopups(ui);
  AddDrivingAudio(scene, engine.resources(), *rig.menu);
  // On foot: every driving scene has a walker.
  if (rig.hud.onFoot) AddOnFoot(scene, *rig.gamePlay, *rig.hud.onFoot, rig.hud.controls);
  return rig;
}

}  // namespace cw::content
