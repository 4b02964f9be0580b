/*
 * Combines two meshes as solids using binary space partitioning trees. Each triangle becomes a
 * polygon with its plane, Node sorts polygons by those planes, and Combine clips the two trees
 * against each other before the surviving pieces are fanned back into triangles. Inside and
 * outside come from the winding alone, so both meshes need to be closed and wound consistently.
 * Every cut goes through Split, which reads the shared gTolerance.
 */
#include "platform/render/csg.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/render/mesh.h"

namespace cw {
namespace {

// Distance from a plane within which a vertex counts as lying on it; plane normals are unit
// length, so it is in mesh units.
float gTolerance = 1e-5f;

struct Vertex {
  Vec3 pos, normal;
  Vec2 uv;
};

Vertex Interpolate(const Vertex& a, const Vertex& b, float t) {
  return {a.pos + (b.pos - a.pos) * t,
          (a.normal + (b.normal - a.normal) * t).Normalized(),
          {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}};
}

// The points where Dot(normal, p) equals w. Negating both keeps the same points and swaps front
// and back.
struct Plane {
  Vec3 normal;
  float w = 0;
  void Flip() {
    normal = normal * -1.0f;
    w = -w;
  }
};

// Flat and convex: ToMesh's fan relies on it, and cutting by a plane preserves it. Winding, vertex
// normals and plane must flip together, or facing tests would disagree with the triangles.
struct Polygon {
  std::vector<Vertex> vertices;
  Plane plane;
  int subMesh = 0;
  void Flip() {
    std::reverse(vertices.begin(), vertices.end());
    for (Vertex& v : vertices) v.normal = v.normal * -1.0f;
    plane.Flip();
  }
};

// Sorts `polygon` by `plane` into the four lists (coplanar ones by facing).
void Split(const Plane& plane, const Polygon& polygon, std::vector<Polygon>& coplanarFront,
           std::vector<Polygon>& coplanarBack, std::vector<Polygon>& front, std::vector<Polygon>& back) {
  enum { kCoplanar = 0, kFront = 1, kBack = 2, kSpanning = 3 };
  int type = 0;
  std::vector<int> types(polygon.vertices.size());
  for (size_t i = 0; i < polygon.vertices.size(); ++i) {
    float t = Dot(plane.normal, polygon.vertices[i].pos) - plane.w;
    types[i] = t < -gTolerance ? kBack : (t > gTolerance ? kFront : kCoplanar);
    // The bits add up: front 1 and back 2 make 3, spanning. Vertices on the plane add 0, so a
    // polygon that merely touches it is not cut.
    type |= types[i];
  }
  switch (type) {
    case kCoplanar:
      (Dot(plane.normal, polygon.plane.normal) > 0 ? coplanarFront : coplanarBack).push_back(polygon);
      break;
    case kFront:
      front.push_back(polygon);
      break;
    case kBack:
      back.push_back(polygon);
      break;
    default: {
      Polygon f{{}, polygon.plane, polygon.subMesh}, b{{}, polygon.plane, polygon.subMesh};
      const size_t n = polygon.vertices.size();
      for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        int ti = types[i], tj = types[j];
        const Vertex &vi = polygon.vertices[i], &vj = polygon.vertices[j];
        // A vertex on the plane goes to both halves, so neither is left open there.
        if (ti != kBack) f.vertices.push_back(vi);
        if (ti != kFront) b.vertices.push_back(vi);
        if ((ti | tj) == kSpanning) {
          // Fraction of the edge at the crossing: ends at distances 1 and −3 give t = 0.25. The
          // ends lie on opposite sides, so the divisor is not zero. Both halves get the same new
          // vertex and meet exactly.
          float t = (plane.w - Dot(plane.normal, vi.pos)) / Dot(plane.normal, vj.pos - vi.pos);
          Vertex v = Interpolate(vi, vj, t);
          f.vertices.push_back(v);
          b.vertices.push_back(v);
        }
      }
      // Fewer than three vertices span no area, so such slivers are dropped.
      if (f.vertices.size() >= 3) front.push_back(std::move(f));
      if (b.vertices.size() >= 3) back.push_back(std::move(b));
    }
  }
}

class Node {
 public:
  void Build(std::vector<Polygon> polygons) {
    if (polygons.empty()) return;
    // A node that already has a plane keeps it, so a second Build sorts new polygons into the
    // existing tree. Combine uses this to merge b's polygons into a.
    if (!hasPlane_) {
      plane_ = polygons[0].plane;
      hasPlane_ = true;
    }
    std::vector<Polygon> front, back;
    // Coplanar polygons of either facing stay in this node; the others go on to the children.
    for (const Polygon& p : polygons) Split(plane_, p, polygons_, polygons_, front, back);
    if (!front.empty()) {
      if (!front_) front_ = std::make_unique<Node>();
      front_->Build(std::move(front));
    }
    if (!back.empty()) {
      if (!back_) back_ = std::make_unique<Node>();
      back_->Build(std::move(back));
    }
  }
  // Solid becomes empty and empty solid.
  void Invert() {
    for (Polygon& p : polygons_) p.Flip();
    plane_.Flip();
    if (front_) front_->Invert();
    if (back_) back_->Invert();
    // Flipping the plane turned its sides round, so the children must trade places to match.
    std::swap(front_, back_);
  }
  // The parts of `polygons` outside this solid.
  std::vector<Polygon> Clip(const std::vector<Polygon>& polygons) const {
    // A tree without a plane is an empty solid and removes nothing, so subtracting an empty brush
    // keeps the whole target.
    if (!hasPlane_) return polygons;
    std::vector<Polygon> front, back;
    // Coplanar pieces join the front list when they face the same way as the plane, else the back
    // list. Combine depends on this to treat surfaces the two solids share.
    for (const Polygon& p : polygons) Split(plane_, p, front, back, front, back);
    // A missing front child means open space, so those pieces survive; a missing back child means
    // solid, so those are discarded.
    if (front_) front = front_->Clip(front);
    if (back_)
      back = back_->Clip(back);
    else
      back.clear();
    front.insert(front.end(), std::make_move_iterator(back.begin()), std::make_move_iterator(back.end()));
    return front;
  }
  // Only the stored polygons shrink; the planes stay, so this tree still describes the same solid
  // when it clips the other one afterwards.
  void ClipTo(const Node& other) {
    polygons_ = other.Clip(polygons_);
    if (front_) front_->ClipTo(other);
    if (back_) back_->ClipTo(other);
  }
  void All(std::vector<Polygon>& out) const {
    out.insert(out.end(), polygons_.begin(), polygons_.end());
    if (front_) front_->All(out);
    if (back_) back_->All(out);
  }

