/*
 * Draws a small picture of a car on the processor, without a camera or a rendered scene. The
 * model's meshes become flat-shaded triangles in view space, which are then scaled to fit the
 * picture and filled pixel by pixel against a depth buffer. CarTilePicture ties the steps together
 * and hands the drawing to the texture cache as a function.
 */
#include "content/garage/car_tile_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "content/ui/sdf_painter.h"
#include "game/car/car_asset_paths.h"
#include "game/car/stock_car_properties.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {
constexpr int kWidth = 176, kHeight = 88;
constexpr float kPadding = 4;

struct Triangle {
  Vec3 a, b, c;  // in view space: x right, y up, z away from the viewer
  Color color;
};

// Seen from the front left, a little from above.
Vec3 ToView(Vec3 p) {
  // The right-hand rotation applies first: the car is turned by 125 degrees and then tilted by 12.
  static const Quat view = Quat::Euler(12, 0, 0) * Quat::Euler(0, 125, 0);
  return view * p;
}

std::vector<Triangle> ViewTriangles(const GameObject& model, Color bodyColor) {
  std::vector<Triangle> out;
  const auto* record = model.GetComponent<game::StockCarProperties>();
  std::vector<MeshRenderer*> renderers;
  model.GetComponentsInChildren(renderers);
  // The light is in world space, like the corners used for the normals below, so it does not turn
  // with the view.
  const Vec3 light = Vec3{-0.4f, 0.8f, -0.45f}.Normalized();
  for (MeshRenderer* renderer : renderers) {
    const Mesh* mesh = renderer->mesh();
    if (!mesh || renderer->sharedMaterials.empty()) continue;
    const Transform& t = renderer->gameObject().transform();
    const auto& vertices = mesh->vertices();
    const auto& indices = mesh->indices();
    for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
      // A mesh with more parts than materials reuses the last one: part 3 with two materials takes
      // index 1.
      const size_t m = std::min<size_t>(static_cast<size_t>(sub), renderer->sharedMaterials.size() - 1);
      const Material* material = renderer->sharedMaterials[m].get();
      if (!material) continue;
      // Bodywork is recognised by being the very same material object as the record's. A copy with
      // equal values would keep its own colour.
      const bool body = record && record->mat && material == record->mat.get();
      const Color base = body ? bodyColor : material->color();
      const Mesh::SubMesh range = mesh->subMesh(sub);
      // Testing `i + 2` drops an incomplete last triangle: with 7 indices, the loop stops after
      // two triangles.
      for (size_t i = range.start; i + 2 < static_cast<size_t>(range.start) + range.count; i += 3) {
        Vec3 w[3];
        for (int k = 0; k < 3; ++k) w[k] = t.TransformPoint(vertices[indices[i + static_cast<size_t>(k)]]);
        Vec3 n = Cross(w[1] - w[0], w[2] - w[0]);
        const float length = std::sqrt(Dot(n, n));
        // The absolute value lights both sides alike, so winding does not matter. Brightness runs
        // from 0.45 to 1, and a triangle without area gets 0.45 instead of a division by zero.
        const float lit = length > 0 ? 0.45f + 0.55f * std::abs(Dot(n * (1 / length), light)) : 0.45f;
        out.push_back({ToView(w[0]), ToView(w[1]), ToView(w[2]), {base.r * lit, base.g * lit, base.b * lit, 1}});
      }
    }
  }
  return out;
}

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the edge p lies.
float Edge(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

std::shared_ptr<Texture> Draw(const std::vector<Triangle>& triangles, const std::string& name) {
  auto texture = std::make_shared<Texture>(name, kWidth, kHeight, Color::Clear());
  if (triangles.empty()) return texture;
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi{-lo.x, -lo.y};
  for (const Triangle& tri : triangles)
    for (Vec3 p : {tri.a, tri.b, tri.c}) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  // One scale for both axes keeps the car's proportions. A view 4 wide and 1.5 high gets min(168 /
  // 4, 80 / 1.5) = 42, and the offsets then centre it at 4 and 12.5 pixels. The small minimum
  // avoids dividing by zero for a flat model.
  const float scale = std::min((kWidth - 2 * kPadding) / std::max(hi.x - lo.x, 1e-3f),
                               (kHeight - 2 * kPadding) / std::max(hi.y - lo.y, 1e-3f));
  const Vec2 offset{(kWidth - (hi.x - lo.x) * scale) / 2, (kHeight - (hi.y - lo.y) * scale) / 2};
  auto toPixel = [&](Vec3 p) { return Vec2{offset.x + (p.x - lo.x) * scale, offset.y + (p.y - lo.y) * scale}; };

  std::vector<Color32> pixels(static_cast<size_t>(kWidth * kHeight));
  std::vector<float> depth(pixels.size(), std::numeric_limits<float>::max());
  for (const Triangle& tri : triangles) {
    const Vec2 a = toPixel(tri.a), b = toPixel(tri.b), c = toPixel(tri.c);
    const float area = Edge(a, b, c);
    // A triangle seen edge-on covers nothing, and its area is a divisor below.
    if (std::abs(area) < 1e-6f) continue;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(kWidth - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(kHeight - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    const Color32 colour = ToColor32(tri.color);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const Vec2 p{x + 0.5f, y + 0.5f};
        // Dividing by the signed area makes all three weights positive inside the triangle for
        // either winding.
        const float wa = Edge(b, c, p) / area, wb = Edge(c, a, p) / area, wc = Edge(a, b, p) / area;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        const float z = wa * tri.a.z + wb * tri.b.z + wc * tri.c.z;
        const size_t at = static_cast<size_t>(y * kWidth + x);
        // Smaller z is nearer. At equal depth the triangle drawn first stays.
        if (z >= depth[at]) continue;
        depth[at] = z;
        pixels[at] = colour;
      }
  }
  texture->SetPixels(std::move(pixels));
  return texture;
}
}  // namespace

std::shared_ptr<Texture> CarTilePicture(Resources& resources, std::string_view carId, Color bodyColor) {
  GameObject* model = resources.Load(game::CarPrefabPath(carId));
  // An id whose prefab does not load gives null, so callers must check the result.
  if (!model) return nullptr;
  const std::string name = "UI/CarTiles/" + std::string(carId);
  return ui::CachedTexture(resources, name, kWidth, kHeight,
                           [model, bodyColor, name] { return Draw(ViewTriangles(*model, bodyColor), name); });
}

}  // namespace cw::content
