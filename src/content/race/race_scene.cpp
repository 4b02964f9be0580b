/*
 * Puts the whole race together: circuit, grid of cars, sky, cameras, start lights and HUD, joined
 * through one UiManager. RegisterRaceScene makes the scene and its menu template known to the
 * engine, and has to run before the scene is loaded. BuildRaceScene then calls BuildRaceWorld for
 * the track and the cars, and adds what a player needs around them. Car 0 is the player's
 * throughout, and the cameras, the interior and the manager rely on that. Static scenery is merged
 * at the end of BuildRaceWorld, so objects that must stay separate are added after it.
 */
#include "content/race/race_scene.h"

#include <array>
#include <string>

#include "content/art/world_textures.h"
#include "content/race/race_car.h"
#include "content/race/race_circuit.h"
#include "content/race/race_hud.h"
#include "content/race/race_scenery.h"
#include "content/race/race_track.h"
#include "game/cameras/ariel_cam.h"
#include "game/cameras/static_cam.h"
#include "game/core/profile_store.h"
#include "game/race/ai_control.h"
#include "game/race/car_engine.h"
#include "game/race/driver_cam.h"
#include "game/race/starting_grid_dolly_cam.h"
#include "game/race/track_manager.h"
#include "game/race/ui_manager.h"
#include "game/race/waypoint_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/render/static_batcher.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_builder.h"