 private:
  Plane plane_;
  bool hasPlane_ = false;
  std::vector<Polygon> polygons_;
  std::unique_ptr<Node> front_, back_;
};

std::vector<Polygon> ToPolygons(const Mesh& mesh, int subMeshOffset) {
  std::vector<Polygon> out;
  const auto& pos = mesh.vertices();
  const auto& nor = mesh.normals();
  const auto& uv = mesh.uvs();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    std::vector<uint32_t> tris = mesh.GetTriangles(s);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      Polygon p;
      p.subMesh = s + subMeshOffset;
      for (int k = 0; k < 3; ++k) {
        uint32_t i = tris[t + k];
        // Vertices are copied per triangle, and a mesh with too few normals or UVs gets default
        // values for the rest.
        p.vertices.push_back({pos[i], i < nor.size() ? nor[i] : Vec3{}, i < uv.size() ? uv[i] : Vec2{}});
      }
      // The plane follows the winding, not the vertex normals, which only travel along for
      // shading.
      Vec3 n = Cross(p.vertices[1].pos - p.vertices[0].pos, p.vertices[2].pos - p.vertices[0].pos);
      if (n.Length() <= 1e-12f) continue;  // degenerate: no plane
      p.plane.normal = n.Normalized();
      p.plane.w = Dot(p.plane.normal, p.vertices[0].pos);
      out.push_back(std::move(p));
    }
  }
  return out;
}

