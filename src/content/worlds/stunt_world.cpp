#include "content/worlds/stunt_world.h"

#include <string>
#include <vector>

#include "content/worlds/challenge_catalogue.h"
#include "content/worlds/challenge_templates.h"
#include "content/worlds/static_world_builder.h"
#include "content/worlds/world_atmosphere.h"
#include "content/worlds/world_layers.h"
#include "content/worlds/world_palette.h"
#include "content/worlds/world_pieces.h"
#include "content/worlds/world_props.h"
#include "content/worlds/world_resources.h"
#include "game/driving/interactive_trigger.h"
#include "game/driving/restart_car_positions.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/static_batcher.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {

constexpr float kH = kStuntDeckHeight;
constexpr float kDeckWidth = 12;
constexpr float kStartZ = -390;
constexpr float kBatchTile = 200;  // m, static batching tiles

float CourseX(int level) { return -160 + 160 * static_cast<float>(level); }

struct Span {
  float z0, z1;
};
struct Ramp {
  float z;  // centre
  float height, length;
};

// One course, along +z at its level's x; every value in metres along the course.
struct StuntCourse {
  std::vector<Span> decks;
  std::vector<Ramp> kickers;
  std::vector<Span> halfPipes;
  std::vector<float> boosts;
  Span gravity{};
  std::vector<Vec2> tnts;  // (x offset, z)
  float coinZ = 0;
  float starterZ = 0;  // the parkour start's placement point
  std::vector<float> checkpoints;
  std::vector<float> restarts;
};

StuntCourse PlanCourse(int level) {
  StuntCourse c;
  float gap = 24 + 6 * static_cast<float>(level);  // the big gaps grow with the level
  float kick = 1.6f + 0.5f * static_cast<float>(level);
  float z = -400;
  // Start deck: the level-0 kicker stands 120 m ahead of the start, a coin half-way on the line.
  c.decks.push_back({z, -250});
  c.starterZ = kStartZ + 20;
  c.coinZ = kStartZ + 60;
  c.boosts.push_back(-300);
  c.kickers.push_back({kStartZ + 120, kick, 10});
  z = -250 + gap;
  // Landing deck, a wedge ramp at its end, a second gap.
  c.decks.push_back({z, z + 120});
  c.checkpoints.push_back(z + 20);
  c.boosts.push_back(z + 70);
  c.kickers.push_back({z + 105, 3 + 0.5f * static_cast<float>(level), 16});
  z += 120 + gap;
  // The long deck: half-pipe, then the zero-gravity stretch and tnt barrels.
  float longStart = z;
  c.decks.push_back({z, z + 300});
  c.checkpoints.push_back(z + 15);
  c.halfPipes.push_back({z + 30, z + 90});
  c.checkpoints.push_back(z + 100);
  c.gravity = {z + 130, z + 190};
  c.checkpoints.push_back(z + 200);
  c.tnts.push_back({-3, z + 230});
  c.tnts.push_back({3, z + 250});
  if (level >= 1) c.tnts.push_back({0, z + 270});
  c.checkpoints.push_back(z + 240);
  c.boosts.push_back(z + 265);
  c.kickers.push_back({z + 290, kick + 1, 12});
  z += 300 + gap;
  // The finish deck.
  c.decks.push_back({z, z + 140});
  c.checkpoints.push_back(z + 30);
  if (level >= 1) c.checkpoints.push_back(z + 70);
  if (level >= 2) c.checkpoints.push_back(z + 100);
  c.checkpoints.push_back(z + 130);
  (void)longStart;
  // Restart points every 60 m on the decks.
  for (const Span& d : c.decks)
    for (float r = d.z0 + 10; r < d.z1 - 5; r += 60) c.restarts.push_back(r);
  return c;
}

ChallengePlan StuntPlan(int level) {
  StuntCourse c = PlanCourse(level);
  float x = CourseX(level);
  ChallengePlan plan;
  plan.start = {{x, kH + 0.1f, c.starterZ}, Quat::Identity()};
  for (float z : c.checkpoints) plan.checkpoints.push_back({{x, kH + 0.1f, z}, Quat::Identity()});
  plan.routeLength = c.checkpoints.back() - c.starterZ;
  plan.values.winCash = kStuntRewards[static_cast<size_t>(level)];
  plan.values.loseCash = kStuntRewards[static_cast<size_t>(level)] / 5;
  plan.values.cupReward = 1 + level;
  return plan;
}

