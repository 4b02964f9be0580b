/*
 * Dresses the circuit with barriers, a grandstand and trees, and builds the start gantry as a
 * separate step. AddScenery samples the centre line once; barriers and trees both test candidate
 * spots against those samples to stay off the road. Barriers and trees are appended into growing
 * meshes that AddChunk turns into scene objects once a chunk is full or its run ends, so whatever
 * is still open after a loop has to be added by hand. Only the barriers get colliders here. The
 * gantry hands back pointers to its lamps and light body so that other code can switch them.
 */
#include "content/race/race_scenery.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/art/world_textures.h"
#include "content/race/race_circuit.h"
#include "game/race/waypoint_manager.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace cw::content::race {

namespace {

constexpr float kBarrierOffset = 17;  // m from the centre line
// Blocks are 4.8 m long, so on a straight this leaves gaps of 1.2 m between them.
constexpr float kBarrierSpacing = 6;  // m
// An upper limit: AddTrees gives up after six attempts per tree, so a crowded map may get fewer.
constexpr int kTrees = 300;

// An "Unlit" surface gets its colour as emission as well; other shaders only get the base colour.
std::shared_ptr<Material> Surface(const char* name, Color color, const char* shader = "Standard") {
  auto m = std::make_shared<Material>(name, shader);
  m->SetColor(color);
  if (std::string(shader) == "Unlit") m->SetColor("_EmissionColor", color);
  return m;
}

[[maybe_unused]] GameObject* Drawn(Scene& scene, GameObject* parent, std::string name, std::shared_ptr<Mesh> mesh,
                                   std::shared_ptr<Material> material, Vec3 at, Quat rotation = Quat::Identity()) {
  GameObject* o = scene.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
  o->transform().SetPositionAndRotation(at, rotation);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
  return o;
}

// Centre-line samples, to keep scenery off the road wherever the circuit passes.
std::vector<Vec3> Samples(game::WaypointManager& route, float step) {
  // Stops short of route.Length, which on a closed lap is the first sample again.
  std::vector<Vec3> out;
  for (float d = 0; d < route.Length; d += step) out.push_back(route.GetRoutePosition(d));
  return out;
}

// Distance in plan, ignoring height, to the nearest sample rather than to the line itself, so it
// can read slightly long. With samples 8 m apart, a point 17 m from a straight and midway between
// two of them reads sqrt(17² + 4²), about 17.5 m. An empty list gives 1e9, which counts as clear
// of the road.
float DistanceToRoute(const std::vector<Vec3>& samples, Vec3 p) {
  float best = 1e9f;
  for (const Vec3& s : samples) best = std::min(best, (Vec3{s.x - p.x, 0, s.z - p.z}).Length());
  return best;
}

// Static scenery is merged into a few meshes: hundreds of separate objects would cost every
// per-object pass of every frame, while a merged chunk is one draw and one collider.
constexpr int kPiecesPerChunk = 40;

// Turns a finished mesh into one object under the parent. The materials are matched to the mesh's
// submeshes by index, so their order must follow the submesh numbers used when the pieces were
// appended.
GameObject* AddChunk(Scene& scene, GameObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                     std::vector<std::shared_ptr<Material>> materials, bool collide) {
  mesh->RecalculateBounds();
  GameObject* o = scene.CreateObject(name, &parent.transform());
  // The collider has to be made before the mesh filter, because the move below leaves the local
  // mesh pointer empty.
  if (collide)
    o->AddComponent<MeshCollider>()->mesh = std::make_shared<CollisionMesh>(name, mesh->vertices(), mesh->indices());
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->sharedMaterials = std::move(materials);
  return o;
}

// Each side's barriers in short runs, so a chunk's bounds stay beside the road and the wheels'
// ground rays rarely look into one.
constexpr int kBarriersPerChunk = 12;

// Walks the lap once and places a block on both sides at each step, with a separate open run per
// side, so that a gap on the inside of a bend does not cut the run on the outside.
void AddBarriers(Scene& scene, game::WaypointManager& route, const std::vector<Vec3>& samples) {
  GameObject* group = scene.CreateObject("Barriers");
  // Centred 0.45 m up, half its height, so that a block placed at road height stands on the
  // ground.
  auto block = BuildBox({4.8f, 0.9f, 0.9f}, {0, 0.45f, 0}, "RaceBarrierBlock");
  auto material = Surface("RaceBarrierMat", Color::White());  // each block half red, half white
  material->SetMainTexture(world_textures::TwoTone({0.85f, 0.16f, 0.12f, 1}, {0.95f, 0.95f, 0.95f, 1}));
  struct Run {
    std::shared_ptr<Mesh> mesh;
    int pieces = 0;
  };
  // Index 0 is the left side and 1 the right, as chosen by the sign in the loop below.
  Run runs[2];
  int chunks = 0;
  // Does nothing for a run without blocks, so it can be called at each skipped position. Resetting
  // the run drops its mesh pointer, and the next block on that side starts a new mesh.
  auto flush = [&](Run& run) {
    if (!run.mesh) return;
    AddChunk(scene, *group, "Barriers" + std::to_string(chunks++), run.mesh, {material}, true);
    run = {};
  };
  for (float d = 0; d < route.Length; d += kBarrierSpacing) {
    const game::RoutePoint p = route.GetRoutePoint(d);
    const Vec3 right = Cross(Vec3::Up(), p.direction).Normalized();
    for (int side = 0; side < 2; ++side) {
      Run& run = runs[side];
      const Vec3 at = p.position + right * ((side ? 1.0f : -1.0f) * kBarrierOffset);
      // On a straight the nearest sample is 17 to 17.5 m away, so the block passes the 15.5 m
      // limit. A smaller distance means that the road bends towards this spot or that another part
      // of the circuit runs close by.
      if (DistanceToRoute(samples, at) < kBarrierOffset - 1.5f) {  // inside a tight bend: end the run
        flush(run);
        continue;
      }
      if (!run.mesh) run.mesh = std::make_shared<Mesh>("RaceBarriers" + std::to_string(chunks));
      // Looking along `right` turns the block's long x side parallel to the road.
      AppendMesh(*run.mesh, *block, at, Quat::LookRotation(right));
      // Twelve blocks at 6 m steps make a run of about 71 m on a straight: 66 m between the outer
      // centres plus one block length.
      if (++run.pieces == kBarriersPerChunk) flush(run);
    }
  }
  // The lap rarely ends on a full run, so the rest of both sides is added here.
  flush(runs[0]);
  flush(runs[1]);
}

// The tip is vertex 0 and the ring is vertices 1 to `sides`. The underside is left open.
std::shared_ptr<Mesh> BuildCone(float radius, float bottom, float top, int sides) {
  std::vector<Vec3> v{{0, top, 0}};
  std::vector<uint32_t> idx;
  for (int i = 0; i < sides; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    v.push_back({radius * std::cos(a), bottom, radius * std::sin(a)});
  }
  const auto n = static_cast<uint32_t>(sides);
  // The modulo closes the ring: with 10 sides the last triangle is {0, 1, 10}. The order of the
  // corners decides which way the face looks.
  for (uint32_t i = 0; i < n; ++i) idx.insert(idx.end(), {0, 1 + (i + 1) % n, 1 + i});
  auto cone = std::make_shared<Mesh>("RaceTreeCrown");
  cone->SetVertices(std::move(v));
  cone->SetTriangles(idx);
  cone->RecalculateNormals();
  return cone;
}

// Scatters trees by drawing random spots and rejecting those near the road. Scale and turn are
// drawn only for accepted spots, so a change to the route or the clearance also changes the trees
// that follow for the same seed.
void AddTrees(Scene& scene, const std::vector<Vec3>& samples, Random& random) {
  GameObject* group = scene.CreateObject("Trees");
  auto crown = BuildCone(2.4f, 1.5f, 6, 10);
  auto trunk = BuildCylinder(0.3f, 1.6f, 8, "RaceTreeTrunk");
  std::vector<std::shared_ptr<Material>> materials = {Surface("RaceBark", {0.32f, 0.22f, 0.13f, 1}),
                                                      Surface("RaceLeaves", {0.12f, 0.32f, 0.12f, 1})};
  std::shared_ptr<Mesh> chunk;
  int placed = 0, inChunk = 0, chunks = 0;
  for (int attempt = 0; attempt < kTrees * 6 && placed < kTrees; ++attempt) {
    const Vec3 at{random.Range(-450.0f, 700.0f), 0, random.Range(-500.0f, 900.0f)};
    // 30 m also keeps the trees well behind the barriers, which stand 17 m out.
    if (DistanceToRoute(samples, at) < 30) continue;
    const float scale = random.Range(0.8f, 1.5f);
    const Quat turn = Quat::Euler(0, random.Range(0.0f, 360.0f), 0);
    if (!chunk) chunk = std::make_shared<Mesh>("RaceTrees" + std::to_string(chunks));
    // The trunk is lifted by half its scaled height: at scale 1.5 it is 2.4 m tall and its centre
    // lies at 1.2 m. Trunks go to submesh 0 and crowns to submesh 1, in the order of `materials`.
    AppendMesh(*chunk, *trunk, at + Vec3{0, 0.8f * scale, 0}, turn, Vec3::One() * scale, 0);
    // The crown's lower edge at 1.5 m overlaps the trunk's top at 1.6 m before scaling, so no gap
    // shows.
    AppendMesh(*chunk, *crown, at, turn, Vec3::One() * scale, 1);
    ++placed;
    if (++inChunk == kPiecesPerChunk) {
      AddChunk(scene, *group, "Trees" + std::to_string(chunks++), chunk, materials, false);
      chunk.reset();
      inChunk = 0;
    }
  }
  // With all 300 trees placed there are seven full chunks, and the last 20 trees are added here.
  if (chunk) AddChunk(scene, *group, "Trees" + std::to_string(chunks), chunk, materials, false);
}

// Stands 28 m left of the centre line, 60 m past the route's start. The stand's local z axis
// points at the road and its x axis runs along it, so the rows need only local offsets.
void AddGrandstand(Scene& scene, game::WaypointManager& route) {
  const game::RoutePoint p = route.GetRoutePoint(60);
  const Vec3 left = Cross(p.direction, Vec3::Up()).Normalized();
  const Vec3 base = p.position + left * 28;
  const Quat facing = Quat::LookRotation(-left);
  GameObject* stand = scene.CreateObject("Grandstand");
  stand->transform().SetPositionAndRotation(base, facing);
  auto concrete = Surface("RaceStandConcrete", {0.62f, 0.62f, 0.6f, 1});
  auto seats = Surface("RaceStandSeats", Color::White());
  seats->SetMainTexture(world_textures::Crowd());
  seats->SetTextureScale(Material::kMainTexture, {6, 0.5f});  // a crowd along each row
  auto steps = BuildBox({90, 1, 2}, {}, "RaceStandStep");
  for (int i = 0; i < 8; ++i) {
    GameObject* s = scene.CreateObject("Step" + std::to_string(i), &stand->transform());
    // Each row is 1 m higher and 2 m further back: row 0 is at height 0.5 m, row 7 at 7.5 m and 14
    // m behind it.
    s->transform().SetLocalPosition({0, 0.5f + static_cast<float>(i), -static_cast<float>(i) * 2});
    s->AddComponent<MeshFilter>(steps);
    s->AddComponent<MeshRenderer>()->SetMaterial(i % 2 ? seats : concrete);
  }
  GameObject* roof = scene.CreateObject("Roof", &stand->transform());
  // The 20 m deep roof reaches from 2 m in front of the stand's origin to 18 m behind it, past the
  // front and back edges of the rows.
  roof->transform().SetLocalPosition({0, 12, -8});
  roof->AddComponent<MeshFilter>(BuildBox({94, 0.4f, 20}, {}, "RaceStandRoof"));
  roof->AddComponent<MeshRenderer>()->SetMaterial(Surface("RaceStandRoofMat", {0.85f, 0.85f, 0.88f, 1}));
}

}  // namespace

