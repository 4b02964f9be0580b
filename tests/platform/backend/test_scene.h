/*
 * Builds test scenes in code, without asset files. The free functions each create one object or
 * material, set it up and return a raw pointer or shared material for the caller to adjust
 * further. ShowcaseScene::Build strings them together into one fixed scene and keeps pointers to
 * the parts that tests look at. Nothing here deletes an object, so a returned pointer is usable
 * only while the scene keeps that object.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/projector.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace cw::testing {

// Makes a new material on each call, so a later change to one object's paint does not reach
// another's. The metallic and gloss values are set whatever shader is named.
inline std::shared_ptr<Material> MakeMaterial(std::string name, Color color, float metallic = 0, float gloss = 0.3f,
                                              std::string shader = "Standard") {
  auto m = std::make_shared<Material>(std::move(name), std::move(shader));
  m->SetColor(color);
  m->SetFloat("_Metallic", metallic);
  m->SetFloat("_Glossiness", gloss);
  return m;
}

// The position is local: with a parent it is an offset from that parent. The mesh and material are
// shared pointers, so the caller may keep its own reference to either.
inline GameObject* AddMesh(Scene& scene, std::string name, std::shared_ptr<Mesh> mesh,
                           std::shared_ptr<Material> material, Vec3 position, Transform* parent = nullptr) {
  GameObject* o = scene.CreateObject(std::move(name), parent);
  o->transform().SetLocalPosition(position);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
  return o;
}

// Every camera made here gets the same name and tag, so a scene with two of them needs the
// returned pointers to tell them apart.
inline Camera* AddCamera(Scene& scene, Vec3 position, Vec3 lookAt, float fov = 50) {
  GameObject* o = scene.CreateObject("Main Camera");
  o->SetTag(std::string(Camera::kMainCameraTag));
  o->transform().SetPosition(position);
  // Comes after SetPosition, because the direction is worked out from where the camera stands.
  o->transform().LookAt(lookAt);
  auto* camera = o->AddComponent<Camera>();
  camera->fieldOfView = fov;
  camera->farClipPlane = 300;
  return camera;
}

// A directional light is defined by its rotation alone, so no position is set. The angles are in
// degrees; a positive x tilts the light downwards.
inline Light* AddSun(Scene& scene, Vec3 euler = {45, -35, 0}, LightShadows shadows = LightShadows::Soft) {
  GameObject* o = scene.CreateObject("Sun");
  o->transform().SetRotation(Quat::Euler(euler));
  auto* light = o->AddComponent<Light>();
  light->type = LightType::Directional;
  light->intensity = 1.1f;
  light->color = {1, 0.96f, 0.9f, 1};
  light->shadows = shadows;
  return light;
}

// Position is the offset from the parent's centre and size the full width and height, both in
// canvas units. The parent must be a canvas or sit below one.
inline GameObject* AddPanel(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color) {
  GameObject* g = parent.CreateChild(std::move(name));
  g->AddComponent<RectTransform>()->sizeDelta = size;
  g->transform().SetLocalPosition({position.x, position.y, 0});
  g->AddComponent<Image>()->color = color;
  return g;
}

// All labels share the name "Label", so keep the returned pointer rather than searching by name.
inline Label* AddLabel(GameObject& parent, std::string text, Vec2 position, Vec2 size, float fontSize) {
  GameObject* g = parent.CreateChild("Label");
  g->AddComponent<RectTransform>()->sizeDelta = size;
  g->transform().SetLocalPosition({position.x, position.y, 0});
  auto* label = g->AddComponent<Label>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  return label;
}

// The scene the window is checked on: a ground, a metallic and a glossy car-paint block side by
// side, a chrome sphere, a ramp, the sun with shadows, a headlight, a blob-shadow projector,
// smoke, and a UI panel with a label in the top-left corner (canvas units at 1920 x 1080).
struct ShowcaseScene {
  // Used both as the glossy block's layer and in the projector's ignore mask; the two must stay
  // equal or the blob would darken the block itself.
  static constexpr int kCarLayer = 9;
  // These are null until Build runs, and a second Build overwrites them.
  Camera* camera = nullptr;
  Light* sun = nullptr;
  GameObject* metallic = nullptr;
  GameObject* glossy = nullptr;
  GameObject* panel = nullptr;

  void Build(Scene& scene) {
    AddMesh(scene, "Ground", BuildPlane({300, 300}, 6, 6), MakeMaterial("Ground", {0.42f, 0.44f, 0.4f, 1}, 0, 0.15f),
            {0, 0, 0});
    AddMesh(scene, "Ramp", BuildWedge({3, 1.2f, 4}), MakeMaterial("Ramp", {0.6f, 0.55f, 0.48f, 1}, 0, 0.2f),
            {-4.5f, 0.6f, 3});
    // Both paints have the same colour, so a difference between the blocks in a picture comes from
    // their finish.
    auto metal = MakeMaterial("MetallicPaint", {0.75f, 0.1f, 0.08f, 1}, 1.0f, 0.75f);
    auto gloss = MakeMaterial("GlossPaint", {0.75f, 0.1f, 0.08f, 1}, 0.0f, 0.9f);
    gloss->SetFloat("_ReflectionGlossiness", 0.95f);
    // A height of 1.2 centred at y = 0.6 rests on the ground. The blocks span x from -2.0 to -0.4
    // and from 0.4 to 2.0, leaving a gap of 0.8.
    metallic = AddMesh(scene, "MetallicBlock", BuildBox({1.6f, 1.2f, 3.2f}), metal, {-1.2f, 0.6f, 0});
    glossy = AddMesh(scene, "GlossyBlock", BuildBox({1.6f, 1.2f, 3.2f}), gloss, {1.2f, 0.6f, 0});
    glossy->SetLayer(kCarLayer);
    AddMesh(scene, "Chrome", BuildSphere(0.7f, 32, 20), MakeMaterial("Chrome", {0.9f, 0.9f, 0.92f, 1}, 1, 0.95f),
            {3.6f, 0.7f, 1.5f});

    sun = AddSun(scene);
    camera = AddCamera(scene, {2.5f, 3.2f, -7.5f}, {0, 0.6f, 0.5f});

    GameObject* head = scene.CreateObject("HeadLight");
    // The metallic block's front face is at z = -1.6, so the lamp sits 0.1 in front of it and is
    // not buried in the mesh.
    head->transform().SetPosition({-1.2f, 0.7f, -1.7f});
    head->transform().LookAt({-1.2f, 0.0f, -8});
    auto* spot = head->AddComponent<Light>();
    spot->type = LightType::Spot;
    spot->range = 12;
    spot->spotAngle = 50;
    spot->intensity = 2;
    spot->color = {1, 0.95f, 0.8f, 1};

    GameObject* blob = scene.CreateObject("BlobShadow");
    blob->transform().SetPosition({1.2f, 2.0f, 0});
    blob->transform().SetRotation(Quat::Euler(90, 0, 0));
    auto* projector = blob->AddComponent<Projector>();
    projector->orthographicSize = 2.2f;
    projector->aspectRatio = 0.6f;
    // From y = 2 looking straight down, a reach of 3 ends at y = -1, which is past the ground at
    // 0.
    projector->farClipPlane = 3;
    projector->material = MakeMaterial("ShadowProjector", {0, 0, 0, 1}, 0, 0, "Projector/Shadow");
    projector->material->SetFloat("_Alpha", 0.6f);
    projector->ignoreLayers = LayerMask::Bit(kCarLayer);  // falls around the block, not on it

    GameObject* smoke = scene.CreateObject("Smoke");
    smoke->transform().SetPosition({-3.2f, 0.6f, -1});
    // Turns the emitter's forward axis upwards so the smoke rises.
    smoke->transform().SetRotation(Quat::Euler(-90, 0, 0));
    auto* particles = smoke->AddComponent<ParticleSystem>();
    particles->startSpeed = {1.0f, 1.6f};
    particles->startSize = {0.5f, 0.9f};
    particles->startLifetime = {1.5f, 2.0f};
    // With lifetimes of 1.5 to 2 seconds, about 45 to 60 particles are alive once the flow is
    // steady.
    particles->rateOverTime = 30;
    particles->startColor = {0.85f, 0.85f, 0.88f, 0.5f};
    particles->endColorMultiplier = {1, 1, 1, 0};
    particles->endSizeMultiplier = 2.5f;
    // A fixed seed keeps the smoke repeatable between runs.
    particles->randomSeed = 7;
    particles->material = MakeMaterial("Smoke", {1, 1, 1, 1}, 0, 0, "Particles/Alpha Blended");

    GameObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    // Spans x from -920 to -400 and y from 310 to 490, which leaves 40 units to the left edge and
    // 50 to the top.
    panel = AddPanel(*canvasObject, "Panel", {-660, 400}, {520, 180}, {0.08f, 0.1f, 0.16f, 0.85f});
    Label* title = AddLabel(*panel, "Carwright", {0, 30}, {480, 70}, 56);
    title->font = "Bold";
    Label* line = AddLabel(*panel, "window backend test scene", {0, -40}, {480, 50}, 30);
    line->color = {1, 0.8f, 0.2f, 1};
  }
};

}  // namespace cw::testing