GameObject* Drawn(Scene& scene, Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, Vec3 at, Quat rotation = {}) {
  GameObject* o = scene.CreateObject(name, parent);
  o->transform().SetPositionAndRotation(at, rotation);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
  return o;
}

GameObject* Volume(Scene& scene, Transform* parent, const std::string& name, const std::string& tag, Vec3 at,
                   Vec3 size) {
  GameObject* o = scene.CreateObject(name, parent);
  o->transform().SetPosition(at);
  o->SetTag(tag);
  o->SetLayer(kTriggersLayer);
  auto* box = o->AddComponent<BoxCollider>();
  box->isTrigger = true;
  box->size = size;
  return o;
}

// The arena round a course, all drawn only: flags along the decks' edges, an arch over the start
// with the arena's name, grandstands and light towers on the ground to the left of the course,
// and a dirt track under it.
void AddArenaDressing(StaticWorldBuilder& course, const StuntCourse& c, float x, const WorldPalette& p) {
  static const auto pole = BuildCylinder(0.07f, 4, 6, "FlagPole");
  static const auto flag = BuildBox({0.04f, 1.1f, 1.6f}, {0, 0, -0.8f}, "Flag");
  int k = 0;
  for (const Span& d : c.decks)
    for (float z = d.z0 + 12; z < d.z1 - 4; z += 36)
      for (float s : {-1.0f, 1.0f}) {
        Vec3 base{x + s * (kDeckWidth / 2 + 0.4f), kH, z};
        course.Add(*pole, p.lampPost, base + Vec3{0, 2, 0});
        course.Add(*flag, p.flags[static_cast<size_t>(k++ % 4)], base + Vec3{0, 3.4f, 0});
      }
  // The start arch, clear of the line.
  float archZ = kStartZ + 45;
  for (float s : {-1.0f, 1.0f})
    course.Add(*BuildBox({0.6f, 9, 0.6f}), p.barrier, {x + s * (kDeckWidth / 2 + 1), kH + 4.5f, archZ});
  course.Add(*BuildBox({kDeckWidth + 2.6f, 0.6f, 0.6f}), p.barrier, {x, kH + 8.7f, archZ});
  course.Add(*BuildBox({kDeckWidth, 2.2f, 0.2f}), p.arenaSign, {x, kH + 7.2f, archZ}, Quat::Euler(0, 180, 0));
  // Grandstands facing the course, their top rows level with the deck: a raked crowd, a back wall,
  // a roof on posts; advertising boards on the ground between them.
  float z0 = c.decks.front().z0, z1 = c.decks.back().z1;
  static const auto rake = BuildWedge({40, 18, 16}, "StandRake");
  static const auto board = BuildBox({14, 3.2f, 0.3f}, {0, 1.6f, 0}, "AdBoard");
  static const auto tyre = BuildCylinder(0.7f, 0.45f, 10, "Tyre");
  int stand = 0;
  for (float z = z0 + 95; z < z1 - 20; z += 120, ++stand) {
    // Left of the course every 120 m; right of it (past the parkour platforms) every other time.
    for (float side : {-1.0f, 1.0f}) {
      if (side > 0 && stand % 2 == 0) continue;
      Vec3 at{x + side * (side < 0 ? 34.0f : 48.0f), 9, z};
      Quat face = Quat::Euler(0, side * -90, 0);  // the low front edge towards the course
      course.Add(*rake, p.crowd, at, face);
      course.Add(*BuildBox({1, 24, 40}), p.rampBlue, at + Vec3{side * 8.5f, 3, 0});
      course.Add(*BuildBox({20, 0.5f, 42}), p.standFrame, at + Vec3{side, 15, 0}, Quat::Euler(0, 0, side * -8));
      for (float pz : {-19.0f, 19.0f}) course.Add(*BuildBox({0.5f, 6, 0.5f}), p.lampPost, at + Vec3{-side * 7, 11, pz});
    }
    // Between this stand and the next: a board and stacks of tyres.
    Vec3 gap{x - 26, 0, z + 60};
    course.Add(*board, p.adBoards[static_cast<size_t>(stand) % p.adBoards.size()], gap, Quat::Euler(0, -90, 0));
    for (int t = 0; t < 5; ++t)
      course.Add(*tyre, p.lampPost,
                 gap + Vec3{6, 0.23f + 0.45f * static_cast<float>(t % 3), -8 + 1.5f * static_cast<float>(t)});
  }
  // Light towers at the course's ends.
  for (float z : {z0 - 10, (z0 + z1) / 2, z1 + 10}) {
    Vec3 base{x + 30, 0, z};
    course.Add(*BuildCylinder(0.5f, 34, 8), p.lampPost, base + Vec3{0, 17, 0});
    course.Add(*BuildBox({4, 2.4f, 0.6f}), p.lampGlow, base + Vec3{0, 34, 0}, Quat::Euler(20, 0, 0));
  }
  // A dirt track under the course, a little above the grass.
  course.Add(*FlatStrip(z1 - z0 + 40, 30, 8), p.dirt, {x, 0.03f, (z0 + z1) / 2});
}

