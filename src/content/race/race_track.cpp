/*
 * Builds the meshes for the road, its markings, kerbs, run-off, grid boxes and surrounding grass,
 * and puts them into the scene. The strips and kerbs walk the route in equal sections, offset each
 * cross-section sideways from the centre line and join neighbours with quads. Road and grass go in
 * through AddTrackPiece, while the flat decoration goes through AddDrawn, which adds no collider.
 * The layers are kept apart by small height differences, so a new layer needs a height of its own.
 */
#include "content/race/race_track.h"

#include <cmath>

#include "content/art/world_textures.h"
#include "content/race/race_circuit.h"
#include "content/test_track/track_pieces.h"
#include "game/race/waypoint_manager.h"
#include "platform/core/scene.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace cw::content::race {

namespace {

constexpr float kKerbWidth = 1.4f;  // m
constexpr int kRoadPieceSections = 60;
constexpr float kGrassTile = 400;                // m; 4 × 4 tiles
constexpr float kKerbMinCurvature = 1.0f / 250;  // 1/m

// The direction must not be vertical, or the cross product vanishes.
Vec3 RightOf(Vec3 direction) { return Cross(Vec3::Up(), direction).Normalized(); }

// Rounds to a whole number of sections, and callers then stretch the step to fit the lap exactly:
// 1001 m gives 250 sections of 4.004 m. The route must be at least 2 m long, because callers
// divide by this count.
int Sections(const game::WaypointManager& route) { return static_cast<int>(std::round(route.Length / kRoadStep)); }

// Appends one quad with four vertices of its own, so neighbouring quads share none and may differ
// in texture coordinates. Left and right are as seen along the route; exchanging them turns the
// face downwards.
void AddQuad(std::vector<Vec3>& v, std::vector<Vec2>& uv, std::vector<uint32_t>& idx, Vec3 l0, Vec3 r0, Vec3 l1,
             Vec3 r1, float v0, float v1) {
  const auto base = static_cast<uint32_t>(v.size());
  v.insert(v.end(), {l0, r0, l1, r1});
  uv.insert(uv.end(), {{0, v0}, {1, v0}, {0, v1}, {1, v1}});
  idx.insert(idx.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
}

std::shared_ptr<Mesh> Finish(std::vector<Vec3> v, std::vector<Vec2> uv, const std::vector<uint32_t>& idx,
                             const std::string& name) {
  auto mesh = std::make_shared<Mesh>(name);
  mesh->SetVertices(std::move(v));
  mesh->SetUVs(std::move(uv));
  mesh->SetTriangles(idx);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

// One texel of each colour along v, so one unit of v holds one pair of stripes. Point filtering
// keeps the border between them sharp.
std::shared_ptr<Texture> Stripes(const char* name, Color a, Color b) {
  auto t = std::make_shared<Texture>(name, 1, 2);
  t->SetPixel(0, 0, a);
  t->SetPixel(0, 1, b);
  t->filterMode = TextureFilter::Point;
  t->Apply();
  return t;
}

std::shared_ptr<Texture> Chequer(const char* name) {
  auto t = std::make_shared<Texture>(name, 8, 2);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 2; ++y) t->SetPixel(x, y, (x + y) % 2 ? Color::White() : Color{0.05f, 0.05f, 0.05f, 1});
  t->filterMode = TextureFilter::Point;
  t->Apply();
  return t;
}

std::shared_ptr<Material> Surface(const char* name, Color color, std::shared_ptr<Texture> texture = {}) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(color);
  if (texture) m->SetMainTexture(std::move(texture));
  return m;
}

// For surfaces that are only seen: no collider, and no shadows cast from layers lying almost on
// the ground.
void AddDrawn(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  GameObject* o = scene.CreateObject(name);
  o->AddComponent<MeshFilter>(std::move(mesh));
  auto* r = o->AddComponent<MeshRenderer>();
  r->SetMaterial(std::move(material));
  r->castShadows = false;
}

}  // namespace

int RouteSections(const game::WaypointManager& route) { return Sections(route); }