// Only the trees draw from `random`, so barriers and grandstand depend on the route alone.
void AddScenery(Scene& scene, game::WaypointManager& route, Random& random) {
  const std::vector<Vec3> samples = Samples(route, 8);
  AddBarriers(scene, route, samples);
  AddGrandstand(scene, route);
  AddTrees(scene, samples, random);
}

// The returned pointers refer to objects in the scene. The light body gets no material here; the
// caller has to set one.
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
  // Ends flush with the outer faces of the posts: each post's centre is 1.5 m beyond the road
  // edge, plus half its 0.5 m width, on both sides.
  beam->AddComponent<MeshFilter>(BuildBox({kRoadWidth + 3.5f, 0.6f, 0.6f}, {}, "RaceGantryBeam"));
  beam->AddComponent<MeshRenderer>()->SetMaterial(steel);

  StartGantry out;
  GameObject* body = scene.CreateObject("StartLight", &gantry->transform());
  body->transform().SetLocalPosition({0, 6, -0.1f});
  body->AddComponent<MeshFilter>(BuildBox({3.6f, 1.3f, 0.4f}, {}, "RaceStartLightBody"));
  out.body = body->AddComponent<MeshRenderer>();
  auto red = Surface("RaceLampRed", {1, 0.16f, 0.1f, 1}, "Unlit");
  auto discMesh = BuildCylinder(0.45f, 0.1f, 20, "RaceLampDisc");
  // Each lamp shows on both faces of the body: to the grid and to the stand across the line.
  for (int i = 0; i < 3; ++i) {
    GameObject* lamp = scene.CreateObject("Lamp" + std::to_string(i), &gantry->transform());
    lamp->transform().SetLocalPosition({-1.1f + 1.1f * static_cast<float>(i), 6, 0});
    // The body spans z from -0.3 to 0.1. With the 0.1 m shift below, the discs sit at -0.45 and
    // 0.2, just clear of its two faces.
    for (float z : {-0.35f, 0.3f}) {
      GameObject* disc = scene.CreateObject("Disc", &lamp->transform());
      disc->transform().SetLocalPosition({0, 0, z - 0.1f});
      disc->transform().SetLocalRotation(Quat::Euler(90, 0, 0));  // the disc's axis along the road
      disc->AddComponent<MeshFilter>(discMesh);
      disc->AddComponent<MeshRenderer>()->SetMaterial(red);
    }
    // Both discs are children of the lamp, so switching this one object acts on both faces.
    out.lamps[i] = lamp;
  }
  return out;
}

}  // namespace cw::content::race