std::shared_ptr<Mesh> ToMesh(const std::vector<Polygon>& polygons, int subMeshCount) {
  std::vector<Vec3> positions, normals;
  std::vector<Vec2> uvs;
  std::vector<std::vector<uint32_t>> groups(static_cast<size_t>(subMeshCount));
  for (const Polygon& p : polygons) {
    auto first = static_cast<uint32_t>(positions.size());
    for (const Vertex& v : p.vertices) {
      positions.push_back(v.pos);
      normals.push_back(v.normal);
      uvs.push_back(v.uv);
    }
    for (uint32_t k = 1; k + 1 < p.vertices.size(); ++k) {  // a fan: the polygons are convex
      auto& g = groups[static_cast<size_t>(p.subMesh)];
      // A quad whose first vertex is 8 gives 8, 9, 10 and 8, 10, 11. Vertices are not shared
      // between polygons.
      g.insert(g.end(), {first, first + k, first + k + 1});
    }
  }
  auto mesh = std::make_shared<Mesh>("CSG");
  mesh->SetVertices(std::move(positions));
  mesh->SetNormals(std::move(normals));
  mesh->SetUVs(std::move(uvs));
  for (int s = 0; s < subMeshCount; ++s) mesh->SetTriangles(groups[static_cast<size_t>(s)], s);
  mesh->RecalculateBounds();
  return mesh;
}

enum class Op { Subtract, Union, Intersect };

std::shared_ptr<Mesh> Combine(const Mesh& target, const Mesh& brush, Op op) {
  Node a, b;
  a.Build(ToPolygons(target, 0));
  // The brush's submeshes are numbered after the target's, so cut faces can keep their own
  // material: with two in the target, the brush's 0 becomes 2.
  b.Build(ToPolygons(brush, target.subMeshCount()));
  std::vector<Polygon> rest;
  switch (op) {
    case Op::Subtract:
      // A minus B is the complement of (complement of A, joined with B): invert a, run the union
      // steps, invert back.
      a.Invert();
      a.ClipTo(b);
      b.ClipTo(a);
      b.Invert();
      b.ClipTo(a);
      b.Invert();
      b.All(rest);
      a.Build(std::move(rest));
      a.Invert();
      break;
    case Op::Union:
      a.ClipTo(b);
      b.ClipTo(a);
      // Clipping b a second time while inverted removes its faces that coincide with a's and face
      // the same way, so a shared surface is kept once.
      b.Invert();
      b.ClipTo(a);
      b.Invert();
      b.All(rest);
      a.Build(std::move(rest));
      break;
    case Op::Intersect:
      // A and B together is the complement of the union of both complements, hence the inversions
      // before merging and the last one after it.
      a.Invert();
      b.ClipTo(a);
      b.Invert();
      a.ClipTo(b);
      b.ClipTo(a);
      b.All(rest);
      a.Build(std::move(rest));
      a.Invert();
      break;
  }
  std::vector<Polygon> all;
  a.All(all);
  return ToMesh(all, target.subMeshCount() + brush.subMeshCount());
}

}  // namespace

// Applies to all later operations until set again, not to a single mesh.
void Csg::SetTolerance(float tolerance) { gTolerance = tolerance; }
float Csg::tolerance() { return gTolerance; }

std::shared_ptr<Mesh> Csg::Subtract(const Mesh& target, const Mesh& brush) {
  return Combine(target, brush, Op::Subtract);
}
std::shared_ptr<Mesh> Csg::Union(const Mesh& a, const Mesh& b) { return Combine(a, b, Op::Union); }
std::shared_ptr<Mesh> Csg::Intersect(const Mesh& a, const Mesh& b) { return Combine(a, b, Op::Intersect); }

// Builds a new mesh and leaves the source as it is. Combine reads positions untransformed, so
// meshes placed differently must be brought into one space first.
std::shared_ptr<Mesh> Csg::Transformed(const Mesh& mesh, const Mat4& transform) {
  auto out = std::make_shared<Mesh>(mesh.name());
  std::vector<Vec3> positions = mesh.vertices(), normals = mesh.normals();
  for (Vec3& p : positions) p = transform.MultiplyPoint(p);
  for (Vec3& n : normals) n = transform.MultiplyVector(n).Normalized();
  out->SetVertices(std::move(positions));
  out->SetNormals(std::move(normals));
  out->SetUVs(mesh.uvs());
  for (int s = 0; s < mesh.subMeshCount(); ++s) out->SetTriangles(mesh.GetTriangles(s), s);
  out->RecalculateBounds();
  return out;
}

}  // namespace cw
