/*
 * Collects quads and ribbons in one vertex list and one index list, then draws both with a single
 * indexed triangle call. A round is Clear, a mix of adds, then Draw, with the caller's shader
 * program already in use. Draw leaves the lists as they are, so without Clear the next round would
 * draw the old geometry again.
 */
#include "platform/backend/billboard_batch.h"

#include <cmath>
#include <cstddef>

namespace cw {

BillboardBatch::BillboardBatch()
    : vao_(GlGen(glGenVertexArrays)), vbo_(GlGen(glGenBuffers)), ibo_(GlGen(glGenBuffers)) {
  // The vertex array records the attribute layout and the index buffer binding, so ibo_ has to be
  // bound while vao_ is. Draw gets both back by binding vao_.
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.get());
  constexpr GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, corner)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

void BillboardBatch::AddQuad(Vec3 center, float size, float rotation, Color color) {
  float h = size * 0.5f;
  // Both already carry the half size. With size 2 and rotation 90, c is 0 and s is 1, so the
  // bottom-left corner (-1, -1) moves to (1, -1).
  float c = std::cos(rotation * kDeg2Rad) * h, s = std::sin(rotation * kDeg2Rad) * h;
  auto base = static_cast<uint32_t>(vertices_.size());
  // Corners counter-clockwise from the bottom-left, turned by the rotation.
  vertices_.push_back({center, {-c + s, -s - c}, {0, 0}, color});
  vertices_.push_back({center, {c + s, s - c}, {1, 0}, color});
  vertices_.push_back({center, {c - s, s + c}, {1, 1}, color});
  vertices_.push_back({center, {-c - s, -s + c}, {0, 1}, color});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  // A strip pair added next must not join onto the quad's vertices.
  stripOpen_ = false;
}

void BillboardBatch::AddStripPair(Vec3 left, Vec3 right, float v, Color color) {
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.push_back({left, {}, {0, v}, color});
  vertices_.push_back({right, {}, {1, v}, color});
  // The first pair of a ribbon adds no triangles. The second, with base 2, adds 0, 1, 3 and 0, 3,
  // 2, joining it to the first.
  if (stripOpen_)
    for (uint32_t i : {0u, 1u, 3u, 0u, 3u, 2u}) indices_.push_back(base - 2 + i);
  stripOpen_ = true;
}

void BillboardBatch::Draw() {
  if (indices_.empty()) return;
  glBindVertexArray(vao_.get());
  // The array buffer binding is not part of the vertex array's state, so the uploads need it set
  // here.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
  // Orphaning the old storage lets the driver keep drawing from it while this upload goes on.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

}  // namespace cw
