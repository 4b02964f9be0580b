#pragma once
#include <vector>

#include "platform/backend/gl_handle.h"
#include "platform/core/math.h"

namespace cw {

// Camera-facing quads and ribbons (particles, lens flares, skid trails) gathered on the CPU and
// drawn with one upload per batch.
class BillboardBatch {
 public:
  struct Vertex {
    Vec3 position;  // world
    Vec2 corner;    // offset in the view plane: m, or view heights for screen-space flares
    Vec2 uv;
    Color color;  // linear
  };

  BillboardBatch();
  void Clear() {
    vertices_.clear();
    indices_.clear();
    stripOpen_ = false;
  }
  bool empty() const { return vertices_.empty(); }
  // A square of `size` (m) centred at `center`, turned `rotation` degrees in the view plane.
  void AddQuad(Vec3 center, float size, float rotation, Color color);
  // Two points of a ribbon's edge pair (left and right at one spot along it); call per spot, and
  // EndStrip between ribbons.
  void AddStripPair(Vec3 left, Vec3 right, float v, Color color);
  void EndStrip() { stripOpen_ = false; }
  // Uploads and draws everything added since Clear with the bound program.
  void Draw();

 private:
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  bool stripOpen_ = false;
  GlVertexArray vao_;
  GlBuffer vbo_, ibo_;
};

}  // namespace cw
