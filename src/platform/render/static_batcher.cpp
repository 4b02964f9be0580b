#include "platform/render/static_batcher.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/lod_group.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace cw {

namespace {

constexpr int kTransparentQueue = 3000;

// Components that neither move, hide nor re-paint what they sit on.
bool IsInert(const Component& c) {
  std::string_view t = c.TypeName();
  return t == "MeshFilter" || t == "MeshRenderer" || t == "BoxCollider" || t == "SphereCollider" ||
         t == "CapsuleCollider" || t == "MeshCollider";
}

bool IsInertObject(const GameObject& o) {
  if (!o.activeInHierarchy() || !o.CompareTag("Untagged")) return false;
  return std::all_of(o.components().begin(), o.components().end(), [](auto& c) { return IsInert(*c); });
}

// One sub-mesh of one renderer, to be baked into its batch.
struct Piece {
  MeshRenderer* renderer;
  const Mesh* mesh;
  int subMesh;
};

struct BatchKey {
  int tileX, tileZ;
  const Material* material;
  int layer;
  bool castShadows, receiveShadows;
  auto operator<=>(const BatchKey&) const = default;
};

struct Batch {
  std::shared_ptr<Material> material;
  std::vector<Piece> pieces;
  std::unordered_set<const MeshRenderer*> renderers;
};

float Determinant3(const Mat4& m) {
  const float* a = m.m;
  return a[0] * (a[5] * a[10] - a[9] * a[6]) - a[4] * (a[1] * a[10] - a[9] * a[2]) + a[8] * (a[1] * a[6] - a[5] * a[2]);
}

// Normals go through the cofactor matrix of m's upper-left block, signed by its determinant: the
// inverse transpose up to a positive factor, so scale and mirroring are handled (the result is
// normalised).
struct NormalMatrix {
  float c[9];
  explicit NormalMatrix(const Mat4& m) {
    auto a = [&](int row, int col) { return m.m[col * 4 + row]; };
    float sign = Determinant3(m) < 0 ? -1.0f : 1.0f;
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 3; ++k) {
        int r1 = (r + 1) % 3, r2 = (r + 2) % 3, k1 = (k + 1) % 3, k2 = (k + 2) % 3;
        c[r * 3 + k] = sign * (a(r1, k1) * a(r2, k2) - a(r1, k2) * a(r2, k1));
      }
  }
  Vec3 operator()(Vec3 n) const {
    Vec3 out{c[0] * n.x + c[1] * n.y + c[2] * n.z, c[3] * n.x + c[4] * n.y + c[5] * n.z,
             c[6] * n.x + c[7] * n.y + c[8] * n.z};
    float length = out.Length();
    return length > 1e-12f ? out * (1 / length) : Vec3{0, 1, 0};
  }
};

// Appends the pieces in world space into one mesh.
std::shared_ptr<Mesh> Bake(const std::string& name, const std::vector<Piece>& pieces) {
  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;
  // Each source mesh's vertices are copied once per renderer, however many of its sub-meshes join.
  std::map<std::pair<const MeshRenderer*, const Mesh*>, uint32_t> base;
  for (const Piece& p : pieces) {
    const Mesh& mesh = *p.mesh;
    Mat4 world = p.renderer->transform().localToWorldMatrix();
    auto [it, fresh] = base.try_emplace({p.renderer, p.mesh}, static_cast<uint32_t>(vertices.size()));
    if (fresh) {
      size_t first = vertices.size();
      for (Vec3 v : mesh.vertices()) vertices.push_back(world.MultiplyPoint(v));
      if (mesh.normals().size() == mesh.vertices().size()) {
        NormalMatrix nm(world);
        for (Vec3 n : mesh.normals()) normals.push_back(nm(n));
      } else {  // smooth normals of the placed piece
        std::vector<uint32_t> placed(mesh.indices());
        for (uint32_t& i : placed) i += static_cast<uint32_t>(first);
        Mesh::SmoothNormals(vertices, placed, normals, first);
      }
      if (mesh.uvs().size() == mesh.vertices().size()) {
        uvs.resize(first);
        uvs.insert(uvs.end(), mesh.uvs().begin(), mesh.uvs().end());
      }
    }
    uint32_t offset = it->second;
    bool mirrored = Determinant3(world) < 0;
    Mesh::SubMesh range = mesh.subMesh(p.subMesh);
    const auto& src = mesh.indices();
    for (uint32_t i = range.start; i + 3 <= range.start + range.count; i += 3) {
      uint32_t a = src[i] + offset, b = src[i + 1] + offset, c = src[i + 2] + offset;
      // A mirroring transform turns the winding round; swap two corners to keep the front.
      if (mirrored) std::swap(b, c);
      indices.insert(indices.end(), {a, b, c});
    }
  }
  auto out = std::make_shared<Mesh>(name);
  bool withUvs = !uvs.empty();
  if (withUvs) uvs.resize(vertices.size());
  out->SetVertices(std::move(vertices));
  out->SetNormals(std::move(normals));
  if (withUvs) out->SetUVs(std::move(uvs));
  out->SetTriangles(indices);
  out->RecalculateBounds();
  return out;
}

class Batcher {
 public:
  explicit Batcher(float tileSize) : tileSize_(tileSize > 0 ? tileSize : 1) {}

  // Gathers the static renderers of a merge root and below.
  void Gather(GameObject& root) {
    // LOD groups anywhere under the root name renderers that must stay separate.
    std::vector<LODGroup*> groups;
    root.GetComponentsInChildren(groups, true);
    for (LODGroup* g : groups)
      for (auto& lod : g->lods)
        for (auto& r : lod.renderers) inLod_.insert(r.Get());
    Visit(root);
  }

