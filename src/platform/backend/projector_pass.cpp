/*
 * Casts projector materials onto the scene by drawing the affected opaque meshes a second time
 * with the decal program. For each projector with a material, Draw builds a view-projection
 * matrix, filters the view's opaque calls down to those it can reach, and blends them over what is
 * already there. The calls must come from a queue built on the same scene, because their item
 * numbers index its draws. Blending, depth writes and polygon offset are changed once before the
 * loop and put back after it.
 */
#include "platform/backend/projector_pass.h"

#include <algorithm>

#include "platform/backend/color_space.h"
#include "platform/backend/gpu_texture_cache.h"
#include "platform/backend/instanced_drawer.h"
#include "platform/backend/render_context.h"
#include "platform/backend/render_math.h"
#include "platform/backend/scene_lighting.h"
#include "platform/backend/shader_library.h"
#include "platform/core/transform.h"
#include "platform/render/projector.h"

namespace cw {

void ProjectorPass::Draw(const RenderContext& context, InstancedDrawer& drawer, const CameraView& view,
                         const std::vector<DrawCall>& opaque) {
  auto& s = context.shaders.decal;
  if (context.scene.projectors.empty() || !s.program.valid()) return;
  s.program.Use();
  ShaderProgram::Set(s.viewProjection, view.viewProjection);
  ShaderProgram::Set(s.cameraPosition, view.position);
  ShaderProgram::Set(s.fog, context.lighting.fog);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The second drawing lies at the same depth as the first. Negative offsets pull it slightly
  // towards the viewer so the two do not fight over the depth test.
  glPolygonOffset(-1.0f, -2.0f);
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
  for (const Projector* projector : context.scene.projectors) {
    const Material* material = projector->material.get();
    if (!material) continue;
    const MaterialParams& p = context.materials.Get(*material);
    const Transform& t = projector->transform();
    Mat4 projectorView = LookTo(t.position(), t.forward(), t.up());
    // The orthographic size is half the height: size 2 with aspect 1.5 gives a box 4 high and 6
    // wide. The lower limits keep a zero size from making a degenerate matrix.
    float h = std::max(projector->orthographicSize, 1e-3f), w = h * std::max(projector->aspectRatio, 1e-3f);
    // The far plane is held at least 0.01 beyond the near one, so the depth range cannot collapse
    // to zero.
    float n = std::max(projector->nearClipPlane, 0.001f), f = std::max(projector->farClipPlane, n + 0.01f);
    Mat4 projection = projector->orthographic ? Orthographic(-w, w, -h, h, n, f)
                                              : Perspective(projector->fieldOfView, projector->aspectRatio, n, f);
    Mat4 matrix = projection * projectorView;

    // The list is a member so its storage is reused from one projector to the next. Copying in
    // order keeps the sorting of the opaque list.
    receivers_.clear();
    Frustum reach(matrix);
    for (const DrawCall& call : opaque) {
      const DrawItem& item = context.scene.draws[call.item];
      // A set bit excludes that layer: a mask of 0x100 skips layer 8.
      if (!(projector->ignoreLayers >> (item.layer & 31) & 1u) && reach.Intersects(item.bounds))
        receivers_.push_back(call);
    }
    if (receivers_.empty()) continue;

    bool multiply = p.kind == ShaderKind::Multiply;
    // Multiply scales the existing colour by the source; any other kind is added to it.
    glBlendFunc(multiply ? GL_DST_COLOR : GL_ONE, multiply ? GL_ZERO : GL_ONE);
    ShaderProgram::Set(s.projector, matrix);
    ShaderProgram::Set(s.projectorForward, t.forward());
    ShaderProgram::Set(s.hasTexture, p.mainTexture ? 1 : 0);
    ShaderProgram::Set(s.multiply, multiply ? 1 : 0);
    ShaderProgram::Set(s.color, LinearColor(p.color));
    ShaderProgram::Set(s.alpha, p.alpha);
    glUniform4f(s.uvTransform, p.textureScale.x, p.textureScale.y, p.textureOffset.x, p.textureOffset.y);
    glBindTexture(GL_TEXTURE_2D, context.textures.Get(p.mainTexture ? *p.mainTexture : nullptr, context.frame));
    // One material serves the whole batch and is already uploaded, so the per-call hook has
    // nothing to do.
    drawer.DrawAll(context, receivers_, false, true, [](const DrawCall&) {});
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace cw
