/*
 * Packs per-object matrices into one vertex buffer and feeds them to instanced draws. The list
 * behind data() is filled through FillInstance, Upload sends it whole, and Point then selects
 * where a batch starts.
 */
#include "platform/backend/instance_buffer.h"

#include <cstddef>
#include <cstring>

namespace cw {

void InstanceBuffer::Upload() {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
  auto bytes = static_cast<GLsizeiptr>(data_.size() * sizeof(InstanceData));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);  // orphaned: no wait on last use
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, data_.data());
}

void InstanceBuffer::Point(size_t first) const {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
  constexpr GLsizei stride = sizeof(InstanceData);
  // The batch's start goes into the attribute offsets, since a plain instanced draw counts from
  // instance 0. An InstanceData is 28 floats, 112 bytes, so first = 10 gives a base of 1120.
  const size_t base = first * sizeof(InstanceData);
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(kFirstLocation + c, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(InstanceData, model) + c * 4 * sizeof(float)));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(kFirstLocation + 4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(InstanceData, normal) + c * 4 * sizeof(float)));
}

void InstanceBuffer::EnableOn() {
  for (GLuint l = kFirstLocation; l < kFirstLocation + 7; ++l) {
    glEnableVertexAttribArray(l);
    // Divisor 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(l, 1);
  }
}

void FillInstance(InstanceData& out, const Mat4& model, const Mat4& n, bool receiveShadows) {
  std::memcpy(out.model, model.m, sizeof out.model);
  for (int c = 0; c < 3; ++c) {
    out.normal[c * 4 + 0] = n.m[c * 4 + 0];
    out.normal[c * 4 + 1] = n.m[c * 4 + 1];
    out.normal[c * 4 + 2] = n.m[c * 4 + 2];
    out.normal[c * 4 + 3] = 0;
  }
  // Must follow the loop, which zeroes this slot along with the other w values.
  out.normal[3] = receiveShadows ? 1.0f : 0.0f;
}

}  // namespace cw
