/*
 * Holds and edits a mesh's vertex arrays and one index array cut into consecutive sub-mesh ranges.
 * Edits check their input first, keep the ranges contiguous and raise the revision once they
 * change something. Vertices have to be set before normals, uvs and triangles, because those are
 * checked against the vertex count. ReleaseArrays and RestoreArrays move the arrays out and back
 * without touching the revision, and while they are out the edits that ask Released are refused.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/core/log.h"

namespace cw {

void Mesh::SetVertices(std::vector<Vec3> vertices) {
  if (Released("SetVertices")) return;
  vertices_ = std::move(vertices);
  // bounds_ keeps its old box until RecalculateBounds runs; the flag tells Append not to grow from
  // that box.
  boundsCurrent_ = false;
  if (normals_.size() != vertices_.size()) normals_.clear();
  if (uvs_.size() != vertices_.size()) uvs_.clear();
  // Triangles that now point past the end would be drawn from garbage.
  if (!indices_.empty() && *std::max_element(indices_.begin(), indices_.end()) >= vertices_.size()) {
    LogWarning("mesh {}: fewer vertices than its triangles use; triangles cleared", name());
    indices_.clear();
    subMeshes_.clear();
  }
  ++revision_;
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
  if (Released("SetNormals")) return;
  if (!normals.empty() && normals.size() != vertices_.size()) {
    LogWarning("mesh {}: {} normals for {} vertices, ignored", name(), normals.size(), vertices_.size());
    return;
  }
  normals_ = std::move(normals);
  ++revision_;
}

void Mesh::SetUVs(std::vector<Vec2> uvs) {
  if (Released("SetUVs")) return;
  if (!uvs.empty() && uvs.size() != vertices_.size()) {
    LogWarning("mesh {}: {} uvs for {} vertices, ignored", name(), uvs.size(), vertices_.size());
    return;
  }
  uvs_ = std::move(uvs);
  ++revision_;
}

bool Mesh::SetTriangles(const std::vector<uint32_t>& indices, int subMesh) {
  if (Released("SetTriangles")) return false;
  if (subMesh < 0 || indices.size() % 3 != 0) {
    LogError("mesh {}: triangle list of {} indices for sub-mesh {} refused", name(), indices.size(), subMesh);
    return false;
  }
  // Checking all indices before the first change is what leaves the mesh untouched on refusal.
  for (uint32_t i : indices)
    if (i >= vertices_.size()) {
      LogError("mesh {}: triangle index {} out of range ({} vertices); triangles refused", name(), i, vertices_.size());
      return false;
    }
  // Skipped sub-meshes are created too, as empty ranges at the end: setting sub-mesh 2 on an empty
  // mesh also makes 0 and 1.
  if (subMesh >= subMeshCount()) subMeshes_.resize(subMesh + 1, SubMesh{static_cast<uint32_t>(indices_.size()), 0});
  SubMesh& target = subMeshes_[subMesh];
  auto begin = indices_.begin() + target.start;
  indices_.erase(begin, begin + target.count);
  indices_.insert(indices_.begin() + target.start, indices.begin(), indices.end());
  // Signed, because the new list may be shorter. With ranges of 6 and 3 indices, giving the first
  // one 9 makes delta 3 and moves the second start from 6 to 9; giving it 3 makes delta -3 and
  // moves that start to 3.
  int64_t delta = static_cast<int64_t>(indices.size()) - target.count;
  target.count = static_cast<uint32_t>(indices.size());
  for (int s = subMesh + 1; s < subMeshCount(); ++s)
    subMeshes_[s].start = static_cast<uint32_t>(subMeshes_[s].start + delta);
  ++revision_;
  return true;
}

void Mesh::Clear() {
  // Clearing also ends the released state, so the mesh can be filled again; the render-only mark
  // stays.
  released_ = false;
  vertices_.clear();
  normals_.clear();
  uvs_.clear();
  indices_.clear();
  subMeshes_.clear();
  bounds_ = {};
  boundsCurrent_ = false;
  ++revision_;
}

void Mesh::Append(const std::vector<Vec3>& vertices, const std::vector<Vec3>& normals, const std::vector<Vec2>& uvs,
                  const std::vector<uint32_t>& triangles, int subMesh) {
  if (Released("Append")) return;
  const size_t base = vertices_.size(), added = vertices.size();
  bool fits =
      subMesh >= 0 && triangles.size() % 3 == 0 && normals.size() == added && (uvs.empty() || uvs.size() == added);
  // Indices count from the first new vertex here, so they are checked against the added vertices
  // and not the whole mesh.
  for (uint32_t i : triangles) fits = fits && i < added;
  if (!fits) {
    LogError("mesh {}: {} vertices with {} triangle indices appended to sub-mesh {} refused", name(), added,
             triangles.size(), subMesh);
    return;
  }
  // Has to run before the new vertices go in, while vertices_ and indices_ still describe the old
  // part alone.
  if (normals_.size() != base) SmoothNormals(vertices_, indices_, normals_);
  const bool wantUvs = (base > 0 && uvs_.size() == base) || !uvs.empty();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  normals_.insert(normals_.end(), normals.begin(), normals.end());
  if (wantUvs) {
    // Pads the old vertices with default uvs if they had none. With 4 old vertices without uvs and
    // 3 new ones with them, uvs_ grows to 4 and then to 7, in step with vertices_.
    uvs_.resize(base);
    if (uvs.empty()) {
      uvs_.resize(base + added);
    } else {
      uvs_.insert(uvs_.end(), uvs.begin(), uvs.end());
    }
  } else {
    uvs_.clear();
  }
  if (subMesh >= subMeshCount()) subMeshes_.resize(subMesh + 1, SubMesh{static_cast<uint32_t>(indices_.size()), 0});
  SubMesh& target = subMeshes_[subMesh];
  auto at = indices_.begin() + target.start + target.count;
  // Inserting may reallocate, so the returned iterator replaces the old one; it points at the
  // first new index, and the loop shifts the new indices by base.
  at = indices_.insert(at, triangles.begin(), triangles.end());
  for (size_t k = 0; k < triangles.size(); ++k) at[static_cast<std::ptrdiff_t>(k)] += static_cast<uint32_t>(base);
  target.count += static_cast<uint32_t>(triangles.size());
  for (int s = subMesh + 1; s < subMeshCount(); ++s) subMeshes_[s].start += static_cast<uint32_t>(triangles.size());
  // The old box can be grown only if it matches the old vertices. With no old vertices the box
  // starts from the first new one, so a stale or default box is not taken in.
  if (boundsCurrent_ || base == 0) {
    // The same box RecalculateBounds makes: min and max are exact, so growing them is too.
    Vec3 lo = base == 0 && added ? vertices[0] : boundsMin_, hi = base == 0 && added ? vertices[0] : boundsMax_;
    for (const Vec3& v : vertices) {
      lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
      hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    boundsMin_ = lo, boundsMax_ = hi;
    bounds_ = vertices_.empty() ? Bounds{} : Bounds::FromMinMax(lo, hi);
    boundsCurrent_ = true;
  } else {
    RecalculateBounds();
  }
  ++revision_;
}

bool Mesh::Released(const char* edit) const {
  if (!released_) return false;
  // The first refused edit of a mesh name is logged and later ones stay quiet, whichever edit they
  // are.
  LogOnce(LogLevel::Error, "released mesh " + name(), "mesh {}: {} refused, its arrays are with the window", name(),
          edit);
  return true;
}

bool Mesh::ReleaseArrays() {
  if (!renderOnly_ || released_) return false;
  // The counts and flags are taken before the arrays empty: vertexCount and triangleCount answer
  // from them, and RestoreArrays checks against them.
  releasedVertices_ = vertices_.size(), releasedIndices_ = indices_.size();
  releasedNormals_ = normals_.size() == vertices_.size(), releasedUvs_ = uvs_.size() == vertices_.size();
  // Swapping with an empty temporary frees the memory, where clear() would keep the capacity.
  std::vector<Vec3>().swap(vertices_);
  std::vector<Vec3>().swap(normals_);
  std::vector<Vec2>().swap(uvs_);
  std::vector<uint32_t>().swap(indices_);
  released_ = true;
  return true;
}

void Mesh::RestoreArrays(std::vector<Vec3> vertices, std::vector<Vec3> normals, std::vector<Vec2> uvs,
                         std::vector<uint32_t> indices) {
  if (!released_) return;
  // A mismatch leaves the mesh released, since the kept sub-mesh ranges would not fit other
  // indices.
  if (vertices.size() != releasedVertices_ || indices.size() != releasedIndices_) {
    LogError("mesh {}: {} vertices and {} indices given back for {} and {}", name(), vertices.size(), indices.size(),
             releasedVertices_, releasedIndices_);
    return;
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  if (releasedNormals_ && normals.size() == vertices_.size()) normals_ = std::move(normals);
  if (releasedUvs_ && uvs.size() == vertices_.size()) uvs_ = std::move(uvs);
  released_ = false;
}

void Mesh::ShrinkToFit() {
  vertices_.shrink_to_fit();
  normals_.shrink_to_fit();
  uvs_.shrink_to_fit();
  indices_.shrink_to_fit();
}

Mesh::SubMesh Mesh::subMesh(int index) const {
  if (index < 0 || index >= subMeshCount()) return {};
  return subMeshes_[index];
}

std::vector<uint32_t> Mesh::GetTriangles(int index) const {
  // An index out of range gives the range {0, 0}, so the result is an empty list.
  SubMesh s = subMesh(index);
  return {indices_.begin() + s.start, indices_.begin() + s.start + s.count};
}

void Mesh::RecalculateBounds() {
  if (Released("RecalculateBounds")) return;
  if (vertices_.empty()) {
    bounds_ = {};
  } else {
    Vec3 lo = vertices_[0], hi = vertices_[0];
    for (const Vec3& v : vertices_) {
      lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
      hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
    boundsMin_ = lo, boundsMax_ = hi;
  }
  boundsCurrent_ = !vertices_.empty();
  ++revision_;
}

void Mesh::SmoothNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                         std::vector<Vec3>& normals, size_t firstVertex, size_t firstIndex) {
  normals.resize(positions.size());
  // Only normals from firstVertex on are reset and normalised, so triangles from firstIndex on
  // should use no earlier vertex; its finished normal would be added to and left unnormalised.
  for (size_t v = firstVertex; v < positions.size(); ++v) normals[v] = {};
  for (size_t t = firstIndex; t + 2 < indices.size(); t += 3) {
    uint32_t corner[3] = {indices[t], indices[t + 1], indices[t + 2]};
    Vec3 face =
        Cross(positions[corner[1]] - positions[corner[0]], positions[corner[2]] - positions[corner[0]]).Normalized();
    for (int k = 0; k < 3; ++k) {
      Vec3 p = positions[corner[k]];
      // A flat square's corner gets 90 degrees of weight whether one triangle covers it or the
      // diagonal splits it into 45 + 45, so the diagonal does not matter.
      normals[corner[k]] += face * Angle(positions[corner[(k + 1) % 3]] - p, positions[corner[(k + 2) % 3]] - p);
    }
  }
  for (size_t v = firstVertex; v < positions.size(); ++v) normals[v] = normals[v].Normalized();
}

void Mesh::RecalculateNormals() {
  if (Released("RecalculateNormals")) return;
  SmoothNormals(vertices_, indices_, normals_);
  ++revision_;
}

}  // namespace cw
