/*
 * Registers 24 car templates, one for each pairing of four bodies with six paints, and builds
 * their parts when a factory first needs them. Materials and small meshes common to all the
 * traffic sit in one TrafficLook, the design and meshes of a body in one TrafficBody. BuildCar
 * then assembles objects that refer to these parts, so a change to a shared material or mesh
 * reaches every car that uses it.
 */
#include "content/traffic/traffic_cars.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/cars/car_body.h"
#include "content/cars/car_design.h"
#include "content/cars/car_materials.h"
#include "content/catalogue/car_catalogue.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {

// Catalogue cars whose bodies drive in town: a hatchback, a saloon, an estate and a pickup
// are picked by their place in the catalogue (every place has a body of its own).
constexpr std::array<int, 4> kBodies = {0, 2, 4, 7};
// The position in this list is the paint number at the end of the template path, so reordering it
// changes the colour a path gives.
constexpr std::array<Color, 6> kPaints = {Color{0.78f, 0.78f, 0.8f, 1},  Color{0.08f, 0.08f, 0.09f, 1},
                                          Color{0.55f, 0.07f, 0.06f, 1}, Color{0.1f, 0.2f, 0.45f, 1},
                                          Color{0.93f, 0.93f, 0.9f, 1},  Color{0.25f, 0.35f, 0.3f, 1}};

std::shared_ptr<Material> Paint(int i) {
  auto m = std::make_shared<Material>("TrafficPaint" + std::to_string(i), "Car/Paint");
  m->SetColor(kPaints[static_cast<size_t>(i)]);
  m->SetFloat("_Glossiness", 0.8f);
  m->SetFloat("_ReflectionGlossiness", 0.8f);
  m->SetFloat("_Metallic", 0.25f);
  return m;
}

// What every traffic car shares, built once on the first template's load.
struct TrafficLook {
  std::vector<std::shared_ptr<Material>> paints;
  std::shared_ptr<Material> glass, tyre, trim, chrome, headLamp, tailLamp, indicator, plate, shadow, beam;
  std::shared_ptr<Mesh> wheel, lamp;
};

struct TrafficBody {
  CarDesign design;
  std::shared_ptr<Mesh> body, shadow;
  std::vector<Vec3> headLights;
};

std::shared_ptr<Material> Flat(std::string name, Color c, std::string shader = "Car/Paint") {
  auto m = std::make_shared<Material>(std::move(name), std::move(shader));
  m->SetColor(c);
  m->SetFloat("_Glossiness", 0.4f);
  m->SetFloat("_ReflectionGlossiness", 0.4f);
  m->SetFloat("_Metallic", 0);
  return m;
}

std::shared_ptr<TrafficLook> MakeLook(Resources& r) {
  auto look = std::make_shared<TrafficLook>();
  for (size_t i = 0; i < kPaints.size(); ++i) look->paints.push_back(Paint(static_cast<int>(i)));
  // The traffic's own glass: the shared car window material carries the player's tint.
  look->glass = Flat("TrafficGlass", {0.05f, 0.07f, 0.08f, 0.55f}, "Car/Glass Transparent");
  look->glass->renderQueue = 3000;
  std::string shared(kSharedCarMaterials);
  look->tyre = r.LoadAsset<Material>(shared + "WheelsLOD");
  look->trim = r.LoadAsset<Material>(shared + "trim");
  look->chrome = r.LoadAsset<Material>(shared + "chrome");
  look->headLamp = r.LoadAsset<Material>(shared + "headlamp");
  look->indicator = r.LoadAsset<Material>(shared + "indicator");
  look->plate = r.LoadAsset<Material>(shared + "plate");
  look->shadow = r.LoadAsset<Material>(shared + "shadowPlane");
  look->tailLamp = Flat("TrafficTailLamp", {0.45f, 0.03f, 0.03f, 1});
  look->beam = Flat("TrafficHeadlight", {1, 0.95f, 0.8f, 1}, "Car/Lamp");
  look->beam->SetFloat("_Intensity", 3);
  auto wheel = BuildCylinder(1, 1, 10, "TrafficWheel");  // scaled per body by its wheel's object
  look->wheel = wheel;
  look->lamp = BuildBox({0.22f, 0.1f, 0.03f}, {}, "TrafficLamp");
  return look;
}

std::shared_ptr<TrafficBody> MakeBody(int catalogueIndex) {
  auto body = std::make_shared<TrafficBody>();
  auto catalogue = CarCatalogue();
  // The modulo keeps the index inside a catalogue shorter than the listed places: place 7 of 6
  // entries becomes entry 1. The catalogue must not be empty. DesignForCar below still gets the
  // unwrapped number.
  std::string_view id = catalogue[static_cast<size_t>(catalogueIndex) % catalogue.size()].carID;
  body->design = DesignForCar(id, catalogueIndex);
  CarBodyGeometry g = BuildCarBody(body->design, id);
  body->body = g.simpleBody ? g.simpleBody : g.body;
  body->headLights = g.headLights;
  // Reaches 0.25 m beyond the design's width on each side and 0.3 m beyond its length at each end.
  body->shadow = BuildPlane({body->design.width + 0.5f, body->design.length + 0.6f}, 1, 1, "TrafficShadow");
  return body;
}

