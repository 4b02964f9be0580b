#include "content/race/race_scenery.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/race/race_circuit.h"
#include "game/race/waypoint_manager.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace cw::content::race {

namespace {

constexpr float kBarrierOffset = 17;  // m from the centre line
constexpr float kBarrierSpacing = 6;  // m
constexpr int kTrees = 300;

std::shared_ptr<Material> Surface(const char* name, Color color, const char* shader = "Standard") {
  auto m = std::make_shared<Material>(name, shader);
  m->SetColor(color);
  if (std::string(shader) == "Unlit") m->SetColor("_EmissionColor", color);
  return m;
}

GameObject* Drawn(Scene& scene, GameObject* parent, std::string name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, Vec3 at, Quat rotation = Quat::Identity()) {
  GameObject* o = scene.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
  o->transform().SetPositionAndRotation(at, rotation);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
  return o;
}

// Centre-line samples, to keep scenery off the road wherever the circuit passes.
std::vector<Vec3> Samples(game::WaypointManager& route, float step) {
  std::vector<Vec3> out;
  for (float d = 0; d < route.Length; d += step) out.push_back(route.GetRoutePosition(d));
  return out;
}

float DistanceToRoute(const std::vector<Vec3>& samples, Vec3 p) {
  float best = 1e9f;
  for (const Vec3& s : samples) best = std::min(best, (Vec3{s.x - p.x, 0, s.z - p.z}).Length());
  return best;
}

void AddBarriers(Scene& scene, game::WaypointManager& route, const std::vector<Vec3>& samples) {
  GameObject* group = scene.CreateObject("Barriers");
  auto mesh = BuildBox({4.8f, 0.9f, 0.9f}, {0, 0.45f, 0}, "RaceBarrier");
  auto material = Surface("RaceBarrierMat", {0.85f, 0.2f, 0.15f, 1});
  int n = 0;
  for (float d = 0; d < route.Length; d += kBarrierSpacing) {
    const game::RoutePoint p = route.GetRoutePoint(d);
    const Vec3 right = Cross(Vec3::Up(), p.direction).Normalized();
    for (float side : {-1.0f, 1.0f}) {
      const Vec3 at = p.position + right * (side * kBarrierOffset);
      if (DistanceToRoute(samples, at) < kBarrierOffset - 1.5f) continue;  // inside a tight bend
      GameObject* b = Drawn(scene, group, "Barrier" + std::to_string(n++), mesh, material, at,
                            Quat::LookRotation(right));
      auto* box = b->AddComponent<BoxCollider>();
      box->size = {4.8f, 0.9f, 0.9f};
      box->center = {0, 0.45f, 0};
    }
  }
}

void AddTrees(Scene& scene, const std::vector<Vec3>& samples, Random& random) {
  GameObject* group = scene.CreateObject("Trees");
  auto cone = std::make_shared<Mesh>("RaceTreeCrown");
  {
    // A cone: a ring of points and a tip.
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    constexpr int kSides = 10;
    v.push_back({0, 6, 0});
    for (int i = 0; i < kSides; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / kSides;
      v.push_back({2.4f * std::cos(a), 1.5f, 2.4f * std::sin(a)});
    }
    for (uint32_t i = 0; i < kSides; ++i) idx.insert(idx.end(), {0, 1 + (i + 1) % kSides, 1 + i});
    cone->SetVertices(std::move(v));
    cone->SetTriangles(idx);
    cone->RecalculateNormals();
    cone->RecalculateBounds();
  }
  auto trunk = BuildCylinder(0.3f, 1.6f, 8, "RaceTreeTrunk");
  auto leaves = Surface("RaceLeaves", {0.12f, 0.32f, 0.12f, 1});
  auto bark = Surface("RaceBark", {0.32f, 0.22f, 0.13f, 1});
  int placed = 0;
  for (int attempt = 0; attempt < kTrees * 6 && placed < kTrees; ++attempt) {
    const Vec3 at{random.Range(-450.0f, 700.0f), 0, random.Range(-500.0f, 900.0f)};
    if (DistanceToRoute(samples, at) < 30) continue;
    const float scale = random.Range(0.8f, 1.5f);
    GameObject* tree = scene.CreateObject("Tree" + std::to_string(placed++), &group->transform());
    tree->transform().SetPosition(at);
    tree->transform().SetLocalScale({scale, scale, scale});
    Drawn(scene, tree, "Trunk", trunk, bark, at + Vec3{0, 0.8f * scale, 0})->transform().SetLocalScale(Vec3::One());
    Drawn(scene, tree, "Crown", cone, leaves, at);
  }
}

void AddGrandstand(Scene& scene, game::WaypointManager& route) {
  const game::RoutePoint p = route.GetRoutePoint(60);
  const Vec3 left = Cross(p.direction, Vec3::Up()).Normalized();
  const Vec3 base = p.position + left * 28;
  const Quat facing = Quat::LookRotation(-left);
  GameObject* stand = scene.CreateObject("Grandstand");
  stand->transform().SetPositionAndRotation(base, facing);
  auto concrete = Surface("RaceStandConcrete", {0.62f, 0.62f, 0.6f, 1});
  auto seats = Surface("RaceStandSeats", {0.15f, 0.35f, 0.75f, 1});
  auto steps = BuildBox({90, 1, 2}, {}, "RaceStandStep");
  for (int i = 0; i < 8; ++i) {
    GameObject* s = scene.CreateObject("Step" + std::to_string(i), &stand->transform());
    s->transform().SetLocalPosition({0, 0.5f + static_cast<float>(i), -static_cast<float>(i) * 2});
    s->AddComponent<MeshFilter>(steps);
    s->AddComponent<MeshRenderer>()->SetMaterial(i % 2 ? seats : concrete);
  }
  GameObject* roof = scene.CreateObject("Roof", &stand->transform());
  roof->transform().SetLocalPosition({0, 12, -8});
  roof->AddComponent<MeshFilter>(BuildBox({94, 0.4f, 20}, {}, "RaceStandRoof"));
  roof->AddComponent<MeshRenderer>()->SetMaterial(Surface("RaceStandRoofMat", {0.85f, 0.85f, 0.88f, 1}));
}

}  // namespace

