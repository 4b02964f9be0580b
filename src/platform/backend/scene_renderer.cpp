/*
 * Turns the live scene into pictures: each frame is gathered once, then every camera in draw order
 * gets its own queue, light selection, shadow map and passes. The queue, light set and shadow pass
 * are shared members refilled per camera, so one camera must be finished before the next begins.
 * Prepare runs the same gathering and culling without drawing. Shader building is put off until it
 * is asked for or a camera needs it, and unused GPU resources are swept at the end of Render.
 */
#include "platform/backend/scene_renderer.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/resources/free_memory.h"

namespace cw {

namespace {
const QualityLevel& QualityOf(const Engine& engine) {
  // Static, because the function returns a reference into it when there is no render system.
  static const QualitySettings defaults;
  const RenderSystem* render = engine.GetSystem<RenderSystem>();
  return render ? render->quality.current() : defaults.current();
}
}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Create(std::string& error) {
  auto r = CreateWithoutShaders();
  if (!r->BuildShaders(error)) return nullptr;
  return r;
}

std::unique_ptr<SceneRenderer> SceneRenderer::CreateWithoutShaders() {
  return std::unique_ptr<SceneRenderer>(new SceneRenderer());
}

bool SceneRenderer::BuildShaders(std::string& error) {
  // Build runs at most once. A failure is remembered, so later calls just fill in the error again
  // without retrying.
  if (shaderState_ == ShaderState::NotBuilt) shaderState_ = shaders_.Build() ? ShaderState::Built : ShaderState::Failed;
  if (shaderState_ == ShaderState::Failed) error = "the window's shaders do not build on this driver (see the log)";
  return shaderState_ == ShaderState::Built;
}

bool SceneRenderer::HasCameras(Engine& engine) {
  collector_.Collect(engine, scene_);
  return !scene_.cameras.empty();
}

RenderContext SceneRenderer::Context() {
  return {shaders_, meshes_, textures_, materials_, scene_, lighting_, frame_, stats_};
}

// The order matters: counters are reset before the draw items are counted, and the lighting reads
// the lights and sky that the collector has just filled in.
void SceneRenderer::BeginFrame(Engine& engine, int64_t frame) {
  frame_ = frame;
  stats_ = {};
  collector_.Collect(engine, scene_);
  stats_.drawItems = static_cast<int>(scene_.draws.size());
  materials_.BeginFrame(frame);
  lighting_ = SceneLighting::Gather(engine, scene_);
}

const std::vector<Camera*>& SceneRenderer::DrawOrder() {
  cameraOrder_.assign(scene_.cameras.begin(), scene_.cameras.end());
  // Render-texture cameras first, so a screen camera's picture can show what they drew.
  std::stable_sort(cameraOrder_.begin(), cameraOrder_.end(), [](const Camera* a, const Camera* b) {
    bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
    if (ta != tb) return ta;
    return a->depth < b->depth;
  });
  return cameraOrder_;
}

void SceneRenderer::Prepare(Engine& engine, int screenWidth, int screenHeight) {
  // Each call counts as a new frame, one past the last number used by Prepare or Render.
  BeginFrame(engine, frame_ + 1);
  const QualityLevel& quality = QualityOf(engine);
  for (Camera* camera : DrawOrder()) {
    int w = camera->targetTexture ? camera->targetTexture->width() : screenWidth;
    int h = camera->targetTexture ? camera->targetTexture->height() : screenHeight;
    CameraView view = CameraView::From(*camera, w, h);
    queue_.Build(scene_, view, quality, materials_);
    // Summed over cameras: an item culled for two cameras counts twice.
    stats_.culled += queue_.culledCount();
    stats_.queued += static_cast<int>(queue_.opaque().size() + queue_.blended().size());
    lights_.Select(scene_, view, quality, ShaderLibrary::kMaxLights);
    RenderContext context = Context();
    // Casters are culled only when this view will have a shadow, so the work matches what
    // DrawCamera would cause.
    if (ShadowPass::Kind(context, quality) != LightShadows::None)
      ShadowPass::CullCasters(context, queue_, view, quality);
  }
}

void SceneRenderer::Render(Engine& engine, RenderTarget& screen, int64_t frame) {
  BeginFrame(engine, frame);
  const QualityLevel& quality = QualityOf(engine);

  // Sets every state the frame relies on instead of trusting what earlier GL calls left. The masks
  // and the scissor test have to be open before the clear below, since glClear obeys them and
  // would otherwise leave old pixels behind.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // meshes wind clockwise seen from the front
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  screen.Bind();
  // Done even when no camera draws to the screen, which then shows plain black.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  bool screenDrawn = false;
  std::string error;
  if (!scene_.cameras.empty() && !BuildShaders(error)) {
    LogOnce(LogLevel::Error, "shaders do not build", "{}; no camera draws", error);
    // Emptying the list skips the drawing loop but still lets the state reset and the sweep below
    // run.
    scene_.cameras.clear();
  }
  for (Camera* camera : DrawOrder()) {
    RenderTarget* target = &screen;
    if (camera->targetTexture) {
      target = textures_.Target(camera->targetTexture, frame);
      // A texture without a usable target costs only this camera its picture; the others still
      // draw.
      if (!target) continue;
    } else {
      screenDrawn = true;
    }
    DrawCamera(*camera, *target, quality);
    if (camera->targetTexture) camera->targetTexture->hasContent = true;
    ++stats_.cameras;
  }
  if (!screenDrawn) LogOnce(LogLevel::Info, "no screen camera", "no enabled camera draws to the screen");

  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // What a scene that was left had uploaded goes at the next scene's first frame (not up to 120
  // frames later), and the memory it held goes back to the system.
  const Scene* scene = engine.activeScene();
  if (scene != sweptScene_ || frame % 120 == 0) {
    bool sceneChanged = scene != sweptScene_;
    // The pointer is only compared, never followed, so it may outlast its scene.
    sweptScene_ = scene;
    size_t freed = meshes_.Sweep(frame) + textures_.Sweep(frame);
    // A scene change gives memory back even when the sweeps freed nothing, because the old scene's
    // own objects may have released some.
    if (sceneChanged || freed > 0) ReturnFreedMemory();
  }
}

void SceneRenderer::DrawCamera(Camera& camera, RenderTarget& target, const QualityLevel& quality) {
  RenderContext context = Context();
  CameraView view = CameraView::From(camera, target.width(), target.height());
  queue_.Build(scene_, view, quality, materials_);
  stats_.culled += queue_.culledCount();
  stats_.queued += static_cast<int>(queue_.opaque().size() + queue_.blended().size());
  lights_.Select(scene_, view, quality, ShaderLibrary::kMaxLights);
  // Shadows come before the target is bound, as their pass has a depth texture of its own to fill;
  // Bind and glViewport then select the camera's picture.
  ShadowSetup shadow = shadows_.Draw(context, queue_, drawer_, view, quality);

  target.Bind();
  glViewport(view.x, view.y, view.width, view.height);
  ClearView(context, camera, view);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  meshes3d_.Begin(context, view, shadow, shadows_.depthTexture(), lights_);
  meshes3d_.Draw(context, drawer_, queue_.opaque(), false);
  projectors_.Draw(context, drawer_, view, queue_.opaque());
  billboards_.DrawTrails(context, view);
  // Begun a second time because the projector and trail passes in between may have changed the
  // program and bindings. Blended meshes follow the opaque ones so that they mix with a finished
  // background.
  meshes3d_.Begin(context, view, shadow, shadows_.depthTexture(), lights_);
  meshes3d_.Draw(context, drawer_, queue_.blended(), true);
  billboards_.DrawParticles(context, view);
  billboards_.DrawFlares(context, view, target);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // Blur comes last so that it covers everything the camera drew, flares included.
  if (const BlurEffect* blur = camera.gameObject().GetComponent<BlurEffect>())
    blur_.Apply(context, triangle_, *blur, view, target);
}

void SceneRenderer::ClearView(const RenderContext& context, const Camera& camera, const CameraView& view) {
  // glClear ignores the viewport, so the scissor box confines it: a camera covering the left 640
  // of 1280 pixels must not wipe the right half.
  glEnable(GL_SCISSOR_TEST);
  glScissor(view.x, view.y, view.width, view.height);
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case CameraClear::Skybox:
      // Colour is not cleared here; filling it is left to the sky pass.
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      sky_.Draw(context, triangle_, view);
      break;
    case CameraClear::SolidColor: {
      Color c = camera.backgroundColor;
      // Alpha is fixed at 1, whatever the background colour holds.
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    }
    // Keeps the colours already in the target, so this camera draws on top of earlier ones
    // whatever their depth.
    case CameraClear::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    // Depth stays too, so surfaces from earlier cameras can still hide what this one draws.
    case CameraClear::Nothing:
      break;
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace cw
