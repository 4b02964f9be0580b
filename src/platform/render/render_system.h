#pragma once
#include <memory>

#include "platform/core/engine_system.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/material.h"
#include "platform/render/quality_settings.h"

namespace cw {

class Engine;
class Light;

// The drawable surface: the window's size in pixels (headless: a fixed 1280 x 720).
struct ScreenSize {
  int width = 1280;
  int height = 720;
  float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

// Scene-wide lighting: ambient light, the sky material, the sun, fog.
struct RenderEnvironment {
  Color ambientLight{0.35f, 0.38f, 0.45f, 1};
  std::shared_ptr<Material> skybox;  // its "_Rotation" turns the sky
  Ref<Light> sun;
  bool fog = false;
  Color fogColor{0.6f, 0.65f, 0.7f, 1};
  float fogDensity = 0.003f;
};

// The renderer's engine-wide state: screen size, quality level, environment. The app installs
// one; the window backend writes the screen size each frame and reads the rest when it draws.
class RenderSystem : public EngineSystem {
 public:
  ScreenSize screen;
  QualitySettings quality;
  RenderEnvironment environment;

  // The installed system, or null (plain tests).
  static RenderSystem* Find(const Engine& engine);
  // A scene load starts from the defaults for ambient and sky; the sun handle dies with its scene.
  void OnSceneUnloading(Engine&, Scene&) override { environment = RenderEnvironment{}; }
};

}  // namespace cw
