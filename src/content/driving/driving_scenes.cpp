/*
 * Builds a plain world in code, giving each object the name the driving rig looks up. It has to
 * run before AddDrivingRig, which searches the scene once while wiring. The road and the banked
 * turn share one asphalt material, so a change to it shows on both.
 */
#include "content/driving/driving_scenes.h"

#include <memory>
#include <string>

#include "content/test_track/track_pieces.h"
#include "platform/core/engine.h"
#include "platform/render/lens_flare.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"

namespace cw::content {

namespace {

std::shared_ptr<Material> Surface(const char* name, Color color) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(color);
  return m;
}

GameObject* Marker(Scene& scene, std::string name, Vec3 position, float heading, Transform* parent = nullptr) {
  GameObject* o = scene.CreateObject(std::move(name), parent);
  o->transform().SetPosition(position);
  o->transform().SetRotation(Quat::Euler(0, heading, 0));
  return o;
}

}  // namespace

void BuildDrivingTestWorld(Scene& scene) {
  AddTrackPiece(scene, "Ground", BuildGroundMesh(1200, 60), Surface("DrivingGround", {0.3f, 0.36f, 0.28f, 1}), {});
  auto asphalt = Surface("DrivingAsphalt", {0.18f, 0.18f, 0.2f, 1});
  // The 2 cm lift keeps the road from lying in the same plane as the ground, where the two would
  // flicker.
  AddTrackPiece(scene, "Road", BuildGroundMesh(24, 2), asphalt, {0, 0.02f, 0});
  AddTrackPiece(scene, "BankedTurn", BuildBankedTurnMesh(40, 12, 14, 48), asphalt, {-150, 0.02f, 0});

  GameObject* sun = Marker(scene, "Sun", {}, 0);
  // Marker sets a heading alone, so the sun's full rotation, with its 48 degree pitch, replaces it
  // here.
  sun->transform().SetRotation(Quat::Euler(48, -35, 0));
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  light->shadows = LightShadows::Soft;
  sun->AddComponent<LensFlare>();

  Marker(scene, "CarStart", {0, 0.05f, 0}, 0);
  scene.CreateObject("EventsParent");
  scene.CreateObject("Traffic");
  // The centre height of 0.7 is half the wedge's 1.4.
  AddTrackPiece(scene, "Ramp", BuildWedge({6, 1.4f, 9}, "DrivingRamp"), Surface("DrivingRamp", {0.55f, 0.5f, 0.45f, 1}),
                {0, 0.7f, 120});
}

}  // namespace cw::content
