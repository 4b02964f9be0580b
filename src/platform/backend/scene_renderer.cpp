#include "platform/backend/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/render_math.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/lens_flare.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/projector.h"
#include "platform/render/render_system.h"
#include "platform/render/time_of_day_sky.h"
#include "platform/render/trail_renderer.h"

namespace cw {

namespace {
constexpr int kMaxShadowResolution = 4096;

float ToLinear(float c) { return std::pow(std::max(c, 0.0f), 2.2f); }
Vec3 Linear(Color c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)}; }
Color LinearColor(Color c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b), c.a}; }
Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

void SetUvTransform(GLint loc, const MaterialParams& p) {
  glUniform4f(loc, p.textureScale.x, p.textureScale.y, p.textureOffset.x, p.textureOffset.y);
}

const RenderSystem* FindRender(const Engine& engine) { return engine.GetSystem<RenderSystem>(); }

const QualityLevel& QualityOf(const RenderSystem* render) {
  static const QualitySettings defaults;
  return render ? render->quality.current() : defaults.current();
}
}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Create(std::string& error) {
  std::unique_ptr<SceneRenderer> r(new SceneRenderer(error));
  if (!error.empty()) return nullptr;
  return r;
}

SceneRenderer::SceneRenderer(std::string& error) : fullscreen_(GlGen(glGenVertexArrays)) {
  if (!shaders_.Build()) error = "the window's shaders do not build on this driver (see the log)";
}

// --- Gathering --------------------------------------------------------------------------------

SceneRenderer::Lighting SceneRenderer::GatherLighting(const Engine& engine) const {
  Lighting l;
  const RenderSystem* render = FindRender(engine);
  RenderEnvironment defaults;
  const RenderEnvironment& env = render ? render->environment : defaults;
  const Light* sun = env.sun.Get();
  if (sun && !sun->IsActiveAndEnabled()) sun = nullptr;
  if (!sun)
    for (const Light* light : scene_.lights)
      if (light->type == LightType::Directional) {
        sun = light;
        break;
      }
  l.sun = sun;
  if (sun) {
    l.towardLight = -sun->transform().forward();
    // × pi: a white light of intensity 1 lights a facing surface to its own colour.
    l.lightColor = Linear(sun->color) * (std::max(sun->intensity, 0.0f) * kPi);
  }
  l.ambientSky = Linear(env.ambientLight);
  l.ambientGround = l.ambientSky * 0.45f;
  Color skyColor = scene_.sky ? scene_.sky->SkyColor() : Color{0.35f, 0.58f, 0.92f, 1};
  Vec3 sky = Linear(skyColor);
  l.zenith = sky * 0.75f;
  l.horizon = Mix(sky, Vec3{0.75f, 0.8f, 0.85f} * (scene_.sky ? Clamp01(scene_.sky->SunLightIntensity()) : 1.0f), 0.45f);
  l.ground = Mix(l.horizon, l.ambientGround, 0.6f);
  if (env.fog) {
    Vec3 f = Linear(env.fogColor);
    l.fog = {f.x, f.y, f.z, std::max(env.fogDensity, 0.0f)};
  }
  l.skybox = env.skybox.get();
  return l;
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
  collector_.Collect(engine, scene_);
  materials_.BeginFrame(++frame_);
  lighting_ = GatherLighting(engine);
  const QualityLevel& quality = QualityOf(FindRender(engine));
  for (Camera* camera : DrawOrder()) {
    int w = camera->targetTexture ? camera->targetTexture->width() : screenWidth;
    int h = camera->targetTexture ? camera->targetTexture->height() : screenHeight;
    CameraView view = CameraView::From(*camera, w, h);
    queue_.Build(scene_, view, quality, materials_);
    SelectLights(view, quality);
  }
}

