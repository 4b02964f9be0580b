/*
 * Prepares a driving scene through the static state in TheManager, then keeps its sky, sun flare
 * and ad timer running. The steps of Awake depend on their order: the stunt level picks the start
 * the car is built at, the built car is what the traffic follows, and the graphics level sets the
 * far plane before the menu controller records it. Update ends with the on-foot work, KeepInSeat
 * and ReadLeaveCarKey. PublishState and BindOperations expose the manager's values and methods by
 * name, each finishing with its on-foot counterpart.
 */
#include "game/driving/game_play_manager.h"

#include <algorithm>
#include <string>

#include "game/car/car_assembly.h"
#include "game/car/car_keeper.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/scene_names.h"
#include "game/core/the_manager.h"
#include "game/driving/challenge_rules.h"
#include "game/driving/menu_controller.h"
#include "game/props/event_icon_rotator.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/lens_flare.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_system.h"
#include "platform/services/service_interfaces.h"
#include "platform/traffic/traffic_system.h"
#include "platform/vehicle/chase_camera.h"

namespace cw::game {

namespace {
using M = TheManager;

// Gives null when the chase camera, its camera object or the Camera component is absent, so
// callers have one check to make.
Camera* GameplayCameraOf(const ChaseCamera* chase) {
  if (!chase) return nullptr;
  GameObject* camera = chase->gameplayCamera.Get();
  return camera ? camera->GetComponent<Camera>() : nullptr;
}
}  // namespace

void GamePlayManager::Awake() {
  Engine& e = engine();
  const std::string scene = gameObject().scene() ? gameObject().scene()->name() : e.activeSceneName();

  // 1. Timers, the instance and the scene's flags.
  Invoke("adsshow", kAdPeriod);
  // Taken only when empty, so a second manager does not replace a live one.
  if (!_instnace) _instnace = this;
  // These fields are static and would otherwise keep their values from the scene played before.
  M::currentScene = std::string(scenes::kGameplayLabel);
  M::menu = false;
  M::driftExtremeMode = false;
  M::driftMode = false;

  // 2. The stunt map shows one level and builds the car at its start.
  if (scene == scenes::kStunt) ChooseStuntLevel();

  // 3. The car.
  e.time().timeScale = 1;
  // On the stunt map ChooseStuntLevel may already have replaced this start with the level's own.
  if (GameObject* start = carStartPositionMain.Get()) {
    CarAssembly::CreateCarForGamePlay(e, start->transform());
  } else {
    LogError("GamePlayManager: no car start position; no car is built");
  }
  if (M::carObject) CarAssembly::EnableCarSounds(true);
  ChaseCamera* chase = M::chaseCamera.Get();
  // EventIconRotator skips its turn while ct is empty, so without a chase camera the icons keep
  // their rotation.
  EventIconRotator::ct = chase ? &chase->transform() : nullptr;
  M::currentEventParent = eventsParent;

  // 4–5. Starters, cash pickups and traffic.
  if (scene == scenes::kFreeroam) {
    LoadStarters();
    // Nothing to hide or show later when the cash group has no template.
    if (GameObject* cash = e.resources().Exists(kCashParentPath) ? e.resources().Load(kCashParentPath) : nullptr)
      cashParent = e.Instantiate(*cash);
    else
      LogOnce(LogLevel::Warning, "no cash parent", "GamePlayManager: no \"{}\"; no cash pickups", kCashParentPath);
    // Freeroam follows the trafficMode flag, other scenes switch traffic on, and the stunt map
    // leaves the object as the scene has it.
    SetShown(trafficobject, M::trafficMode);
  } else if (scene != scenes::kStunt) {
    SetShown(trafficobject, true);
  }

  // Traffic gives way to and spawns around the car (the walker takes over on foot).
  if (GameObject* traffic = trafficobject.Get())
    if (auto* system = traffic->GetComponent<TrafficSystem>(); system && M::carObject)
      system->player = &M::carObject->transform();

  // 6. Nitro and the gameplay camera.
  M::RefillNOSTank();
  // Has to precede ApplyGraphicsLevel, which sets the far plane on this camera.
  M::mainGamePlayCam = GameplayCameraOf(chase);

  // 7. View distance and shadows.
  ApplyGraphicsLevel();

  // 8. Hand over to the controller.
  MenuController* menu = menuController.Get();
  if (menu) {
    // Read after ApplyGraphicsLevel, so the controller's default is the level's distance, for
    // example 250 at level 1.
    if (Camera* camera = M::mainGamePlayCam.Get()) menu->defaultCameraFar = camera->farClipPlane;
    menu->gpm = this;
  }
  M::menuController = menuController;
  // The main camera wins and the gameplay camera is the fallback; with neither, cameraPosition
  // keeps its old value.
  if (Camera* main = Camera::Main(e))
    M::cameraPosition = &main->transform();
  else if (Camera* camera = M::mainGamePlayCam.Get())
    M::cameraPosition = &camera->transform();
  PublishState(e);
}

void GamePlayManager::ChooseStuntLevel() {
  const int stored = ProfileStore(*engine().services().store).Get(keys::LevelStunt);
  // A stored level without a level object, a start and a reward falls back to the first level
  // (the stored value is left as it is).
  auto has = [stored](size_t size) { return stored >= 0 && static_cast<size_t>(stored) < size; };
  // The index must fit all three lists: a stored 5 with six levels and six starts but only five
  // rewards builds level 0.
  stuntLevel = has(Levels.size()) && has(startPoints.size()) && has(rewards.size()) ? stored : 0;
  if (stuntLevel != stored) LogWarning("GamePlayManager: stunt level {} has no level; level 0 is built", stored);
  // Hiding the whole list first also turns off levels that were left active in the scene.
  for (const Ref<GameObject>& level : Levels) SetShown(level, false);
  // The fallback to level 0 was not checked against the lists, so the bounds are tested again in
  // case one is empty.
  if (static_cast<size_t>(stuntLevel) < Levels.size()) SetShown(Levels[static_cast<size_t>(stuntLevel)], true);
  if (static_cast<size_t>(stuntLevel) < startPoints.size() && startPoints[static_cast<size_t>(stuntLevel)])
    carStartPositionMain = startPoints[static_cast<size_t>(stuntLevel)];
}

// Loads one starter per kind and index, at the level stored for it, and places it under
// eventsParent.
void GamePlayManager::LoadStarters() {
  Engine& e = engine();
  const KeyValueStore& store = *e.services().store;
  GameObject* parent = eventsParent.Get();
  // Reaches at most 31 with the counts in kStarterKinds (8 + 9 + 10 + 4); skipped starters are not
  // counted.
  startersLoaded = 0;
  std::string key, path;
  for (const StarterKind& kind : kStarterKinds) {
    // Strips the slash at both ends: "/TimeTrial/" has 11 characters, so 9 are taken from position
    // 1, giving "TimeTrial".
    const std::string_view type = kind.pathPart.substr(1, kind.pathPart.size() - 2);
    // The counter is the member that PublishState exposes as "i", so it reads 4, the last kind's
    // count, once loading is done.
    for (i = 0; i < kind.count; ++i) {
      // Builds keys such as "TimeTrialLevel3"; an unset key reads level 0.
      key.assign(kind.levelKey).append(std::to_string(i));
      // A level beyond the authored ones loads the highest (the stored level keeps counting).
      path = challenge::StarterPath(e.resources(), type, store.GetInt(key, 0), std::to_string(i));
      if (path.empty()) continue;  // a starter that is not there is skipped
      if (GameObject* starter = e.resources().Load(path)) {
        e.Instantiate(*starter, parent ? &parent->transform() : nullptr);
        ++startersLoaded;
      }
    }
  }
}

void GamePlayManager::ApplyGraphicsLevel() {
  // An out-of-range stored level counts as the nearest one, as in the garage.
  const int level = std::clamp(M::currentGraphicsLevel(engine()), 0, 2);
  // The clamp above keeps this index inside the three entries: a stored 5 becomes 2 and gives 320
  // m.
  if (Camera* camera = M::mainGamePlayCam.Get()) camera->farClipPlane = kCameraFar[level];
  // Soft sun shadows start at level 1, while the projector under the car shows only at level 2.
  if (Light* sun = directionalLight.Get()) sun->shadows = level == 0 ? LightShadows::None : LightShadows::Soft;
  // The projector is gone once LEDs replaced it; the handle then reads empty.
  if (CarKeeper* keeper = M::carKeeper.Get()) SetShown(keeper->shadowProjector, level == 2);
}

void GamePlayManager::Update() {
  Engine& e = engine();
  // The angle comes from the clock and is not added up per frame, so it does not depend on the
  // frame rate: 30 s at 0.5 gives 15 degrees.
  if (RenderSystem* render = RenderSystem::Find(e))
    if (Material* sky = render->environment.skybox.get()) sky->SetFloat("_Rotation", e.time().time * skyboxspeed);
  M::noAdTime += e.time().deltaTime;
  if (LensFlare* flare = directinalLightLensFlare.Get())
    if (Light* sun = directionalLight.Get()) flare->color = sun->color;
  // Seating comes before the key, so an exit started in this frame begins from the seat's current
  // position.
  KeepInSeat();
  ReadLeaveCarKey();
}

// Sets its next run whether or not an ad was shown; if none is ready, the next offer is a full
// kAdPeriod later.
void GamePlayManager::adsshow() {
  if (AdsService* ads = engine().services().ads; ads && ads->IsInterstitialReady()) ads->ShowInterstitial();
  Invoke("adsshow", kAdPeriod);
}

void GamePlayManager::restart() {
  engine().time().timeScale = 1;
  NextLevel();
}

// Reloads the scene that is already active. On the stunt map the level changes only if the stored
// level did, since the new Awake reads it again.
void GamePlayManager::NextLevel() {
  Scene* scene = engine().activeScene();
  if (scene) engine().scenes().Load(scene->buildIndex());
}

// Takes ten times the desired bet, capped at the cash, and rounds to hundreds from 1000 up and to
// tens below. Cash of 1250 with a desired bet of 200 gives 1250, then 12.5, which rounds half to
// even to 12, so 1200. Cash under 10 gives 10.
int GamePlayManager::roundInt(int cash) {
  const int b = cash < 10 ? 10 : std::min(M::desiredCashBet(engine()) * 10, cash);
  if (b >= 1000) return static_cast<int>(RoundHalfEven(b / 100.0)) * 100;
  return static_cast<int>(RoundHalfEven(b / 10.0)) * 10;
}

void GamePlayManager::PublishState(Engine& engine) {
  Inspector& inspector = engine.inspector();
  const InstanceFields publish(inspector, "GamePlayManager", _instnace);
  // Tells whether the object is visible in the scene; the fields published with static_cast<bool>
  // only tell whether the reference is set.
  auto shown = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
  publish("i", [](const GamePlayManager& g) { return g.i; });
  publish("skyboxspeed", [](const GamePlayManager& g) { return g.skyboxspeed; });
  publish("stuntLevel", [](const GamePlayManager& g) { return g.stuntLevel; });
  publish("startersLoaded", [](const GamePlayManager& g) { return g.startersLoaded; });
  publish("cashParent", [](const GamePlayManager& g) { return static_cast<bool>(g.cashParent); });
  publish("trafficobject", [shown](const GamePlayManager& g) { return shown(g.trafficobject); });
  publish("eventsParent", [](const GamePlayManager& g) { return static_cast<bool>(g.eventsParent); });
  publish("menuController", [](const GamePlayManager& g) { return static_cast<bool>(g.menuController); });
  publish("carStartPositionMain", [](const GamePlayManager& g) {
    GameObject* o = g.carStartPositionMain.Get();
    return o ? o->name() : std::string();
  });
  publish("OutButton", [shown](const GamePlayManager& g) { return shown(g.OutButton); });
  publish("enterButton", [shown](const GamePlayManager& g) { return shown(g.enterButton); });
  publish("startPoints", [](const GamePlayManager& g) { return static_cast<int>(g.startPoints.size()); });
  publish("Levels", [](const GamePlayManager& g) { return static_cast<int>(g.Levels.size()); });
  // Reads 0 when the level has no entry, as in scenes without stunt rewards.
  publish("rewards", [](const GamePlayManager& g) {
    return static_cast<size_t>(g.stuntLevel) < g.rewards.size() ? g.rewards[static_cast<size_t>(g.stuntLevel)] : 0;
  });
  publish("directionalLight", [](const GamePlayManager& g) { return static_cast<bool>(g.directionalLight); });
  publish("directinalLightLensFlare",
          [](const GamePlayManager& g) { return static_cast<bool>(g.directinalLightLensFlare); });
  publish("playerController", [shown](const GamePlayManager& g) { return shown(g.playerController); });
  publish("cameraFar", [](const GamePlayManager&) {
    Camera* c = M::mainGamePlayCam.Get();
    return c ? c->farClipPlane : 0.0f;
  });
  PublishOnFootState(engine);
}

// "adsshow" is also the name given to Invoke, so a rename has to cover those calls too.
void GamePlayManager::BindOperations(OperationBinder<GamePlayManager>& b) {
  b.Add("restart", &GamePlayManager::restart);
  b.Add("NextLevel", &GamePlayManager::NextLevel);
  b.Add("roundInt", &GamePlayManager::roundInt);
  b.Add("adsshow", &GamePlayManager::adsshow);
  BindOnFootOperations(b);
}

}  // namespace cw::game
