/*
 * Builds a complete drivable car from generated meshes and synthesised sounds, with no model
 * files. BuildVehicle supplies the objects and the controller; the code then hangs visible parts
 * on the chassis and wheels and gives the controller its calipers and audio sources.
 */
#include "content/test_track/stock_test_car.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_synth.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/vehicle/vehicle_builder.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::content {

namespace {
std::shared_ptr<Material> Paint(const char* name, Color color) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(color);
  return m;
}

void AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  object.AddComponent<MeshFilter>(std::move(mesh));
  object.AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
}
}  // namespace

// The caller owns the whole car through the returned root; the controller's sound and caliper
// pointers refer to objects inside it.
std::unique_ptr<GameObject> BuildStockTestCar() {
  VehicleLayout layout;
  auto car = BuildVehicle(layout, "StockTestCar");
  auto* controller = car->GetComponent<VehicleController>();
  controller->useNitro = true;
  controller->nitroAmount = 100;

  GameObject& chassis = *controller->chassis;
  auto body = BuildBox(layout.bodySize * 0.98f, {0, layout.bodyBottom + layout.bodySize.y * 0.5f, 0}, "StockBody");
  // The cabin's half height is 0.275 but its centre sits 0.27 above the layout's body top, so its
  // underside dips 0.005 below that level.
  AppendMesh(*body, *BuildBox({1.5f, 0.55f, 2.2f}), {0, layout.bodyBottom + layout.bodySize.y + 0.27f, -0.3f});
  // The bounds have to take in the cabin just appended, not the lower box alone.
  body->RecalculateBounds();
  AddMesh(chassis, body, Paint("StockPaint", {0.8f, 0.1f, 0.08f, 1}));

  // One tyre mesh and one rubber material serve all the wheels through shared pointers.
  auto tyre = BuildCylinder(layout.wheelRadius, 0.24f, 24, "StockTyre");
  auto caliperMesh = BuildBox({0.08f, 0.22f, 0.14f}, {}, "StockCaliper");
  auto rubber = Paint("StockRubber", {0.06f, 0.06f, 0.06f, 1});
  auto caliperPaint = Paint("StockCaliperPaint", {0.9f, 0.75f, 0.1f, 1});
  for (VehicleWheel& wheel : controller->wheels) {
    // The quarter turn sits on a child, so posing the wheel's visual does not overwrite it.
    GameObject* t = wheel.visual->gameObject().CreateChild("Tyre");
    t->transform().SetLocalRotation(Quat::Euler(0, 0, 90));  // cylinder axis along the axle
    AddMesh(*t, tyre, rubber);

    // Parented to the car and not to the wheel's visual, so it does not spin with the tyre.
    GameObject* caliper = car->CreateChild("Caliper");
    caliper->SetTag("caliper");
    GameObject* pad = caliper->CreateChild("Pad");
    pad->transform().SetLocalPosition({wheel.isLeftSide ? 0.08f : -0.08f, 0.05f, -0.12f});
    AddMesh(*pad, caliperMesh, caliperPaint);
    wheel.caliper = caliper;
    wheel.handleCaliper = true;
  }

  // Looping sounds the controller pitches and fades.
  auto loop = [&](const char* name, std::shared_ptr<AudioClip> clip) {
    auto* source = car->CreateChild(name)->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->loop = true;
    source->spatialBlend = 0.5f;
    // Silent until the controller raises the volume.
    source->volume = 0;
    return source;
  };
  // The hum is recorded at 1,000 rpm; the controller's pitch range covers idle to redline.
  controller->engineSound = loop("EngineSound", SynthEngineHum("StockEngineHum", 1000));
  controller->skidSound = loop("SkidSound", SynthSkidNoise("StockSkid"));
  return car;
}

}  // namespace cw::content