void SceneRenderer::SelectLights(const CameraView& view, const QualityLevel& quality) {
  lights_.clear();
  lightScratch_.clear();
  Frustum frustum(view.viewProjection);
  for (const Light* light : scene_.lights) {
    if (light->type == LightType::Directional || light->intensity <= 0 || light->range <= 0) continue;
    Vec3 p = light->transform().position();
    if (!frustum.Intersects(p, light->range)) continue;
    lightScratch_.push_back({Distance(p, view.position) - light->range, light});
  }
  std::sort(lightScratch_.begin(), lightScratch_.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // Headlights count however low the level: at least four, up to the program's limit.
  size_t limit = std::min<size_t>(ShaderLibrary::kMaxLights, std::max(4, quality.pixelLightCount * 2));
  for (size_t i = 0; i < lightScratch_.size() && i < limit; ++i) {
    const Light* light = lightScratch_[i].second;
    Vec3 p = light->transform().position(), f = light->transform().forward();
    Vec3 c = Linear(light->color) * (light->intensity * kPi);
    float cone = std::cos(Clamp(light->spotAngle, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
    lights_.push_back({{p.x, p.y, p.z, light->range},
                       {c.x, c.y, c.z, light->type == LightType::Spot ? 1.0f : 0.0f},
                       {f.x, f.y, f.z, cone}});
  }
  stats_.lights = static_cast<int>(lights_.size());
}

// --- Frame ------------------------------------------------------------------------------------

void SceneRenderer::Render(Engine& engine, RenderTarget& screen, int64_t frame) {
  frame_ = frame;
  stats_ = {};
  collector_.Collect(engine, scene_);
  materials_.BeginFrame(frame);
  lighting_ = GatherLighting(engine);
  const QualityLevel& quality = QualityOf(FindRender(engine));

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
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  bool screenDrawn = false;
  for (Camera* camera : DrawOrder()) {
    RenderTarget* target = &screen;
    if (camera->targetTexture) {
      target = textures_.Target(camera->targetTexture, frame);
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
  if (frame % 120 == 0) {
    meshes_.Sweep(frame);
    textures_.Sweep(frame);
  }
}

void SceneRenderer::DrawCamera(Camera& camera, RenderTarget& target, const QualityLevel& quality) {
  CameraView view = CameraView::From(camera, target.width(), target.height());
  queue_.Build(scene_, view, quality, materials_);
  stats_.culled += queue_.culledCount();
  SelectLights(view, quality);
  ShadowSetup shadow = DrawShadows(view, quality);

  target.Bind();
  glViewport(view.x, view.y, view.width, view.height);
  ClearView(camera, view);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  UseLit(view, shadow);
  DrawCalls(queue_.opaque(), false);
  DrawProjectors(view);
  DrawTrails(view);
  UseLit(view, shadow);
  DrawCalls(queue_.blended(), true);
  DrawParticles(view);
  DrawFlares(view, target);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  ApplyBlur(camera, view, target);
}

void SceneRenderer::ClearView(const Camera& camera, const CameraView& view) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(view.x, view.y, view.width, view.height);
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case CameraClear::Skybox:
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      DrawSky(view);
      break;
    case CameraClear::SolidColor: {
      Color c = camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    }
    case CameraClear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
    case CameraClear::Nothing: break;
  }
  glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::DrawFullscreen() {
  glDisable(GL_CULL_FACE);  // the one triangle winds counter-clockwise
  glBindVertexArray(fullscreen_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
}

void SceneRenderer::DrawSky(const CameraView& view) {
  auto& s = shaders_.sky;
  if (!s.program.valid()) return;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  s.program.Use();
  float fov = view.orthographic ? 60.0f : view.fieldOfView;
  float ty = std::tan(fov * kDeg2Rad * 0.5f), tx = ty * view.aspect;
  // The view's axes from its matrix rows (left-handed: +z ahead).
  const float* m = view.view.m;
  Vec3 right{m[0], m[4], m[8]}, up{m[1], m[5], m[9]}, forward{m[2], m[6], m[10]};
  ShaderProgram::Set(s.right, right * tx);
  ShaderProgram::Set(s.up, up * ty);
  ShaderProgram::Set(s.forward, forward);
  ShaderProgram::Set(s.zenith, lighting_.zenith);
  ShaderProgram::Set(s.horizon, lighting_.horizon);
  ShaderProgram::Set(s.ground, lighting_.ground);
  Vec3 towardSun = scene_.sky ? scene_.sky->SunPosition() : lighting_.towardLight;
  ShaderProgram::Set(s.towardSun, towardSun);
  ShaderProgram::Set(s.sunColor, lighting_.sun ? lighting_.lightColor * (1 / kPi) : Vec3{});
  ShaderProgram::Set(s.fog, lighting_.fog);
  int panorama = 0;
  if (const Material* sky = lighting_.skybox) {
    const MaterialParams& p = materials_.Get(*sky);
    if (p.mainTexture) {
      panorama = 1;
      glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
      glBindTexture(GL_TEXTURE_2D, textures_.Get(*p.mainTexture, frame_));
      ShaderProgram::Set(s.panoramaTint, Linear(sky->HasProperty("_Tint") ? sky->GetColor("_Tint") : p.color));
      ShaderProgram::Set(s.rotation, sky->HasProperty("_Rotation") ? sky->GetFloat("_Rotation") : 0.0f);
    }
  }
  ShaderProgram::Set(s.hasPanorama, panorama);
  DrawFullscreen();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
}

// --- Shadows ------------------------------------------------------------------------------------

SceneRenderer::ShadowSetup SceneRenderer::DrawShadows(const CameraView& view, const QualityLevel& quality) {
  ShadowSetup setup;
  const Light* sun = lighting_.sun;
  if (!sun || quality.shadowDistance <= 0 || !shaders_.depth.program.valid()) return setup;
  LightShadows kind = sun->EffectiveShadows(quality);
  if (kind == LightShadows::None || sun->intensity <= 0) return setup;
  int resolution = std::clamp(quality.shadowResolution, 256, kMaxShadowResolution);
  if (!shadow_.Resize(resolution)) return setup;

  float distance = std::min(quality.shadowDistance, view.farClip);
  Mat4 lightViewProjection = ShadowMap::Fit(view, lighting_.towardLight, distance, resolution);
  queue_.BuildCasters(scene_, lightViewProjection, ~0u, materials_);
  stats_.shadowCasters += static_cast<int>(queue_.casters().size());

  shadow_.Bind();
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_CULL_FACE);  // open meshes (planes, cards) cast from both sides
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  auto& d = shaders_.depth;
  d.program.Use();
  ShaderProgram::Set(d.lightProjection, lightViewProjection);
  const auto& casters = queue_.casters();
  FillInstances(casters);
  for (size_t begin = 0; begin < casters.size();) {
    size_t end = BatchEnd(casters, begin, false);
    const DrawItem& item = scene_.draws[casters[begin].item];
    if (const GpuMesh* gpu = meshes_.Get(*item.mesh, frame_)) {
      glBindVertexArray(gpu->vao.get());
      instances_.Point(begin);
      DrawInstanced(**item.mesh, casters[begin].subMesh, end - begin, false);
    }
    begin = end;
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);

  setup.mode = kind == LightShadows::Soft ? 2 : 1;
  setup.matrix = lightViewProjection;
  float worldTexel = 2.0f * distance / static_cast<float>(resolution);
  setup.normalOffset = worldTexel * 1.5f;
  setup.texel = 1.0f / static_cast<float>(resolution);
  setup.strength = Clamp01(sun->shadowStrength);
  setup.distance = distance;
  return setup;
}

// --- Meshes -----------------------------------------------------------------------------------

void SceneRenderer::UseLit(const CameraView& view, const ShadowSetup& shadow) {
  auto& s = shaders_.lit;
  if (!s.program.valid()) return;
  s.program.Use();
  ShaderProgram::Set(s.viewProjection, view.viewProjection);
  ShaderProgram::Set(s.cameraPosition, view.position);
  ShaderProgram::Set(s.towardLight, lighting_.towardLight.Normalized());
  ShaderProgram::Set(s.lightColor, lighting_.lightColor);
  ShaderProgram::Set(s.ambientSky, lighting_.ambientSky);
  ShaderProgram::Set(s.ambientGround, lighting_.ambientGround);
  ShaderProgram::Set(s.skyZenith, lighting_.zenith);
  ShaderProgram::Set(s.skyHorizon, lighting_.horizon);
  ShaderProgram::Set(s.skyGround, lighting_.ground);
  ShaderProgram::Set(s.fog, lighting_.fog);
  ShaderProgram::Set(s.shadowMode, shadow.mode);
  ShaderProgram::Set(s.shadowMatrix, shadow.matrix);
  ShaderProgram::Set(s.shadowNormalOffset, shadow.normalOffset);
  ShaderProgram::Set(s.shadowTexel, shadow.texel);
  ShaderProgram::Set(s.shadowStrength, shadow.strength);
  ShaderProgram::Set(s.shadowDistance, shadow.distance);
  ShaderProgram::Set(s.shadowFade, shadow.distance > 0 ? 5.0f / shadow.distance : 0.0f);
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadow.mode ? shadow_.depthTexture() : 0);
  ShaderProgram::Set(s.lightCount, static_cast<int>(lights_.size()));
  if (!lights_.empty()) {
    Vec4 pr[ShaderLibrary::kMaxLights], ck[ShaderLibrary::kMaxLights], dc[ShaderLibrary::kMaxLights];
    for (size_t i = 0; i < lights_.size(); ++i) pr[i] = lights_[i].positionRange, ck[i] = lights_[i].colorKind,
                                                dc[i] = lights_[i].directionCone;
    auto n = static_cast<GLsizei>(lights_.size());
    glUniform4fv(s.lightPositionRange, n, &pr[0].x);
    glUniform4fv(s.lightColorKind, n, &ck[0].x);
    glUniform4fv(s.lightDirectionCone, n, &dc[0].x);
  }
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
}

size_t SceneRenderer::BatchEnd(const std::vector<DrawCall>& calls, size_t begin, bool sameMaterial) const {
  const DrawItem& first = scene_.draws[calls[begin].item];
  size_t end = begin + 1;
  while (end < calls.size()) {
    const DrawItem& next = scene_.draws[calls[end].item];
    if (next.meshIndex != first.meshIndex || calls[end].subMesh != calls[begin].subMesh ||
        next.mirrored != first.mirrored || (sameMaterial && calls[end].material != calls[begin].material))
      break;
    ++end;
  }
  return end;
}

void SceneRenderer::FillInstances(const std::vector<DrawCall>& calls) {
  auto& data = instances_.data();
  data.resize(calls.size());
  for (size_t i = 0; i < calls.size(); ++i) {
    const DrawItem& item = scene_.draws[calls[i].item];
    FillInstance(data[i], item.world, NormalMatrix(item.world), item.receiveShadows);
  }
  instances_.Upload();
}

void SceneRenderer::DrawInstanced(const Mesh& mesh, uint32_t subMesh, size_t count, bool countStats) {
  Mesh::SubMesh range = mesh.subMesh(static_cast<int>(subMesh));
  if (range.count == 0 || count == 0) return;
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(static_cast<uintptr_t>(range.start) * sizeof(uint32_t)),
                          static_cast<GLsizei>(count));
  if (countStats) {
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(range.count / 3 * count);
  }
}

void SceneRenderer::SetMaterial(const MaterialParams& p, bool blended) {
  auto& s = shaders_.lit;
  int mode = 0;
  switch (p.kind) {
    case ShaderKind::Unlit: mode = 1; break;
    case ShaderKind::Additive: mode = 3; break;
    case ShaderKind::Multiply: mode = 1; break;
    default: mode = blended ? 2 : 0; break;
  }
  if (blended) {
    if (p.kind == ShaderKind::Additive) {
      glBlendFunc(GL_ONE, GL_ONE);
    } else if (p.kind == ShaderKind::Multiply) {
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
    } else {
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
  }
  ShaderProgram::Set(s.mode, mode);
  ShaderProgram::Set(s.color, LinearColor(p.color));
  ShaderProgram::Set(s.hasOverlay, p.hasOverlay ? 1 : 0);
  Color o = p.overlayColor;
  ShaderProgram::Set(s.overlay, Vec4{ToLinear(o.r), ToLinear(o.g), ToLinear(o.b), p.mainTexture ? o.a : 0.0f});
  ShaderProgram::Set(s.metallic, p.metallic);
  ShaderProgram::Set(s.smoothness, p.glossiness);
  ShaderProgram::Set(s.clearCoat, p.reflectionGlossiness);
  ShaderProgram::Set(s.emission, Linear(p.emissionColor) * p.intensity);
  ShaderProgram::Set(s.alpha, p.alpha);
  SetUvTransform(s.uvTransform, p);
  glBindTexture(GL_TEXTURE_2D, textures_.Get(p.mainTexture ? *p.mainTexture : nullptr, frame_));
}

void SceneRenderer::DrawCalls(const std::vector<DrawCall>& calls, bool blended) {
  auto& s = shaders_.lit;
  if (!s.program.valid() || calls.empty()) return;
  FillInstances(calls);
  if (blended) {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
  }
  const Material* boundMaterial = nullptr;
  bool flipped = false;
  for (size_t begin = 0; begin < calls.size();) {
    size_t end = BatchEnd(calls, begin, true);
    const DrawCall& call = calls[begin];
    const DrawItem& item = scene_.draws[call.item];
    const GpuMesh* gpu = meshes_.Get(*item.mesh, frame_);
    if (gpu) {
      if (call.material != boundMaterial) SetMaterial(*call.params, blended), boundMaterial = call.material;
      // A mirrored object (negative scale) turns its triangles round.
      if (item.mirrored != flipped) glFrontFace(item.mirrored ? GL_CCW : GL_CW), flipped = item.mirrored;
      glBindVertexArray(gpu->vao.get());
      instances_.Point(begin);
      DrawInstanced(**item.mesh, call.subMesh, end - begin, true);
    }
    begin = end;
  }
  glBindVertexArray(0);
  if (flipped) glFrontFace(GL_CW);
  if (blended) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
}

// --- Projectors -------------------------------------------------------------------------------

void SceneRenderer::DrawProjectors(const CameraView& view) {
  auto& s = shaders_.decal;
  if (scene_.projectors.empty() || !s.program.valid()) return;
  s.program.Use();
  ShaderProgram::Set(s.viewProjection, view.viewProjection);
  ShaderProgram::Set(s.cameraPosition, view.position);
  ShaderProgram::Set(s.fog, lighting_.fog);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -2.0f);
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
  for (const Projector* projector : scene_.projectors) {
    const Material* material = projector->material.get();
    if (!material) continue;
    const MaterialParams& p = materials_.Get(*material);
    const Transform& t = projector->transform();
    Mat4 projectorView = LookTo(t.position(), t.forward(), t.up());
    float h = std::max(projector->orthographicSize, 1e-3f), w = h * std::max(projector->aspectRatio, 1e-3f);
    float n = std::max(projector->nearClipPlane, 0.001f), f = std::max(projector->farClipPlane, n + 0.01f);
    Mat4 projection = projector->orthographic ? Orthographic(-w, w, -h, h, n, f)
                                              : Perspective(projector->fieldOfView, projector->aspectRatio, n, f);
    Mat4 matrix = projection * projectorView;
    Frustum reach(matrix);
    bool multiply = p.kind == ShaderKind::Multiply;
    glBlendFunc(multiply ? GL_DST_COLOR : GL_ONE, multiply ? GL_ZERO : GL_ONE);
    ShaderProgram::Set(s.projector, matrix);
    ShaderProgram::Set(s.projectorForward, t.forward());
    ShaderProgram::Set(s.hasTexture, p.mainTexture ? 1 : 0);
    ShaderProgram::Set(s.multiply, multiply ? 1 : 0);
    ShaderProgram::Set(s.color, LinearColor(p.color));
    ShaderProgram::Set(s.alpha, p.alpha);
    SetUvTransform(s.uvTransform, p);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(p.mainTexture ? *p.mainTexture : nullptr, frame_));
    receivers_.clear();
    for (const DrawCall& call : queue_.opaque()) {
      const DrawItem& item = scene_.draws[call.item];
      if (!(projector->ignoreLayers >> (item.layer & 31) & 1u) && reach.Intersects(item.bounds))
        receivers_.push_back(call);
    }
    if (receivers_.empty()) continue;
    FillInstances(receivers_);
    for (size_t begin = 0; begin < receivers_.size();) {
      size_t end = BatchEnd(receivers_, begin, false);
      const DrawItem& item = scene_.draws[receivers_[begin].item];
      if (const GpuMesh* gpu = meshes_.Get(*item.mesh, frame_)) {
        glBindVertexArray(gpu->vao.get());
        instances_.Point(begin);
        DrawInstanced(**item.mesh, receivers_[begin].subMesh, end - begin, true);
      }
      begin = end;
    }
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

// --- Billboards -------------------------------------------------------------------------------

void SceneRenderer::DrawTrails(const CameraView& view) {
  auto& s = shaders_.billboard;
  if (scene_.trails.empty() || !s.program.valid()) return;
  s.program.Use();
  ShaderProgram::Set(s.viewProjection, view.viewProjection);
  ShaderProgram::Set(s.screenSpace, 0);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
  for (const TrailRenderer* trail : scene_.trails) {
    const auto& points = trail->points();
    if (points.size() < 2 || !(view.cullingMask >> (trail->gameObject().layer() & 31) & 1u)) continue;
    const Material* material = trail->material().get();
    MaterialParams fallback;
    const MaterialParams& p = material ? materials_.Get(*material) : fallback;
    billboards_.Clear();
    Color tint = LinearColor(p.color);
    for (size_t i = 0; i < points.size(); ++i) {
      // Flat on the ground across the way it runs: skid marks lie on the road.
      Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
      Vec3 side = Cross(Vec3::Up(), along).Normalized();
      float age = trail->Age01(points[i]);
      float width = LerpUnclamped(trail->startWidth, trail->endWidth, age) * 0.5f;
      Color c = LinearColor(Lerp(trail->startColor, trail->endColor, age));
      c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * p.alpha};
      billboards_.AddStripPair(points[i].position - side * width, points[i].position + side * width,
                               static_cast<float>(i), c);
    }
    bool additive = p.kind == ShaderKind::Additive;
    glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    ShaderProgram::Set(s.additive, additive ? 1 : 0);
    ShaderProgram::Set(s.hasTexture, p.mainTexture ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(p.mainTexture ? *p.mainTexture : nullptr, frame_));
    billboards_.Draw();
    ++stats_.drawCalls;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawParticles(const CameraView& view) {
  auto& s = shaders_.billboard;
  if (scene_.particles.empty() || !s.program.valid()) return;
  particleOrder_.clear();
  for (const ParticleSystem* system : scene_.particles) {
    if (system->particleCount() == 0 || !(view.cullingMask >> (system->gameObject().layer() & 31) & 1u)) continue;
    particleOrder_.push_back({Dot(system->transform().position() - view.position, view.forward), system});
  }
  if (particleOrder_.empty()) return;
  std::sort(particleOrder_.begin(), particleOrder_.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  s.program.Use();
  ShaderProgram::Set(s.viewProjection, view.viewProjection);
  const float* m = view.view.m;
  ShaderProgram::Set(s.right, Vec3{m[0], m[4], m[8]});
  ShaderProgram::Set(s.up, Vec3{m[1], m[5], m[9]});
  ShaderProgram::Set(s.screenSpace, 0);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
  for (auto& [depth, system] : particleOrder_) {
    const Material* material = system->material.get();
    MaterialParams fallback;
    const MaterialParams& p = material ? materials_.Get(*material) : fallback;
    Color tint = LinearColor(p.color);
    billboards_.Clear();
    for (const Particle& particle : system->particles()) {
      Color c = LinearColor(particle.color);
      c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * p.alpha};
      billboards_.AddQuad(system->WorldPosition(particle), particle.size, particle.rotation, c);
    }
    bool additive = p.kind == ShaderKind::Additive;
    glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    ShaderProgram::Set(s.additive, additive ? 1 : 0);
    ShaderProgram::Set(s.hasTexture, p.mainTexture ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(p.mainTexture ? *p.mainTexture : nullptr, frame_));
    billboards_.Draw();
    ++stats_.drawCalls;
    stats_.particles += system->particleCount();
  }
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawFlares(const CameraView& view, const RenderTarget& target) {
  auto& s = shaders_.billboard;
  if (scene_.flares.empty() || !s.program.valid() || !target.depthTexture()) return;
  billboards_.Clear();
  for (const LensFlare* flare : scene_.flares) {
    if (flare->brightness <= 0 || !(view.cullingMask >> (flare->gameObject().layer() & 31) & 1u)) continue;
    Vec3 at = flare->transform().position();
    // The sun's flare sits far out along its light, in front of the far clip.
    if (auto* light = flare->gameObject().GetComponent<Light>(); light && light->type == LightType::Directional)
      at = view.position - light->transform().forward() * (view.farClip * 0.95f);
    if (Dot(at - view.position, view.forward) <= view.nearClip) continue;
    Color c = LinearColor(flare->color);
    float b = flare->brightness;
    float size = std::min(0.12f * b, 0.6f);
    billboards_.AddQuad(at, size, 0, {c.r * b, c.g * b, c.b * b, 1});
    billboards_.AddQuad(at, size * 2.6f, 0, {c.r * b * 0.2f, c.g * b * 0.2f, c.b * b * 0.2f, 1});
  }
  if (billboards_.empty()) return;
  // The flares test the scene's depth, which the target cannot be read from while drawn into.
  if (!depthCopy_.Resize(target.width(), target.height(), true)) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthCopy_.framebuffer());
  glBlitFramebuffer(view.x, view.y, view.x + view.width, view.y + view.height, view.x, view.y, view.x + view.width,
                    view.y + view.height, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  glViewport(view.x, view.y, view.width, view.height);

  s.program.Use();
  ShaderProgram::Set(s.viewProjection, view.viewProjection);
  ShaderProgram::Set(s.screenSpace, 1);
  ShaderProgram::Set(s.aspect, view.aspect);
  ShaderProgram::Set(s.additive, 1);
  ShaderProgram::Set(s.hasTexture, 0);
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kDepthUnit);
  glBindTexture(GL_TEXTURE_2D, depthCopy_.depthTexture());
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
  glBindTexture(GL_TEXTURE_2D, textures_.white());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  billboards_.Draw();
  ++stats_.drawCalls;
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kDepthUnit);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
  glEnable(GL_DEPTH_TEST);
}

// --- Effects ----------------------------------------------------------------------------------

void SceneRenderer::ApplyBlur(const Camera& camera, const CameraView& view, const RenderTarget& target) {
  const BlurEffect* blur = camera.gameObject().GetComponent<BlurEffect>();
  if (!blur || !blur->enabled() || blur->blurSize <= 0 || !shaders_.blur.program.valid()) return;
  // Blurred at half size: cheaper, and softer for the same taps.
  int w = std::max(1, view.width / 2), h = std::max(1, view.height / 2);
  if (!blurA_.Resize(w, h, false) || !blurB_.Resize(w, h, false)) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, blurA_.framebuffer());
  glBlitFramebuffer(view.x, view.y, view.x + view.width, view.y + view.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  // The spread is given in pixels at 1080 lines; the nine taps span four steps each way.
  float spread = blur->blurSize * static_cast<float>(view.height) / 1080.0f * 0.5f;
  float step = std::max(spread / 4.0f, 0.5f);
  auto& s = shaders_.blur;
  s.program.Use();
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
  for (int i = 0; i < std::max(1, blur->iterations); ++i) {
    blurB_.Bind();
    glBindTexture(GL_TEXTURE_2D, blurA_.colorTexture());
    ShaderProgram::Set(s.step, Vec2{step / static_cast<float>(w), 0});
    DrawFullscreen();
    blurA_.Bind();
    glBindTexture(GL_TEXTURE_2D, blurB_.colorTexture());
    ShaderProgram::Set(s.step, Vec2{0, step / static_cast<float>(h)});
    DrawFullscreen();
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, blurA_.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer());
  glBlitFramebuffer(0, 0, w, h, view.x, view.y, view.x + view.width, view.y + view.height, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  glViewport(view.x, view.y, view.width, view.height);
  glBindTexture(GL_TEXTURE_2D, 0);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace cw