void AddScenery(Scene& scene, game::WaypointManager& route, Random& random) {
  const std::vector<Vec3> samples = Samples(route, 8);
  AddBarriers(scene, route, samples);
  AddGrandstand(scene, route);
  AddTrees(scene, samples, random);
}

StartGantry AddStartGantry(Scene& scene, game::WaypointManager& route) {
  const game::RoutePoint p = route.GetRoutePoint(0);
  GameObject* gantry = scene.CreateObject("StartGantry");
  gantry->transform().SetPositionAndRotation(p.position, Quat::LookRotation(p.direction));
  auto steel = Surface("RaceGantrySteel", {0.3f, 0.32f, 0.36f, 1});
  for (float x : {-kRoadWidth * 0.5f - 1.5f, kRoadWidth * 0.5f + 1.5f}) {
    GameObject* post = scene.CreateObject("Post", &gantry->transform());
    post->transform().SetLocalPosition({x, 3.5f, 0});
    post->AddComponent<MeshFilter>(BuildBox({0.5f, 7, 0.5f}, {}, "RaceGantryPost"));
    post->AddComponent<MeshRenderer>()->SetMaterial(steel);
  }
  GameObject* beam = scene.CreateObject("Beam", &gantry->transform());
  beam->transform().SetLocalPosition({0, 7, 0});
  beam->AddComponent<MeshFilter>(BuildBox({kRoadWidth + 3.5f, 0.6f, 0.6f}, {}, "RaceGantryBeam"));
  beam->AddComponent<MeshRenderer>()->SetMaterial(steel);

  StartGantry out;
  GameObject* body = scene.CreateObject("StartLight", &gantry->transform());
  body->transform().SetLocalPosition({0, 6, -0.1f});
  body->AddComponent<MeshFilter>(BuildBox({3.6f, 1.3f, 0.4f}, {}, "RaceStartLightBody"));
  out.body = body->AddComponent<MeshRenderer>();
  auto red = Surface("RaceLampRed", {1, 0.05f, 0.03f, 1}, "Unlit");
  auto disc = BuildCylinder(0.42f, 0.1f, 20, "RaceLampDisc");
  for (int i = 0; i < 3; ++i) {
    GameObject* lamp = scene.CreateObject("Lamp" + std::to_string(i), &gantry->transform());
    // Faces the grid: the disc's axis along the road.
    lamp->transform().SetLocalPosition({-1.1f + 1.1f * static_cast<float>(i), 6, -0.35f});
    lamp->transform().SetLocalRotation(Quat::Euler(90, 0, 0));
    lamp->AddComponent<MeshFilter>(disc);
    lamp->AddComponent<MeshRenderer>()->SetMaterial(red);
    out.lamps[i] = lamp;
  }
  return out;
}

}  // namespace cw::content::race
