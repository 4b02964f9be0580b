#include "platform/backend/gpu_mesh_cache.h"

#include "platform/backend/instance_buffer.h"
#include "platform/core/log.h"
#include "platform/render/mesh.h"

namespace cw {

namespace {
constexpr int64_t kUnusedFrames = 600;

bool SameOwner(const std::weak_ptr<Mesh>& a, const std::shared_ptr<Mesh>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}
}  // namespace

GpuMeshCache::~GpuMeshCache() {
  // The arrays of render-only meshes that outlive this cache (a window closed while its scene
  // stays) go back into them, so a later window can upload them again.
  for (auto& [key, gpu] : meshes_) {
    std::shared_ptr<Mesh> mesh = gpu.source.lock();
    if (!gpu.holdsArrays || !mesh || mesh->isReadable()) continue;
    auto vertexCount = static_cast<size_t>(mesh->vertexCount());
    std::vector<float> interleaved(vertexCount * 8);
    std::vector<uint32_t> indices(static_cast<size_t>(mesh->triangleCount()) * 3);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                       interleaved.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);  // the index buffer is read through no vertex array's binding
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
    glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                       indices.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    std::vector<Vec3> vertices(vertexCount), normals(vertexCount);
    std::vector<Vec2> uvs(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
      const float* o = &interleaved[i * 8];
      vertices[i] = {o[0], o[1], o[2]};
      normals[i] = {o[3], o[4], o[5]};
      uvs[i] = {o[6], o[7]};
    }
    mesh->RestoreArrays(std::move(vertices), std::move(normals), std::move(uvs), std::move(indices));
  }
}

const GpuMesh* GpuMeshCache::Get(const std::shared_ptr<Mesh>& mesh, int64_t frame) {
  if (!mesh || mesh->triangleCount() == 0) return nullptr;
  GpuMesh& gpu = meshes_[mesh.get()];
  // A freed mesh's address can come back for a new one: the weak handle tells them apart.
  if (!SameOwner(gpu.source, mesh) || gpu.source.expired()) {
    gpu = GpuMesh{};
    gpu.source = mesh;
  }
  if (gpu.revision != mesh->revision()) {
    if (!mesh->isReadable()) {
      // Its arrays are with another cache (two windows at once): nothing here to draw from.
      LogOnce(LogLevel::Error, "mesh arrays elsewhere " + mesh->name(), "mesh {} has no arrays to upload",
              mesh->name());
      meshes_.erase(mesh.get());
      return nullptr;
    }
    Upload(*mesh, gpu);
    gpu.holdsArrays = mesh->ReleaseArrays();
  }
  gpu.lastUsedFrame = frame;
  return &gpu;
}

void GpuMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& uv = mesh.uvs();
  bool hasNormals = n.size() == v.size(), hasUvs = uv.size() == v.size();
  // Meshes without normals still shade: face normals summed per vertex.
  std::vector<Vec3> computed;
  if (!hasNormals) {
    computed.assign(v.size(), Vec3{});
    const auto& idx = mesh.indices();
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
      Vec3 a = v[idx[t]], b = v[idx[t + 1]], c = v[idx[t + 2]];
      Vec3 face = Cross(b - a, c - a);
      for (int k = 0; k < 3; ++k) computed[idx[t + k]] += face;
    }
    for (auto& c : computed) c = c.Normalized();
  }
  const auto& normals = hasNormals ? n : computed;
  auto interleave = [&](float* o) {
    for (size_t i = 0; i < v.size(); ++i, o += 8) {
      o[0] = v[i].x, o[1] = v[i].y, o[2] = v[i].z;
      o[3] = normals[i].x, o[4] = normals[i].y, o[5] = normals[i].z;
      o[6] = hasUvs ? uv[i].x : 0, o[7] = hasUvs ? uv[i].y : 0;
    }
  };
  if (!gpu.vao) {
    gpu.vao = GlVertexArray(GlGen(glGenVertexArrays));
    gpu.vertices = GlBuffer(GlGen(glGenBuffers));
    gpu.indices = GlBuffer(GlGen(glGenBuffers));
  }
  glBindVertexArray(gpu.vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
  // Written straight into the buffer: no interleaved copy of the largest mesh is kept around.
  const auto vertexBytes = static_cast<GLsizeiptr>(v.size() * 8 * sizeof(float));
  glBufferData(GL_ARRAY_BUFFER, vertexBytes, nullptr, GL_STATIC_DRAW);
  bool written = false;
  if (vertexBytes > 0) {
    if (void* mapped =
            glMapBufferRange(GL_ARRAY_BUFFER, 0, vertexBytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT)) {
      interleave(static_cast<float*>(mapped));
      written = glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;  // false: the driver lost what was written
    }
    if (!written) {
      std::vector<float> interleaved(v.size() * 8);
      interleave(interleaved.data());
      glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, interleaved.data());
    }
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
               mesh.indices().data(), GL_STATIC_DRAW);
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(0));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(3 * sizeof(float)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(6 * sizeof(float)));
  InstanceBuffer::EnableOn();
  glBindVertexArray(0);
  uploadedBytes_ += static_cast<uint64_t>(vertexBytes) + mesh.indices().size() * sizeof(uint32_t);
  gpu.revision = mesh.revision();
}

size_t GpuMeshCache::Sweep(int64_t frame) {
  return std::erase_if(meshes_, [frame](const auto& entry) {
    return entry.second.source.expired() ||
           (!entry.second.holdsArrays && frame - entry.second.lastUsedFrame > kUnusedFrames);
  });
}

}  // namespace cw