std::shared_ptr<Mesh> BuildRouteStrip(game::WaypointManager& route, float from, float to, float y, float vScale,
                                      const std::string& name, int first, int last) {
  std::vector<Vec3> v;
  std::vector<Vec2> uv;
  std::vector<uint32_t> idx;
  const int n = Sections(route);
  const float step = route.Length / static_cast<float>(n);
  // A negative or too large `last` means the end of the lap, so a caller can step through in fixed
  // pieces without working out the last one.
  if (last < 0 || last > n) last = n;
  Vec3 l0, r0;
  for (int i = first; i <= last; ++i) {
    const float d = step * static_cast<float>(i);
    const game::RoutePoint p = route.GetRoutePoint(d);
    const Vec3 right = RightOf(p.direction), lift{0, y, 0};
    const Vec3 l1 = p.position + right * from + lift, r1 = p.position + right * to + lift;
    // The first pass only stores a cross-section. Pieces 0 to 60 and 60 to 120 both compute
    // section 60 and so meet without a gap. Since v comes from the distance along the lap, the
    // texture also runs on across the joint: with a step of 4 m and a scale of 12, the first quad
    // covers v from 0 to 1/3.
    if (i > first) AddQuad(v, uv, idx, l0, r0, l1, r1, (d - step) / vScale, d / vScale);
    l0 = l1;
    r0 = r1;
  }
  return Finish(std::move(v), std::move(uv), idx, name);
}

// Decides section by section whether there is a kerb, so one bend's kerb is a row of separate
// quads and straights add nothing.
std::shared_ptr<Mesh> BuildKerbs(game::WaypointManager& route, float y) {
  std::vector<Vec3> v;
  std::vector<Vec2> uv;
  std::vector<uint32_t> idx;
  const int n = Sections(route);
  const float step = route.Length / static_cast<float>(n);
  const float edge = kRoadWidth * 0.5f;
  for (int i = 0; i < n; ++i) {
    const float d = step * static_cast<float>(i);
    const game::RoutePoint a = route.GetRoutePoint(d), b = route.GetRoutePoint(d + step);
    // Turning right (positive) puts the inside on the right.
    const float turn = Cross(a.direction, b.direction).y;  // sin of the angle turned
    // For small angles the sine over the step is the curvature. With 4 m sections the limit is a
    // sine of 0.016, a turn of about 0.9° per section.
    if (std::fabs(turn) / step < kKerbMinCurvature) continue;
    const float side = turn > 0 ? 1.0f : -1.0f;
    const Vec3 ra = RightOf(a.direction) * side, rb = RightOf(b.direction) * side, lift{0, y, 0};
    // Starts 0.2 m inside the road edge, so no gap shows between kerb and asphalt.
    Vec3 l0 = a.position + ra * (edge - 0.2f) + lift, r0 = a.position + ra * (edge + kKerbWidth) + lift;
    Vec3 l1 = b.position + rb * (edge - 0.2f) + lift, r1 = b.position + rb * (edge + kKerbWidth) + lift;
    // On a left bend the offsets run outwards to the left, so the inner point is the right one.
    // Swapping keeps the corner order that AddQuad needs for a face that looks up.
    if (side < 0) {
      std::swap(l0, r0);
      std::swap(l1, r1);
    }
    // One texture repeat per 2 m, which makes each red or white stripe 1 m long.
    AddQuad(v, uv, idx, l0, r0, l1, r1, d / 2, (d + step) / 2);
  }
  return Finish(std::move(v), std::move(uv), idx, "RaceKerbs");
}

void AddGridSlots(Scene& scene, const std::vector<Vec3>& slots, Quat facing) {
  auto marks = std::make_shared<Mesh>("RaceGridSlots");
  auto bar = BuildBox({2.6f, 0.01f, 0.25f}, {}, "RaceGridBar");
  auto side = BuildBox({0.2f, 0.01f, 2.4f}, {}, "RaceGridSide");
  for (const Vec3& at : slots) {
    // Takes only x and z from the slot: the paint lies at a fixed height just above a road at
    // height 0.
    const Vec3 ground{at.x, 0.012f, at.z};
    AppendMesh(*marks, *bar, ground + facing * Vec3{0, 0, 2.6f}, facing);
    // The sides run from 0.3 to 2.7 m ahead of the slot, into the bar centred at 2.6 m, and their
    // outer faces line up with the bar's ends at 1.3 m.
    for (float x : {-1.2f, 1.2f}) AppendMesh(*marks, *side, ground + facing * Vec3{x, 0, 1.5f}, facing);
  }
  marks->RecalculateBounds();
  AddDrawn(scene, "GridSlots", marks, Surface("RaceGridPaint", {0.92f, 0.92f, 0.9f, 1}));
}

