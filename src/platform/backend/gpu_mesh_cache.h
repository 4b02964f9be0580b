#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/backend/gl_handle.h"

namespace cw {

class Mesh;

// A mesh's vertex and index buffers on the GPU.
struct GpuMesh {
  GlVertexArray vao;
  GlBuffer vertices, indices;
  uint64_t revision = 0;
  int64_t lastUsedFrame = 0;
  std::weak_ptr<Mesh> source;  // the entry goes when the mesh does
  bool holdsArrays = false;    // a render-only mesh gave its arrays up: these buffers are all there is
};

// Uploads meshes on first use and again when their revision changes; drops the buffers of meshes
// that were freed or have not been drawn for a while. A render-only mesh gives up its arrays once
// uploaded; its buffers then stay while it lives, and go back into it when the cache goes.
class GpuMeshCache {
 public:
  GpuMeshCache() = default;
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;
  ~GpuMeshCache();

  // Position (location 0), normal (1) and uv (2), interleaved.
  static constexpr int kStride = 8 * sizeof(float);

  const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh, int64_t frame);
  // Drops the buffers of freed meshes and of meshes unused for a while; returns how many went.
  size_t Sweep(int64_t frame);
  size_t size() const { return meshes_.size(); }
  uint64_t uploadedBytes() const { return uploadedBytes_; }

 private:
  void Upload(const Mesh& mesh, GpuMesh& gpu);

  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  uint64_t uploadedBytes_ = 0;
};

}  // namespace cw