std::unique_ptr<GameObject> BuildCar(const TrafficLook& look, const TrafficBody& b, int paint) {
  const CarDesign& d = b.design;
  auto car = std::make_unique<GameObject>("TrafficCar");
  auto* box = car->AddComponent<BoxCollider>();
  // The box starts at the sill and leaves the space below it free. With a sill at 0.3 m and a
  // height of 1.4 m it is 1.1 m tall and centred at 0.85 m, so it spans 0.3 to 1.4.
  float bottom = d.sillHeight;
  box->size = {d.width, d.height - bottom, d.length};
  box->center = {0, bottom + (d.height - bottom) / 2, (d.FrontZ() + d.RearZ()) / 2};

  GameObject* body = car->CreateChild("Body");
  body->AddComponent<MeshFilter>(b.body);
  auto* renderer = body->AddComponent<MeshRenderer>();
  auto& m = renderer->sharedMaterials;
  // Every submesh gets the paint first and the special ones are then overridden, so a submesh kind
  // without a line below shows up in the car's paint.
  m.assign(kBodySubMeshCount, look.paints[static_cast<size_t>(paint)]);
  m[kBodyTrim] = look.trim;
  m[kBodyChrome] = look.chrome;
  m[kBodyHeadLamp] = look.headLamp;
  m[kBodyTailLamp] = look.tailLamp;
  m[kBodyIndicator] = look.indicator;
  m[kBodyReverseLamp] = look.chrome;
  m[kBodyPlate] = look.plate;
  m[kBodyWindscreen] = look.glass;
  m[kBodySideWindows] = look.glass;

  const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  for (int i = 0; i < 4; ++i) {
    GameObject* w = car->CreateChild(names[i]);
    // Follows the order of the names: odd i is the right side (+x), i below 2 the front axle. So i
    // = 2 is rear left, at −TrackHalf and RearAxleZ.
    float x = (i % 2 ? 1 : -1) * d.TrackHalf(), z = i < 2 ? d.FrontAxleZ() : d.RearAxleZ();
    w->transform().SetLocalPosition({x, d.wheelRadius, z});
    w->transform().SetLocalRotation(Quat::Euler(0, 0, 90));  // the cylinder's axis along the axle
    // Scale acts before rotation, so y is still the cylinder's axis and takes the tyre width,
    // while x and z take the radius.
    w->transform().SetLocalScale({d.wheelRadius, d.tyreWidth, d.wheelRadius});
    w->AddComponent<MeshFilter>(look.wheel);
    auto* wr = w->AddComponent<MeshRenderer>();
    wr->sharedMaterials = {look.tyre};
    wr->castShadows = false;
  }

  GameObject* shadow = car->CreateChild("Shadow");
  // Lifted 4 cm so that it does not share a plane with a road at the car's y = 0, where the two
  // would flicker.
  shadow->transform().SetLocalPosition({0, 0.04f, 0});
  shadow->AddComponent<MeshFilter>(b.shadow);
  auto* sr = shadow->AddComponent<MeshRenderer>();
  sr->sharedMaterials = {look.shadow};
  sr->castShadows = false;
  sr->receiveShadows = false;

  GameObject* lights = car->CreateChild("Headlights");
  for (size_t i = 0; i < b.headLights.size(); ++i) {
    GameObject* l = lights->CreateChild("Beam");
    l->transform().SetLocalPosition(b.headLights[i] + Vec3{0, 0, 0.03f});
    l->AddComponent<MeshFilter>(look.lamp);
    auto* lr = l->AddComponent<MeshRenderer>();
    lr->sharedMaterials = {look.beam};
    lr->castShadows = false;
  }
  // The beams stay active themselves, so switching this one parent on is enough to show them all.
  lights->SetActive(false);
  return car;
}

}  // namespace

void RegisterTrafficCars(Resources& resources) {
  // A pointer to a pointer: the factories copy the outer one, so what the first of them stores in
  // the inner one is seen by the others. Copies of the inner pointer alone would each stay empty.
  auto look = std::make_shared<std::shared_ptr<TrafficLook>>();
  for (size_t bi = 0; bi < kBodies.size(); ++bi) {
    // Made outside the paint loop, so the six paints of a body share one holder.
    auto body = std::make_shared<std::shared_ptr<TrafficBody>>();
    for (size_t p = 0; p < kPaints.size(); ++p) {
      std::string path = std::string(kTrafficCarsFolder) + std::to_string(bi) + "_" + std::to_string(p);
      // The factory holds resources by reference, so resources must outlive it. Body 2 with paint
      // 5 is "TrafficCars/2_5" and uses catalogue place 4.
      resources.RegisterTemplate(path, [&resources, look, body, bi, p] {
        if (!*look) *look = MakeLook(resources);
        if (!*body) *body = MakeBody(kBodies[bi]);
        return BuildCar(**look, **body, static_cast<int>(p));
      });
    }
  }
}

}  // namespace cw::content
