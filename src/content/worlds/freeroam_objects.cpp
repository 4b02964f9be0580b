/*
 * Places the things a car meets in the free-roam scene: event starts, pickups, trigger zones,
 * shops, service stations and breakable props. The usual pattern is an object with a trigger
 * collider, a tag, a component holding its settings and a drawn child; the reactions to the car
 * are not coded here. AddFreeroamObjects makes the root objects and then runs the Add functions,
 * which take heights and sizes from the freeroam layout and the places of the speed boosts from
 * the road graph.
 */
#include "content/worlds/freeroam_objects.h"

#include <cmath>
#include <string>

#include "content/worlds/challenge_catalogue.h"
#include "content/worlds/freeroam_layout.h"
#include "content/worlds/world_layers.h"
#include "content/worlds/world_pieces.h"
#include "content/worlds/world_resources.h"
#include "game/driving/destructible_prop.h"
#include "game/driving/diamond_properties.h"
#include "game/driving/interactive_trigger.h"
#include "game/driving/item_properties.h"
#include "game/driving/locked_map_keeper.h"
#include "game/driving/restart_car_positions.h"
#include "game/driving/shop_icon_spawner.h"
#include "game/driving/trigger_binding.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace cw::content {

using namespace freeroam;

namespace {

// The position is the world position of the box's middle, whatever the parent's pose. A volume
// standing on the ground therefore needs y at half its height: a shop at y 2 with height 4 covers
// 0 to 4.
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

// Unlike Volume, this places by local offset, so a pad's y counts from the middle of its volume: a
// shop mat at −1.97 under a volume at y 2 lies 0.03 m above zero.
GameObject* Drawn(Scene& scene, Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, Vec3 localAt = {}, Quat rotation = {}) {
  GameObject* o = scene.CreateObject(name, parent);
  o->transform().SetLocalPosition(localAt);
  o->transform().SetLocalRotation(rotation);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
  return o;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

void AddPickups(Scene& scene, const WorldPalette& p) {
  Transform* diamonds = &scene.CreateObject("Diamonds")->transform();
  const Vec3 diamondSpots[] = {{-180, 0, 180}, {180, 0, 200},  {0, 1, 0},      {-480, 0, -60},
                               {480, 0, 480},  {-480, 0, 480}, {480, 0, -480}, {-360, 0, -240},
                               {300, 0, 360},  {-60, 0, -420}, {420, 0, 120},  {-300, 0, 0}};
  int k = 0;
  for (Vec3 at : diamondSpots) {
    // The ID follows from the spot's place in the list, D00 to D11. Inserting or reordering spots
    // gives existing IDs to other places, so new ones belong at the end.
    std::string id = "D" + TwoDigits(k++);
    // The listed y is extra height over the ground and the usual 1.2 m: the centre spot has ground
    // 0 and y 1, so it ends at 2.2.
    at.y = GroundHeight(at.x, at.z) + at.y + 1.2f;
    GameObject* d = scene.CreateObject("Diamond_" + id, diamonds);
    d->transform().SetPosition(at);
    d->SetTag("diamond");
    d->SetLayer(kTriggersLayer);
    auto* sphere = d->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 1.5f;
    d->AddComponent<game::DiamondProperties>()->diamondID = id;
    Drawn(scene, &d->transform(), "Gem", BuildSphere(0.6f, 4, 2), p.diamond, {}, Quat::Euler(0, 45, 0));
  }
  Transform* items = &scene.CreateObject("Items")->transform();
  const Vec3 mapSpots[] = {{-200, 0, 150}, {470, 0, -300}, {-340, 0, -470}};
  k = 0;
  for (Vec3 at : mapSpots) {
    at.y = GroundHeight(at.x, at.z) + 1.2f;
    GameObject* m = Volume(scene, items, "Map_" + std::to_string(k), "item", at, {2.5f, 2.5f, 2.5f});
    auto* item = m->AddComponent<game::ItemProperties>();
    item->itemType = "CollectibleMap";
    item->itemID = "Map" + std::to_string(k++);
    Drawn(scene, &m->transform(), "Scroll", BuildCylinder(0.3f, 1.2f, 12), p.sand, {}, Quat::Euler(0, 0, 90));
  }
}

void AddZones(Scene& scene, const RoadGraph& graph, const WorldPalette& p) {
  Transform* zones = &scene.CreateObject("Zones")->transform();

  // Restart zones: under the whole world (a fall through anything), and the sea past the quay.
  auto restart = [&](int n, Vec3 at, Vec3 size, std::initializer_list<Vec3> positions) {
    GameObject* z = Volume(scene, zones, "RestartZone_" + std::to_string(n), "restartZone", at, size);
    auto* keeper = z->AddComponent<game::RestartCarPositions>();
    int k = 0;
    for (Vec3 pos : positions) {
      GameObject* o = scene.CreateObject("Pos" + std::to_string(k++), &z->transform());
      // These are world positions, set as such because the parent zone lies far from the spots.
      o->transform().SetPositionAndRotation(pos, Quat::Euler(0, 90, 0));
      keeper->restartPositions.push_back(&o->transform());
    }
  };
  // Covers y −30 to −20 and reaches 50 m past the 1200 m world on each side, so a fall near the
  // edge still ends in it.
  restart(0, {0, -25, 0}, {1300, 10, 1300},
          {kCarStart, {-kRing + 3.5f, kRoadHeight, 0}, {kRing - 3.5f, kRoadHeight, 0}, {0, kRoadHeight, kRing - 3.5f}});
  // Covers z −610 to −540 and y −4 to −1: from the sea bed, which GroundHeight puts at −4 from z
  // −540 outwards, up to 1 m under the flat ground.
  restart(1, {0, -2.5f, kHarbourZ - 40}, {1200, 3, 70}, {{0, kRoadHeight, -kRing + 3.5f}});

  auto interactive = [&](const std::string& name, Vec3 at, Vec3 size, const char* enter, const char* exit) {
    GameObject* z = Volume(scene, zones, name, "interactiveTrigger", at, size);
    auto* t = z->AddComponent<game::InteractiveTrigger>();
    t->voidEnterName = enter;
    t->voidExitName = exit;
    return z;
  };
  GameObject* gravity =
      interactive("NoGravity_0", {-180, 12, 180}, {36, 24, 36}, "EnterNoGravityZone", "ExitNoGravityZone");
  Drawn(scene, &gravity->transform(), "Glow", FlatStrip(36, 36), p.gravity, {0, -11.7f, 0});
  interactive("CashBonus_0", {180, 3, 180}, {100, 6, 100}, "CashBonusAreaEnter", "CashBonusAreaExit");
  interactive("Tunnel_0", {-kRing, 3, -60}, {15, 6, 88}, "AudioReverbZoneEnter", "AudioReverbZoneExit");
  GameObject* reverb = scene.CreateObject("Reverb");  // shown while in the tunnel
  // Shares the centre of Tunnel_0, so the two have to move together. The object starts inactive,
  // which keeps the hum silent until something activates it.
  reverb->transform().SetPosition({-kRing, 3, -60});
  auto* hum = reverb->AddComponent<AudioSource>();
  hum->clip = scene.engine().resources().LoadAsset<AudioClip>("Audios/GravityLoop");
  hum->loop = true;
  hum->volume = 0.15f;
  reverb->SetActive(false);

  // Speed boosts on the ring, one per side, in the inner lane of the road's own direction.
  const Vec3 boostSpots[] = {{-120, 0, -kRing}, {kRing, 0, 60}, {60, 0, kRing}, {-kRing, 0, 200}};
  int k = 0;
  // A spot only picks the ring road whose midpoint is nearest, and the boost goes to that
  // midpoint: {−480, 0, 200} takes the stretch from z 120 to 240 and lands at z 180. On a tie, as
  // at x −120 between midpoints −180 and −60, the strict comparison keeps the road listed first.
  for (Vec3 spot : boostSpots) {
    int best = 0;
    float bestD = 1e9f;
    for (const Road& r : graph.roads()) {
      if (r.name != "Ring") continue;
      float d = Distance((graph.node(r.from).position + graph.node(r.to).position) * 0.5f, spot);
      if (d < bestD) bestD = d, best = r.id;
    }
    const Road& r = graph.road(best);
    Vec3 a = graph.node(r.from).position, b = graph.node(r.to).position, dir = (b - a).Normalized();
    // This is dir turned a quarter to the right: +z gives +x. Half a lane that way from the centre
    // line is the middle of the first lane for traffic running from r.from to r.to.
    Vec3 right{dir.z, 0, -dir.x};
    Vec3 at = (a + b) * 0.5f + right * (r.laneWidth() * 0.5f) + Vec3{0, 1, 0};
    GameObject* boost = Volume(scene, zones, "SpeedBoost_" + std::to_string(k++), "speedBoost", at, {3.5f, 2, 4});
    boost->transform().SetRotation(Quat::LookRotation(dir));
    Drawn(scene, &boost->transform(), "Pad", FlatStrip(4, 3.2f), p.boost, {0, -0.97f, 0});
    Drawn(scene, &boost->transform(), "Arrow", BuildWedge({2, 0.05f, 1.5f}), p.marking, {0, -0.95f, 0.6f});
  }

  // Barrels: small ones bounce the car, big ones throw it.
  auto barrel = [&](const std::string& name, const char* tag, Vec3 at, float scale) {
    GameObject* b = scene.CreateObject(name, zones);
    b->transform().SetPosition(at);
    b->SetTag(tag);
    b->SetLayer(kTriggersLayer);
    auto* s = b->AddComponent<SphereCollider>();
    s->isTrigger = true;
    // The object's origin is the barrel's foot, so the sphere is centred there while the drawn
    // cylinder is lifted by half its height. At scale 1.6 the sphere reaches 1.76 m and the barrel
    // is 1.92 m tall.
    s->radius = 1.1f * scale;
    Drawn(scene, &b->transform(), "Barrel", BuildCylinder(0.45f * scale, 1.2f * scale, 14), p.tntRed,
          {0, 0.6f * scale, 0});
  };
  barrel("Tnt_0", "tnt", {140, kRoadHeight, 150}, 1);
  barrel("Tnt_1", "tnt", {220, kRoadHeight, 150}, 1);
  barrel("Tnt_2", "tnt", {-420, 0, 420}, 1);
  barrel("Tnt_3", "tnt", {420, 0, -420}, 1);
  barrel("BigTnt_0", "bigTnt", {180, kRoadHeight, 225}, 1.6f);
  barrel("BigTnt_1", "bigTnt", {-420, 0, -300}, 1.6f);

  // Detail areas: their first child (extra props) shows while the car is inside.
  auto detail = [&](int n, Vec3 at, Vec3 size) {
    GameObject* d = Volume(scene, zones, "Detail_" + std::to_string(n), "detailArea", at, size);
    GameObject* props = scene.CreateObject("Details", &d->transform());
    // 1.05 is close to a sixth of a full turn in radians, which spaces the six benches evenly.
    // They stand at 35% of the area's size: 35 m out in a 100 m area, inside its half size of 50
    // m.
    for (int b = 0; b < 6; ++b)
      Drawn(scene, &props->transform(), "Bench" + std::to_string(b), BuildBox({2, 0.5f, 0.6f}), p.trunk,
            {std::cos(b * 1.05f) * size.x * 0.35f, -size.y / 2 + 0.25f + GroundHeight(at.x, at.z),
             std::sin(b * 1.05f) * size.z * 0.35f});
    props->SetActive(false);
  };
  detail(0, {-180, 5, 180}, {100, 10, 100});
  detail(1, {0, 5, 0}, {70, 10, 70});

  // Locked areas: the gates on the three stubs.
  auto locked = [&](const char* suffix, const char* mapName, Vec3 at, Vec3 size) {
    GameObject* l = Volume(scene, zones, std::string("LockedMap_") + suffix, "lockedMap", at, size);
    l->AddComponent<game::LockedMapKeeper>()->mapName = mapName;
  };
  locked("PORT", "PORT", {0, 2, -508}, {kGridWidth + 2, 4, 5});
  locked("COUNTRYSIDE", "COUNTRYSIDE", {0, 2, 523}, {kGridWidth + 2, 4, 5});
  // The east stub runs along x, so here the thin 5 m side is x and the wide side is z, the other
  // way round from the two gates above. The wide side is the 12 m road plus 1 m at each edge.
  locked("BUYACAR", "BUY A CAR", {523, 2, 0}, {5, 4, kGridWidth + 2});
}

void AddShopsAndStations(Scene& scene, const WorldPalette& p) {
  // Shop entrances on the sidewalk: drive up onto it to get the offer.
  auto shop = [&](const char* name, const char* icon, Vec3 at) {
    // The volume starts right at the road's edge: for the tuning shop 247.5 − 1.5 = 246, and the
    // 12 m road at x = 240 ends at 240 + 6. A wider box would reach over cars that are only
    // driving past.
    GameObject* s = Volume(scene, nullptr, name, "ShopTrigger", at, {3, 4, 10});
    s->AddComponent<game::ShopIconSpawner>()->iconNameToSpawn = icon;
    Drawn(scene, &s->transform(), "Mat", FlatStrip(10, 3), p.shopSign, {0, -1.97f, 0});
  };
  shop("TuningShop", "TuningShopIcon", kTuningShopDoor);
  shop("CarShop", "CarShopIcon", kCarShopDoor);

  Transform* stations = &scene.CreateObject("Stations")->transform();
  auto station = [&](const std::string& name, const char* operation, Vec3 at, std::shared_ptr<Material> colour) {
    GameObject* s = Volume(scene, stations, name, "Untagged", at, {3, 3, 6});
    s->AddComponent<game::TriggerBinding>()->operation = operation;
    Drawn(scene, &s->transform(), "Pad", FlatStrip(6, 3), colour, {0, -1.47f, 0});
    Drawn(scene, &s->transform(), "Sign", BuildBox({0.3f, 1.2f, 1.6f}), colour, {1.2f, 1, 0});
  };
  station("Repair_0", "RepairCarTrigger", {127.5f, 1.5f, -30}, p.checkpoint);
  station("Tire_0", "TireTrigger", {127.5f, 1.5f, 30}, p.rampBlue);
  station("DoubleScore_0", "DoubleScoreTrigger", {180, 1.5f, 140}, p.rampYellow);
}

void AddProps(Scene& scene, const WorldPalette& p) {
  Transform* props = &scene.CreateObject("Props")->transform();
  GameObject* debris = scene.engine().resources().Load("Misc/PropDebris");
  // Breakable cones and crates: the car smashes through them.
  int k = 0;
  for (int i = 0; i < 10; ++i) {
    Vec3 at{135 + 10.0f * static_cast<float>(i), kRoadHeight, 205};
    GameObject* c =
        Volume(scene, props, "Crate_" + std::to_string(k++), "destructibleProp", at + Vec3{0, 0.5f, 0}, {1, 1, 1});
    auto* prop = c->AddComponent<game::DestructibleProp>();
    prop->objectToInstantiate = debris;
    prop->bountyPower = 50;
    Drawn(scene, &c->transform(), "Box", BuildBox({1, 1, 1}), p.trunk);
  }
  for (int i = 0; i < 16; ++i) {
    float a = static_cast<float>(i) / 16 * 2 * kPi;
    // An oval of 120 by 40 m around (180, 170), with the first cone at x 240, z 170. k runs on
    // from the crates, so the cones are Cone_10 to Cone_25.
    Vec3 at{std::cos(a) * 60 + 180, kRoadHeight + 0.4f, std::sin(a) * 20 + 170};
    GameObject* c = Volume(scene, props, "Cone_" + std::to_string(k++), "destructibleProp", at, {0.6f, 0.8f, 0.6f});
    auto* prop = c->AddComponent<game::DestructibleProp>();
    prop->objectToInstantiate = debris;
    prop->bountyPower = 20;
    Drawn(scene, &c->transform(), "Cone", BuildCylinder(0.25f, 0.8f, 10), p.gate);
  }
  // Bins along the sidewalks: solid until hit, then the car's prop handling makes them loose.
  for (int i = 0; i < 12; ++i) {
    Vec3 at{i % 2 ? 128.5f : -111.5f, 0.5f, -300 + 55.0f * static_cast<float>(i)};
    // Made without Volume because a bin needs a solid collider, not a trigger. The two x values
    // lie 2.5 m outside the edges of the 12 m roads at 120 and −120.
    GameObject* bin = scene.CreateObject("Bin_" + std::to_string(i), props);
    bin->transform().SetPosition(at);
    bin->SetTag("prop");
    bin->AddComponent<BoxCollider>()->size = {0.7f, 1, 0.7f};
    Drawn(scene, &bin->transform(), "Bin", BuildCylinder(0.35f, 1, 10), p.container);
  }
}

}  // namespace

void AddFreeroamObjects(Engine& engine, Scene& scene, const RoadGraph& graph, const WorldPalette& palette) {
  GameObject* start = scene.CreateObject("CarStart");
  start->transform().SetPosition(kCarStart);
  // A start template that fails to load is skipped silently, so the templates have to be
  // registered before this runs. This parent stays at the origin, which leaves the starts at the
  // poses their plans gave them.
  GameObject* events = scene.CreateObject("EventsParent");
  // Smash shows are not loaded by the set-up: their level-0 starts stand in the scene.
  for (int i = 0; i < kStreetShow.count; ++i)
    if (GameObject* t = engine.resources().Load(StarterPath(kStreetShow, 0, i)))
      scene.Instantiate(*t, &events->transform());
  scene.CreateObject("Traffic");  // the traffic system fills it
  AddPickups(scene, palette);
  AddZones(scene, graph, palette);
  AddShopsAndStations(scene, palette);
  AddProps(scene, palette);
}

}  // namespace cw::content