void BuildLevel(Engine& engine, Scene& scene, GameObject* levelObject, int level, const WorldPalette& p) {
  StuntCourse c = PlanCourse(level);
  float x = CourseX(level);
  Transform* parent = &levelObject->transform();
  StaticWorldBuilder course(scene, 2000, 2000, scene.CreateObject("Course", parent));
  for (const Span& d : c.decks) {
    float len = d.z1 - d.z0;
    Vec3 centre{x, kH - 0.5f, (d.z0 + d.z1) / 2};
    course.Add(*BuildBox({kDeckWidth, 1, len}), p.asphalt, centre, {}, Vec3::One(), StaticCollision::Road);
    for (float s : {-1.0f, 1.0f}) {
      // Red and white kerbs on top, a striped fascia down the side.
      course.Add(*FlatStrip(len - 1, 0.6f), p.rumble, {x + s * (kDeckWidth / 2 - 0.4f), kH + 0.01f, centre.z}, {});
      course.Add(*BuildBox({0.1f, 1.2f, len}), p.rumble, {x + s * (kDeckWidth / 2 + 0.05f), kH - 0.55f, centre.z}, {});
    }
    for (float z = d.z0 + 8; z < d.z1; z += 30) {  // supports down to the ground, with a cross-beam
      course.Add(*BuildCylinder(0.8f, kH - 1, 10), p.rampBlue, {x, (kH - 1) / 2, z}, {});
      course.Add(*BuildBox({kDeckWidth - 2, 0.8f, 0.8f}), p.rampBlue, {x, kH - 1.4f, z}, {});
    }
  }
  for (const Ramp& k : c.kickers) {
    auto wedge = BuildWedge({8, k.height, k.length});
    course.Add(*wedge, p.chevron, {x, kH + k.height / 2, k.z}, {}, Vec3::One(), StaticCollision::Road);
  }
  for (const Span& h : c.halfPipes)
    course.Add(*HalfPipeMesh(h.z1 - h.z0, 8, 4), p.concrete, {x, kH + 0.02f, (h.z0 + h.z1) / 2}, {}, Vec3::One(),
               StaticCollision::Road);
  AddArenaDressing(course, c, x, p);
  course.Finish();

  Transform* zones = &scene.CreateObject("Zones", parent)->transform();
  int k = 0;
  for (float z : c.boosts) {
    GameObject* b = Volume(scene, zones, "SpeedBoost_" + std::to_string(k++), "speedBoost", {x, kH + 1, z}, {6, 2, 4});
    Drawn(scene, &b->transform(), "Pad", FlatStrip(4, 6), p.boost, {x, kH + 0.02f, z});
  }
  GameObject* g =
      Volume(scene, zones, "NoGravity_0", "interactiveTrigger", {x, kH + 10, (c.gravity.z0 + c.gravity.z1) / 2},
             {kDeckWidth + 4, 20, c.gravity.z1 - c.gravity.z0});
  auto* gt = g->AddComponent<game::InteractiveTrigger>();
  gt->voidEnterName = "EnterNoGravityZone";
  gt->voidExitName = "ExitNoGravityZone";
  Drawn(scene, &g->transform(), "Glow", FlatStrip(c.gravity.z1 - c.gravity.z0, kDeckWidth), p.gravity,
        {x, kH + 0.02f, (c.gravity.z0 + c.gravity.z1) / 2});
  k = 0;
  for (Vec2 t : c.tnts) {
    GameObject* b = scene.CreateObject("Tnt_" + std::to_string(k++), zones);
    b->transform().SetPosition({x + t.x, kH, t.y});
    b->SetTag("tnt");
    b->SetLayer(kTriggersLayer);
    auto* s = b->AddComponent<SphereCollider>();
    s->isTrigger = true;
    s->radius = 1.1f;
    Drawn(scene, &b->transform(), "Barrel", BuildCylinder(0.45f, 1.2f, 14), p.tntRed, {x + t.x, kH + 0.6f, t.y});
  }
  // The restart zone under the whole course.
  float z0 = c.decks.front().z0, z1 = c.decks.back().z1;
  GameObject* restart =
      Volume(scene, zones, "RestartZone_0", "restartZone", {x, 6, (z0 + z1) / 2}, {60, 12, z1 - z0 + 60});
  auto* keeper = restart->AddComponent<game::RestartCarPositions>();
  k = 0;
  for (float z : c.restarts) {
    GameObject* pos = scene.CreateObject("Pos" + std::to_string(k++), &restart->transform());
    pos->transform().SetPosition({x, kH + 0.1f, z});
    keeper->restartPositions.push_back(&pos->transform());
  }
  // A coin on the line to the first kicker.
  AddCoin(scene.CreateObject("Coins", parent), "Coin0", {x, kH, c.coinZ});
  // The level's parkour start.
  ChallengePlan plan = StuntPlan(level);
  GameObject* starter = scene.Instantiate(*BuildStarter(kParkour, 100 + level, 0, plan, kDeckWidth), parent);
  (void)starter;
  (void)engine;
  AddStuntProps(scene, parent, x, kH, kStartZ, p);
}

}  // namespace