  StaticBatchResult Emit(Scene& scene, Transform* parent, const std::string& holderName) {
    StaticBatchResult result;
    GameObject* holder = nullptr;
    std::unordered_set<MeshRenderer*> merged;
    KeepSharedOnly();
    for (auto& [key, batch] : batches_) {
      if (batch.renderers.empty()) continue;
      if (!holder) holder = Holder(scene, parent, holderName);
      std::string name =
          "Tile_" + std::to_string(key.tileX) + "_" + std::to_string(key.tileZ) + " " + batch.material->name();
      auto mesh = Bake(name, batch.pieces);
      GameObject* o = scene.CreateObject(name, &holder->transform());
      o->SetLayer(key.layer);
      result.trianglesMerged += mesh->triangleCount();
      o->AddComponent<MeshFilter>(std::move(mesh));
      auto* r = o->AddComponent<MeshRenderer>();
      r->SetMaterial(batch.material);
      r->castShadows = key.castShadows;
      r->receiveShadows = key.receiveShadows;
      ++result.batches;
      for (const MeshRenderer* m : batch.renderers) merged.insert(const_cast<MeshRenderer*>(m));
    }
    Engine& engine = scene.engine();
    for (MeshRenderer* r : merged) {
      GameObject& o = r->gameObject();
      r->SetEnabled(false);
      ++result.renderersMerged;
      bool empty = o.children().empty() && o.components().size() == 2;  // just the filter and renderer
      if (empty) {
        engine.Destroy(&o);
        ++result.objectsRemoved;
      } else {
        engine.Destroy(r);
        engine.Destroy(o.GetComponent<MeshFilter>());
      }
    }
    return result;
  }

 private:
  // A batch of one draws no better than its original, so only batches of two or more are made, and
  // a renderer is merged whole or not at all: one with a sub-mesh in a batch of one stays as it
  // is, which may leave another batch with one renderer; repeated until nothing changes.
  void KeepSharedOnly() {
    for (bool changed = true; changed;) {
      changed = false;
      std::unordered_set<const MeshRenderer*> kept;
      for (auto& [key, batch] : batches_)
        if (batch.renderers.size() == 1) kept.insert(*batch.renderers.begin());
      for (auto& [key, batch] : batches_) {
        size_t before = batch.renderers.size();
        std::erase_if(batch.pieces, [&](const Piece& p) { return kept.count(p.renderer) > 0; });
        std::erase_if(batch.renderers, [&](const MeshRenderer* r) { return kept.count(r) > 0; });
        changed = changed || batch.renderers.size() != before;
      }
    }
  }

  void Visit(GameObject& o) {
    if (!IsInertObject(o)) return;  // nothing here or below can be merged
    if (auto* renderer = o.GetComponent<MeshRenderer>()) TakeRenderer(*renderer);
    for (auto& child : o.children()) Visit(*child);
  }

  // The batches are in world space: their holder sits at the world's origin, unrotated, unscaled.
  static GameObject* Holder(Scene& scene, Transform* parent, const std::string& name) {
    GameObject* holder = scene.CreateObject(name, parent);
    holder->transform().SetPositionAndRotation({}, {});
    if (parent) {
      Vec3 s = parent->lossyScale();
      auto inv = [](float v) { return std::fabs(v) > 1e-6f ? 1 / v : 1.0f; };
      holder->transform().SetLocalScale({inv(s.x), inv(s.y), inv(s.z)});
    }
    return holder;
  }

  void TakeRenderer(MeshRenderer& r) {
    if (!r.enabled() || inLod_.count(&r)) return;
    const Mesh* mesh = r.mesh();
    // A mesh whose arrays are with the window cannot be merged: it stays as it is.
    if (!mesh || !mesh->isReadable() || mesh->indices().empty() || r.sharedMaterials.empty()) return;
    Bounds b = r.bounds();
    if (b.extents.x * 2 > tileSize_ || b.extents.z * 2 > tileSize_) return;  // bigger than a tile: one draw anyway
    int subMeshes = std::max(1, mesh->subMeshCount());
    for (int s = 0; s < subMeshes; ++s) {
      const auto& m = r.sharedMaterials[std::min<size_t>(s, r.sharedMaterials.size() - 1)];
      if (!m || m->renderQueue >= kTransparentQueue) return;  // all sub-meshes or none
    }
    int tx = static_cast<int>(std::floor(b.center.x / tileSize_));
    int tz = static_cast<int>(std::floor(b.center.z / tileSize_));
    for (int s = 0; s < subMeshes; ++s) {
      const auto& m = r.sharedMaterials[std::min<size_t>(s, r.sharedMaterials.size() - 1)];
      Batch& batch = batches_[BatchKey{tx, tz, m.get(), r.gameObject().layer(), r.castShadows, r.receiveShadows}];
      batch.material = m;
      batch.pieces.push_back({&r, mesh, s});
      batch.renderers.insert(&r);
    }
  }

  float tileSize_;
  std::map<BatchKey, Batch> batches_;
  std::unordered_set<const Renderer*> inLod_;
};

}  // namespace

StaticBatchResult MergeStaticMeshes(GameObject& root, float tileSize) {
  Scene* scene = root.scene();
  if (!scene) return {};
  Batcher batcher(tileSize);
  batcher.Gather(root);
  return batcher.Emit(*scene, &root.transform(), "StaticBatch");
}

StaticBatchResult MergeStaticMeshes(Scene& scene, float tileSize) {
  Batcher batcher(tileSize);
  std::vector<GameObject*> roots;
  for (auto& r : scene.roots()) roots.push_back(r.get());
  for (GameObject* r : roots) batcher.Gather(*r);
  return batcher.Emit(scene, nullptr, "StaticBatch");
}

}  // namespace cw