namespace cw::content::race {

namespace {

constexpr float kBatchTile = 200;  // m, static batching tiles
constexpr float kGridSpacing = 8;  // m between rows and from WP00 to the first row
constexpr float kGridHalfGap = 3;  // m either side of the centre line
// Opponents take these designs in turn and start over after the fourth.
constexpr std::array<const char*, 4> kAiDesigns = {"040", "060", "070", "080"};
constexpr std::array<Color, 5> kPaints = {Color{0.9f, 0.12f, 0.1f, 1}, Color{0.1f, 0.35f, 0.9f, 1},
                                          Color{0.95f, 0.75f, 0.1f, 1}, Color{0.1f, 0.7f, 0.35f, 1},
                                          Color{0.92f, 0.92f, 0.95f, 1}};

// Pads to two digits: 7 gives "07", 12 gives "12".
std::string Two(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// Waypoints are appended in the order of the points, and that order is the route, so it must not
// be changed. The returned component belongs to the "Circuit" object in the scene.
game::WaypointManager* BuildCircuit(Scene& scene, const std::vector<Vec3>& points) {
  GameObject* circuit = scene.CreateObject("Circuit");
  GameObject* holder = scene.CreateObject("Waypoints", &circuit->transform());
  auto* manager = circuit->AddComponent<game::WaypointManager>();
  for (size_t i = 0; i < points.size(); ++i) {
    GameObject* wp = scene.CreateObject("WP" + Two(static_cast<int>(i)), &holder->transform());
    wp->transform().SetPosition(points[i]);
    manager->listWaypointNodes.waypoints.push_back(&wp->transform());
  }
  return manager;
}

// Every camera made here brings its own audio listener on the same object, so activating one
// camera and deactivating another moves the ear along with the view. Keep just one of them active
// at a time.
GameObject* AddCamera(Scene& scene, std::string name, float fov, bool active) {
  GameObject* o = scene.CreateObject(std::move(name));
  o->AddComponent<Camera>()->fieldOfView = fov;
  o->AddComponent<AudioListener>();
  o->SetActive(active);
  return o;
}

}  // namespace

RaceWorld BuildRaceWorld(Scene& scene, int carCount, bool withPlayer, const std::string& playerCarId) {
  Resources& resources = scene.engine().resources();
  const std::vector<Vec3> points = CircuitWaypoints();
  RaceWorld world;
  world.circuit = BuildCircuit(scene, points);

  // The road and everything beside it follow the same curve the drivers read.
  game::WaypointManager route;
  // A local route filled straight from the positions, separate from the component in the scene. It
  // is gone when this function returns, so nothing built from it may hold on to it.
  route.CachePositions(points);
  AddTrackSurface(scene, route);
  AddScenery(scene, route, scene.random());

  const game::RoutePoint start = route.GetRoutePoint(0);
  // Up crossed with forward gives right: for a direction of +z the result is +x.
  const Vec3 right = Cross(Vec3::Up(), start.direction).Normalized();
  const Quat facing = Quat::LookRotation(start.direction);
  std::vector<Vec3> slots;
  for (int i = 0; i < carCount; ++i) {
    const bool player = withPlayer && i == 0;
    // The player takes no opponent design, so numbering shifts by one: with a player, car 1 gets
    // "040" and car 4 gets "080"; without one, car 0 gets "040". For the player's own car this is
    // -1, which is never used as an index.
    const int design = withPlayer ? i - 1 : i;
    const std::string id = player ? playerCarId : kAiDesigns[static_cast<size_t>(design) % kAiDesigns.size()];
    auto car = BuildRaceCar(resources, id, kPaints[static_cast<size_t>(i) % kPaints.size()], player);
    // Two cars to a row, even numbers on the left. Car 3 is in row 1 on the right: 16 m behind the
    // start and 3 m from the centre line, lifted 5 cm so that it does not begin inside the road.
    const int row = i / 2;
    const float side = i % 2 == 0 ? -kGridHalfGap : kGridHalfGap;
    const Vec3 at = start.position - start.direction * (kGridSpacing * static_cast<float>(row + 1)) + right * side +
                    Vec3{0, 0.05f, 0};
    slots.push_back(at);
    // The built car is destroyed at the end of this pass, so everything below must take its
    // components from the instance and not from `car`.
    GameObject* instance = scene.Instantiate(*car, at, facing);
    instance->SetName("Car" + std::to_string(i));

    // The target is an object of its own rather than a child of the car, so the car's motion does
    // not carry it along.
    GameObject* target = scene.CreateObject("Target" + std::to_string(i));
    target->transform().SetPositionAndRotation(at, facing);
    auto* tracker = instance->GetComponent<game::TrackManager>();
    tracker->_waypointManager = world.circuit;
    tracker->_target = &target->transform();
    tracker->_lato = 8;
    tracker->_latf = 0.3f;
    tracker->_laso = 15;
    tracker->_lasf = 0.5f;
    if (auto* ai = instance->GetComponent<game::AiControl>()) ai->_target = &target->transform();
    // Stored in grid order, which is what makes cars[0] the player's car for BuildRaceScene.
    world.cars.push_back(instance->GetComponent<game::CarEngine>());
  }
  AddGridSlots(scene, slots, facing);
  // Last: the static scenery is drawn as one mesh per tile and material (the cars move: kept).
  MergeStaticMeshes(scene, kBatchTile);
  return world;
}

void BuildRaceScene(Scene& scene) {
  Engine& engine = scene.engine();
  // Used when there is no store, or when the store has no current car.
  std::string playerCar = "010";
  if (KeyValueStore* store = engine.services().store) {
    const std::string stored = game::ProfileStore(*store).Get(game::keys::CurrentCarID);
    if (!stored.empty()) playerCar = stored;
  }
  RaceWorld world = BuildRaceWorld(scene, game::UiManager::kCars, true, playerCar);
  // Comes after the merge in BuildRaceWorld, so the lamps and the gantry body remain individual
  // objects that the manager can address.
  StartGantry gantry = AddStartGantry(scene, *world.circuit);

  GameObject* sun = scene.CreateObject("Sun");
  sun->transform().SetRotation(Quat::Euler(48, -35, 0));
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  light->shadows = LightShadows::Soft;
  // Without a render system the sky is skipped and the rest of the scene is built as usual.
  if (RenderSystem* render = RenderSystem::Find(engine)) {  // a cloudy sky over far hills
    auto sky = std::make_shared<Material>("RaceSky", "Skybox/Panoramic");
    sky->SetMainTexture(world_textures::CloudSky(11, {0.72f, 0.78f, 0.84f, 1}, false));
    sky->SetColor("_Tint", {1, 1, 1, 1});
    sky->SetFloat("_Rotation", 0);
    render->environment.skybox = sky;
  }

  GameObject* managerObject = scene.CreateObject("UiManager");
  auto* manager = managerObject->AddComponent<game::UiManager>();
  // Needs at least as many cars in the world as the manager has places; the count passed to
  // BuildRaceWorld above is what guarantees it, so change the two together.
  for (size_t i = 0; i < manager->car.size(); ++i) manager->car[i] = world.cars[i];
  manager->menuTemplate = engine.resources().Load(kRaceMenuTemplate);
  // Has to be set before BuildRaceHud, which writes the number into the lap counter.
  manager->totalLaps = 2;
  manager->waitTime = 2;
  for (int i = 0; i < 3; ++i) manager->startLights[static_cast<size_t>(i)] = gantry.lamps[i];
  manager->rendStartLight = gantry.body;
  auto red = std::make_shared<Material>("RaceStartLightRed", "Unlit");
  red->SetColor({0.16f, 0.035f, 0.035f, 1});
  auto green = std::make_shared<Material>("RaceStartLightGreen", "Unlit");
  green->SetColor({0.1f, 0.9f, 0.25f, 1});
  manager->lightTextureR = red;
  manager->lightTextureG = green;

  GameObject& player = world.cars[0]->gameObject();
  // These names are given in BuildRaceCar. The eye and the two interiors exist on the player's car
  // alone.
  Transform* playerChase = player.transform().Find("c");
  Transform* eye = player.transform().Find("Eye");
  if (Transform* hi = player.transform().Find("InteriorHi")) manager->interiorHi = &hi->gameObject();
  if (Transform* low = player.transform().Find("InteriorLow")) manager->interiorLow = &low->gameObject();

  // The fly-in: about 51 m from the grid, arriving after the first run of lamps.
  const game::RoutePoint start = world.circuit->GetRoutePoint(0);
  // Twelve metres behind the start is midway between the two rows of the grid, at 8 m and 16 m.
  GameObject* gridTarget = scene.CreateObject("GridTarget");
  gridTarget->transform().SetPositionAndRotation(start.position - start.direction * 12 + Vec3{0, 0.8f, 0},
                                                 Quat::LookRotation(start.direction));
  GameObject* dolly = AddCamera(scene, "StartingGridCam", 55, true);
  // The position comes first, because LookAt works out the rotation from where the camera stands.
  dolly->transform().SetPosition(gridTarget->transform().position() + Vec3{-22, 14, 44});
  dolly->transform().LookAt(gridTarget->transform().position());
  auto* fly = dolly->AddComponent<game::StartingGridDollyCam>();
  fly->target = &gridTarget->transform();
  fly->camManager = manager;
  fly->targetOffSet = {-6, 4, -10};

  // The selectable cameras, all hidden until the fly-in lands.
  GameObject* chase = scene.Instantiate(*BuildChaseCameraRig("Chase Camera"));
  chase->GetComponent<ChaseCamera>()->SetTarget(playerChase);
  chase->SetActive(false);
  GameObject* driver = AddCamera(scene, "Driver Camera", 38, false);
  auto* driverCam = driver->AddComponent<game::DriverCam>();
  driverCam->_car = world.cars[0];
  driverCam->_target = eye;
  // The dashboard is very close to the driver's eye, and a larger near plane would cut it open.
  driver->GetComponent<Camera>()->nearClipPlane = 0.05f;
  GameObject* tv = AddCamera(scene, "TV Camera", 35, false);
  tv->transform().SetPosition(world.circuit->GetRoutePosition(560) + Vec3{-30, 9, 0});
  tv->AddComponent<game::StaticCam>()->target = playerChase;
  GameObject* heli = AddCamera(scene, "Heli Camera", 50, false);
  auto* ariel = heli->AddComponent<game::ArielCam>();
  ariel->Target = &player.transform();
  ariel->Offset = {0, 35, -55};
  manager->cameras = {chase, driver, tv, heli};

  // Handed over in its own field and left out of `cameras`, so it is not among the selectable
  // views.
  GameObject* finalCam = AddCamera(scene, "FinalCam", 45, false);
  finalCam->transform().SetPosition(start.position + Vec3{-26, 10, -24});
  finalCam->transform().LookAt(start.position + start.direction * 20);
  manager->finalCam = finalCam;

  BuildRaceHud(scene, *manager);
}

// The builder captures the Resources pointer by value, so it still works after this function has
// returned, provided the engine's resources are alive. BuildRaceScene loads the menu under the
// same template name.
void RegisterRaceScene(Engine& engine) {
  Resources* resources = &engine.resources();
  resources->RegisterTemplate(kRaceMenuTemplate, [resources] { return BuildRaceMenu(*resources); });
  engine.scenes().Register(kRaceSceneName, BuildRaceScene);
}

}  // namespace cw::content::race