Vec3 StuntStartPoint(int level) { return {CourseX(level), kH + 0.15f, kStartZ}; }

void BuildStuntWorld(Engine& engine, Scene& scene) {
  RegisterWorldLayers(engine);
  WorldPalette palette = WorldPalette::Make();
  {
    StaticWorldBuilder ground(scene, 1600, 400);
    for (int tz = 0; tz < 4; ++tz)
      for (int tx = 0; tx < 4; ++tx) {
        Vec3 centre{-600 + 400.0f * static_cast<float>(tx), 0, -600 + 400.0f * static_cast<float>(tz)};
        ground.Add(*FlatStrip(400, 400, 4), palette.mownGrass, centre, {}, Vec3::One(), StaticCollision::Ground);
      }
    // Between and beside the courses: sponsors' cubes and low stacks of tyres, seen from the decks.
    static const auto cube = BuildBox({7, 7, 7}, {0, 3.5f, 0}, "SponsorCube");
    static const auto tyres = BuildCylinder(0.7f, 1.4f, 10, "TyreStack");
    int k = 0;
    for (float x : {-240.0f, -80.0f, 80.0f, 240.0f})
      for (float z = -330; z < 640; z += 90, ++k) {
        ground.Add(*cube, palette.adBoards[static_cast<size_t>(k) % palette.adBoards.size()], {x, 0, z},
                   Quat::Euler(0, 20.0f * static_cast<float>(k % 5), 0));
        for (int t = 0; t < 6; ++t)
          ground.Add(*tyres, t % 2 ? palette.lampPost : palette.marking,
                     {x + 10 + 1.5f * static_cast<float>(t), 0.7f, z + 30});
      }
    ground.Finish();
  }
  AddAtmosphere(engine, scene, {35, 20, 0}, 7);
  Transform* levels = &scene.CreateObject("Levels")->transform();
  Transform* starts = &scene.CreateObject("StartPoints")->transform();
  for (int l = 0; l < kStuntLevels; ++l) {
    GameObject* level = scene.CreateObject("Level" + std::to_string(l), levels);
    BuildLevel(engine, scene, level, l, palette);
    GameObject* start = scene.CreateObject("StartPoint" + std::to_string(l), starts);
    start->transform().SetPosition(StuntStartPoint(l));
  }
  scene.CreateObject("EventsParent");
  // The set-up moves the car start to the stored level's start point; this is its default.
  scene.CreateObject("CarStart")->transform().SetPosition(StuntStartPoint(0));
  // Last: everything static made above is drawn as one mesh per tile and material. The set-up
  // shows only the stored level, so each level is merged on its own, its batches under it.
  for (auto& level : levels->gameObject().children()) MergeStaticMeshes(*level, kBatchTile);
  for (auto& root : scene.roots())
    if (root.get() != &levels->gameObject()) MergeStaticMeshes(*root, kBatchTile);
}

void RegisterStuntChallenges(Engine& engine) {
  for (int level = 0; level < kStuntLevels; ++level)
    for (int stored = 0; stored <= kMaxChallengeLevel; ++stored)
      engine.resources().RegisterTemplate(LayoutPath(kParkour, stored, 100 + level), [level] {
        return BuildLayout(kParkour, 100 + level, 0, StuntPlan(level), false);
      });
}

}  // namespace cw::content
