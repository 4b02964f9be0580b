#pragma once
#include <vector>

#include "platform/backend/gl_handle.h"
#include "platform/core/math.h"

namespace cw {

// Per-object data for instanced drawing: the model matrix and the normal matrix, whose first
// column's w says whether the object takes shadows.
struct InstanceData {
  float model[16];
  float normal[12];  // three columns of xyz + w
};

// One upload of every instance of a pass; batches then point the mesh's instance attributes
// (locations 3 to 9) at their own run of it. Many small objects become a few draws, which is what
// costs on a software rasteriser and in any driver.
class InstanceBuffer {
 public:
  static constexpr GLuint kFirstLocation = 3;  // 3-6 model columns, 7-9 normal columns

  InstanceBuffer() : vbo_(GlGen(glGenBuffers)) {}
  std::vector<InstanceData>& data() { return data_; }
  void Upload();
  // Binds the instance attributes of the bound vertex array to instances [first, ...).
  void Point(size_t first) const;
  // Marks the instance attributes of the bound vertex array as per-instance (once per array).
  static void EnableOn();

 private:
  GlBuffer vbo_;
  std::vector<InstanceData> data_;
};

void FillInstance(InstanceData& out, const Mat4& model, const Mat4& normalMatrix, bool receiveShadows);

}  // namespace cw
