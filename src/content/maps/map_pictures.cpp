/*
 * Turns a function that fills a scene into a shaded picture of that scene from above.
 * RenderMapPicture only wraps the work in a deferred texture; when the pixels are wanted, its
 * lambda builds a scratch scene, CollectTriangles flattens the meshes into coloured world-space
 * triangles, and Rasterise draws them with a height buffer. The MapPictureFrame is shared between
 * the caller and the lambda, so its values mean nothing until the pixels have been made.
 */
#include "content/maps/map_pictures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

namespace cw::content {

namespace {

constexpr float kLargestPiece = 2500;  // m: wider pieces (sky domes, far backdrops) are left out
constexpr float kMargin = 0.04f;       // share of the frame left around what is drawn
// Points from the ground up towards the sun, which is why it can be multiplied directly with
// upward normals.
const Vec3 kSunDirection = Vec3{0.35f, 1, 0.25f}.Normalized();
constexpr Color kBackdrop{0.09f, 0.12f, 0.1f, 1};

struct Triangle {
  Vec3 a, b, c;
  Color colour;
};

// A material's colour as seen from afar: its tint times the mean of its texture.
Color SurfaceColour(const Material& material, std::unordered_map<const Texture*, Color>& means) {
  Color tint = material.color();
  std::shared_ptr<Texture> texture = material.mainTexture();
  // Without readable pixels the tint alone has to do.
  if (!texture || !texture->isReadable() || texture->width() <= 0) return tint;
  // Each texture is sampled once per collection, however many materials share it. The map is keyed
  // by address, so it must not outlive the scene's textures.
  auto [it, fresh] = means.try_emplace(texture.get());
  if (fresh) {
    Color sum{0, 0, 0, 0};
    constexpr int kSamples = 8;
    for (int y = 0; y < kSamples; ++y)
      for (int x = 0; x < kSamples; ++x) {
        // Samples the centres of an 8 × 8 grid, from 0.0625 to 0.9375, so no sample falls on the
        // texture's edge.
        Color c = texture->GetPixelBilinear((x + 0.5f) / kSamples, (y + 0.5f) / kSamples);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
      }
    const float n = kSamples * kSamples;
    it->second = {sum.r / n, sum.g / n, sum.b / n, 1};
  }
  const Color m = it->second;
  // Alpha comes from the tint only, so a texture's own transparency never gets a surface left out
  // by the caller's alpha test.
  return {tint.r * m.r, tint.g * m.g, tint.b * m.b, tint.a};
}

std::vector<Triangle> CollectTriangles(Scene& scene) {
  std::vector<Triangle> out;
  std::unordered_map<const Texture*, Color> means;
  for (MeshRenderer* renderer : scene.FindObjectsOfType<MeshRenderer>()) {
    const Mesh* mesh = renderer->mesh();
    if (!mesh || !renderer->enabled() || renderer->sharedMaterials.empty() || mesh->vertexCount() == 0) continue;
    const Mat4 toWorld = renderer->transform().localToWorldMatrix();
    std::vector<Vec3> world(mesh->vertices().size());
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX;
    for (size_t i = 0; i < world.size(); ++i) {
      world[i] = toWorld.MultiplyPoint(mesh->vertices()[i]);
      minX = std::min(minX, world[i].x), maxX = std::max(maxX, world[i].x);
      minZ = std::min(minZ, world[i].z), maxZ = std::max(maxZ, world[i].z);
    }
    // Measured in world space after scaling, and only across the ground: a tall, narrow piece
    // stays in.
    if (maxX - minX > kLargestPiece || maxZ - minZ > kLargestPiece) continue;
    const auto& indices = mesh->indices();
    for (int s = 0; s < std::max(1, mesh->subMeshCount()); ++s) {
      // A mesh without submeshes is treated as a single range over all its indices.
      const Mesh::SubMesh range =
          mesh->subMeshCount() > 0 ? mesh->subMesh(s) : Mesh::SubMesh{0, static_cast<uint32_t>(indices.size())};
      // Submeshes beyond the last material reuse it: with two materials, submeshes 0, 1 and 2 take
      // 0, 1 and 1. The list is known not to be empty here, so the subtraction cannot wrap.
      const size_t m = std::min<size_t>(static_cast<size_t>(s), renderer->sharedMaterials.size() - 1);
      const Material* material = renderer->sharedMaterials[m].get();
      if (!material) continue;
      const Color colour = SurfaceColour(*material, means);
      if (colour.a < 0.3f) continue;  // glass and glows
      // Leftover indices that do not make a full triangle are dropped: a range of 7 gives two
      // triangles.
      for (size_t k = range.start; k + 2 < range.start + range.count && k + 2 < indices.size(); k += 3)
        out.push_back({world[indices[k]], world[indices[k + 1]], world[indices[k + 2]], colour});
    }
  }
  return out;
}

// Draws the triangles from above into width × height pixels (north up), the highest surface winning.
std::vector<Color32> Rasterise(const std::vector<Triangle>& triangles, int width, int height, MapPictureFrame& frame) {
  std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), ToColor32(kBackdrop));
  // With nothing to draw the picture is plain backdrop, and the frame's centre and scale keep
  // their earlier values.
  if (triangles.empty()) return pixels;
  float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX;
  for (const Triangle& t : triangles)
    for (const Vec3& p : {t.a, t.b, t.c}) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
    }
  // One scale for both axes, the drawing centred in the frame.
  const float spanX = std::max(maxX - minX, 1.0f), spanZ = std::max(maxZ - minZ, 1.0f);
  // For 480 × 270 pixels and a world 1000 m square this is 0.92 × 0.27, about 0.248 pixels per
  // metre. The 1 m minimum span above prevents a division by zero.
  const float scale = (1 - 2 * kMargin) * std::min(width / spanX, height / spanZ);
  const float cx = (minX + maxX) / 2, cz = (minZ + maxZ) / 2;
  frame.centre = {cx, cz};
  frame.pixelsPerMetre = scale;
  auto toPixel = [&](Vec3 p) { return Vec2{width / 2.0f + (p.x - cx) * scale, height / 2.0f + (p.z - cz) * scale}; };

  std::vector<float> depth(pixels.size(), -std::numeric_limits<float>::max());
  for (const Triangle& t : triangles) {
    Vec3 n = Cross(t.b - t.a, t.c - t.a);
    if (n.SqrLength() < 1e-12f) continue;
    n = n.Normalized();
    // Normals are turned upwards so that a face's winding does not change its shading.
    if (n.y < 0) n = n * -1.0f;
    // Brightness runs from 0.55 for faces turned away from the sun to 1 for those facing it.
    const float light = 0.55f + 0.45f * std::max(0.0f, Dot(n, kSunDirection));
    const Color32 c = ToColor32({std::min(1.0f, t.colour.r * light), std::min(1.0f, t.colour.g * light),
                                 std::min(1.0f, t.colour.b * light), 1});
    const Vec2 a = toPixel(t.a), b = toPixel(t.b), d = toPixel(t.c);
    const float area = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
    // Upright walls shrink to a line from above and have no area to fill.
    if (std::abs(area) < 1e-6f) continue;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, d.x}))));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, d.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, d.y}))));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, d.y}))));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        // Dividing by the signed area makes the weights positive inside the triangle for either
        // winding.
        const float w0 = ((b.x - px) * (d.y - py) - (b.y - py) * (d.x - px)) / area;
        const float w1 = ((d.x - px) * (a.y - py) - (d.y - py) * (a.x - px)) / area;
        const float w2 = 1 - w0 - w1;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        const float h = w0 * t.a.y + w1 * t.b.y + w2 * t.c.y;
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
        // At equal heights the later triangle wins.
        if (h < depth[i]) continue;
        depth[i] = h;
        pixels[i] = c;
      }
  }
  return pixels;
}

}  // namespace

std::shared_ptr<Texture> RenderMapPicture(Engine& engine, std::string name, std::function<void(Scene&)> build,
                                          int width, int height, std::shared_ptr<MapPictureFrame> frame) {
  if (!frame) frame = std::make_shared<MapPictureFrame>(name);
  // The engine is captured by reference and must outlive the texture; the rest is held by value.
  return Texture::Deferred(name, width, height, [&engine, name, build = std::move(build), width, height, frame] {
    Scene scratch(engine, "MapPicture " + name, -1);
    build(scratch);
    frame->width = width;
    frame->height = height;
    std::vector<Color32> pixels = Rasterise(CollectTriangles(scratch), width, height, *frame);
    // The triangles are copies, so the scene can go once they are drawn.
    scratch.DestroyAll();
    LogInfo("map picture \"{}\" drawn from its scene", name);
    return pixels;
  });
}

}  // namespace cw::content