void AddTrackSurface(Scene& scene, game::WaypointManager& route) {
  const float half = kRoadWidth * 0.5f;
  // The road in pieces of about 240 m: a wheel's ray then only meets the piece under it.
  auto asphalt = Surface("RaceAsphalt", {0.22f, 0.22f, 0.24f, 1}, world_textures::Speckle("WorldAsphaltTex", 6, 0.1f));
  asphalt->SetTextureScale(Material::kMainTexture, {2, 1});
  const int sections = RouteSections(route);
  // The last piece may have fewer sections, as BuildRouteStrip cuts the range at the end of the
  // lap. The vertices already hold route positions, so the pieces are placed without an offset.
  for (int first = 0, piece = 0; first < sections; first += kRoadPieceSections, ++piece) {
    const std::string name = "Road" + std::to_string(piece);
    AddTrackPiece(scene, name, BuildRouteStrip(route, -half, half, 0, 12, name, first, first + kRoadPieceSections),
                  asphalt, {});
  }
  // White edge lines and the kerbs lie just above the road; the wheels read the road beneath.
  AddDrawn(scene, "EdgeLineLeft", BuildRouteStrip(route, -half + 0.3f, -half + 0.55f, 0.012f, 8, "RaceEdgeL"),
           Surface("RaceLine", {0.92f, 0.92f, 0.9f, 1}));
  AddDrawn(scene, "EdgeLineRight", BuildRouteStrip(route, half - 0.55f, half - 0.3f, 0.012f, 8, "RaceEdgeR"),
           Surface("RaceLine2", {0.92f, 0.92f, 0.9f, 1}));
  AddDrawn(scene, "Kerbs", BuildKerbs(route, 0.02f),
           Surface("RaceKerb", Color::White(), Stripes("RaceKerbTex", {0.85f, 0.1f, 0.08f, 1}, Color::White())));
  // Run-off: a sand-coloured band outside the road, then the grass.
  AddDrawn(scene, "RunOffLeft", BuildRouteStrip(route, -half - 7, -half, -0.01f, 6, "RaceRunOffL"),
           Surface("RaceRunOff", {0.62f, 0.56f, 0.42f, 1}, world_textures::Speckle("WorldDirtTex", 3, 0.2f)));
  AddDrawn(scene, "RunOffRight", BuildRouteStrip(route, half, half + 7, -0.01f, 6, "RaceRunOffR"),
           Surface("RaceRunOff2", {0.62f, 0.56f, 0.42f, 1}, world_textures::Speckle("WorldDirtTex", 3, 0.2f)));

  // Start and finish: a chequered band across the road at WP00.
  const game::RoutePoint start = route.GetRoutePoint(0);
  GameObject* line = scene.CreateObject("StartLine");
  line->transform().SetPositionAndRotation(start.position + Vec3{0, 0.015f, 0}, Quat::LookRotation(start.direction));
  // 2 m long and centred on WP00, so it reaches 1 m to either side of the line; the chequer's two
  // rows are 1 m deep each.
  auto band = BuildPlane({kRoadWidth, 2}, 1, 1, "RaceStartLine");
  line->AddComponent<MeshFilter>(band);
  line->AddComponent<MeshRenderer>()->SetMaterial(Surface("RaceStartLineMat", Color::White(), Chequer("RaceChequer")));

  // Grass round everything, a little below the road so the two never fight.
  // In tiles, so a wheel's ground ray only searches the tile under it.
  auto grass = Surface("RaceGrass", {0.3f, 0.5f, 0.22f, 1}, world_textures::MownGrass());
  grass->SetTextureScale(Material::kMainTexture, {4, 4});  // mown bands about 12 m wide
  // All sixteen tiles share this mesh. Centred on (150, 250), they cover x from -650 to 950 and z
  // from -550 to 1050, which must enclose the circuit and its scenery.
  auto tile = BuildGroundMesh(kGrassTile, 4);
  for (int x = 0; x < 4; ++x)
    for (int z = 0; z < 4; ++z)
      AddTrackPiece(scene, "Grass" + std::to_string(x * 4 + z), tile, grass,
                    {150 + (static_cast<float>(x) - 1.5f) * kGrassTile, -0.03f,
                     250 + (static_cast<float>(z) - 1.5f) * kGrassTile});
}

}  // namespace cw::content::race
