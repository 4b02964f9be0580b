/*
 * Builds box, cylinder, sphere, wedge, grid, extrusion and loft meshes, and merges one mesh into
 * another. Each shape fills a Builder with vertices and clockwise triangles, then Finish hands the
 * arrays to a new Mesh and computes its bounds. Flat and analytically curved surfaces are given
 * their normals directly, while height grids and loft walls get smooth ones from their triangles.
 * Vertices are shared where shading should run on and repeated at hard edges and uv seams. Input
 * that cannot form a grid, extrusion or loft is logged and gives an empty mesh.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/polygon_triangulator.h"

namespace cw {

namespace {

// Geometry under construction with explicit normals.
struct Builder {
  // positions, normals and uvs run in parallel, one entry per vertex; Add keeps them the same
  // length, which Finish relies on when the mesh compares their counts.
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;

  uint32_t Add(Vec3 p, Vec3 n, Vec2 uv) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    return static_cast<uint32_t>(positions.size() - 1);
  }
  // A flat face (3 or 4 corners in order round its edge), wound so that it faces `outward`.
  void AddFace(std::initializer_list<Vec3> corners, std::initializer_list<Vec2> cornerUvs, Vec3 outward) {
    std::vector<Vec3> p(corners);
    std::vector<Vec2> t(cornerUvs);
    // The first three corners decide the winding, so they must not lie on one line. Uvs are
    // reversed together with the corners so that each corner keeps its own.
    Vec3 n = Cross(p[1] - p[0], p[2] - p[0]);
    if (Dot(n, outward) < 0) {
      std::reverse(p.begin(), p.end());
      std::reverse(t.begin(), t.end());
    }
    // The stored normal comes from `outward` and not from the corners, so callers pass the face's
    // true direction; its length does not matter.
    Vec3 normal = outward.Normalized();
    uint32_t first = static_cast<uint32_t>(positions.size());
    for (size_t i = 0; i < p.size(); ++i) Add(p[i], normal, t[i]);
    // A fan from the first corner, right for convex faces: four corners give (0, 1, 2) and (0, 2,
    // 3), three give one triangle.
    for (uint32_t i = 1; i + 1 < p.size(); ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  // Clockwise quad a-b-c-d as seen from its front.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }
  void SmoothNormals(size_t firstVertex, size_t firstIndex) {
    Mesh::SmoothNormals(positions, indices, normals, firstVertex, firstIndex);
  }
  std::shared_ptr<Mesh> Finish(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    // Vertices go first because the other setters check against their count. The arrays are moved
    // out, so a Builder is spent after this call.
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(indices);
    mesh->RecalculateBounds();
    return mesh;
  }
};

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

Vec2 Centroid(const std::vector<Vec2>& ring) {
  Vec2 c;
  for (Vec2 p : ring) c = c + p;
  // This is the mean of the corner points, not the centre of the area; closely spaced points pull
  // it towards them.
  return ring.empty() ? c : c * (1.0f / static_cast<float>(ring.size()));
}

void AddCap(Builder& b, const std::vector<Vec2>& ring, float z, Vec3 outward) {
  std::vector<uint32_t> tris = TriangulatePolygon(ring);
  // Cap uvs are planar over the ring's box.
  Vec2 lo = ring[0], hi = ring[0];
  for (Vec2 p : ring) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // The lower limit avoids a division by zero for a ring with no width or height.
  Vec2 span{std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f)};
  uint32_t first = static_cast<uint32_t>(b.positions.size());
  // The cap gets its own vertices even where a wall has the same positions, which keeps the rim a
  // hard edge.
  for (Vec2 p : ring) b.Add({p.x, p.y, z}, outward, {(p.x - lo.x) / span.x, (p.y - lo.y) / span.y});
  // Triangulation is clockwise in x-y, which faces -z.
  bool flip = outward.z > 0;
  // The indices in tris count from the ring's first point, so `first` moves them to the cap's
  // vertices. Swapping the last two corners turns a triangle to face +z.
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    if (flip)
      b.AddTriangle(first + tris[t], first + tris[t + 2], first + tris[t + 1]);
    else
      b.AddTriangle(first + tris[t], first + tris[t + 1], first + tris[t + 2]);
  }
}

}  // namespace

std::shared_ptr<Mesh> BuildBox(Vec3 size, Vec3 center, std::string name) {
  Builder b;
  // Negative sizes are folded to positive, so the box never turns inside out.
  Vec3 half = Abs(size) * 0.5f;
  struct Face {
    Vec3 normal, up;
  };
  const Face faces[] = {{{1, 0, 0}, {0, 1, 0}},   {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
                        {{0, -1, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}};
  for (const Face& f : faces) {
    // Seen from outside: looking along -normal, `up` is up and Cross(up, view) is right.
    Vec3 right = Cross(f.up, -f.normal);
    // For size (2, 4, 6) the half is (1, 2, 3). The +x face then has its centre 1 along x, right =
    // (0, 0, 1) giving r = (0, 0, 3), and u = (0, 2, 0).
    Vec3 c = center + Scale(f.normal, half);
    Vec3 r = Scale(right, half), u = Scale(f.up, half);
    b.AddFace({c - r - u, c - r + u, c + r + u, c + r - u}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, f.normal);
  }
  return b.Finish(std::move(name));
}

std::shared_ptr<Mesh> BuildCylinder(float radius, float height, int segments, std::string name) {
  // Fewer than three segments would enclose no volume.
  segments = std::max(segments, 3);
  Builder b;
  float h = height * 0.5f;
  // Side: a seam column is repeated so the uvs wrap cleanly.
  for (int k = 0; k <= segments; ++k) {
    // Column k adds vertex 2k at the bottom and 2k + 1 at the top. Three segments make four
    // columns, the last at the first one's place but with u = 1 instead of 0.
    float t = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
    Vec3 n{std::cos(t), 0, std::sin(t)};
    float u = static_cast<float>(k) / static_cast<float>(segments);
    b.Add({n.x * radius, -h, n.z * radius}, n, {u, 0});
    b.Add({n.x * radius, h, n.z * radius}, n, {u, 1});
  }
  for (uint32_t k = 0; k < static_cast<uint32_t>(segments); ++k) {
    uint32_t bl = 2 * k, tl = bl + 1, br = bl + 2, tr = bl + 3;
    b.AddQuad(bl, tl, tr, br);
  }
  for (int side = 0; side < 2; ++side) {
    float y = side == 0 ? h : -h;
    Vec3 n{0, side == 0 ? 1.0f : -1.0f, 0};
    // Caps repeat the rim points with vertical normals; sharing the side's vertices would shade
    // the edge as if it were round.
    uint32_t centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
    uint32_t first = static_cast<uint32_t>(b.positions.size());
    for (int k = 0; k < segments; ++k) {
      float t = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
      b.Add({std::cos(t) * radius, y, std::sin(t) * radius}, n, {0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
    }
    for (uint32_t k = 0; k < static_cast<uint32_t>(segments); ++k) {
      // The modulo closes the circle on the first rim vertex. No seam column is needed here,
      // because the cap's uvs are a flat disc and do not jump.
      uint32_t a = first + k, c = first + (k + 1) % segments;
      // Angle grows counter-clockwise seen from above, clockwise seen from below.
      if (side == 0)
        b.AddTriangle(centre, c, a);
      else
        b.AddTriangle(centre, a, c);
    }
  }
  return b.Finish(std::move(name));
}

std::shared_ptr<Mesh> BuildSphere(float radius, int segments, int rings, std::string name) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  Builder b;
  for (int j = 0; j <= rings; ++j) {
    // Rows climb from the bottom pole at -90 degrees to the top at +90; with two rings they lie at
    // -90, 0 and 90.
    float phi = -kPi / 2 + kPi * static_cast<float>(j) / static_cast<float>(rings);
    for (int k = 0; k <= segments; ++k) {
      float t = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
      Vec3 n{std::cos(phi) * std::cos(t), std::sin(phi), std::cos(phi) * std::sin(t)};
      // On a sphere about the origin the unit direction is also the normal. Each pole is repeated
      // once per column so that every copy has its own u.
      b.Add(n * radius, n,
            {static_cast<float>(k) / static_cast<float>(segments), static_cast<float>(j) / static_cast<float>(rings)});
    }
  }
  uint32_t columns = static_cast<uint32_t>(segments + 1);
  for (uint32_t j = 0; j < static_cast<uint32_t>(rings); ++j)
    for (uint32_t k = 0; k < static_cast<uint32_t>(segments); ++k) {
      // Rows are stored one after another. With three segments there are four columns, so j = 1, k
      // = 2 gives bl = 6, br = 7, tl = 10 and tr = 11. At a pole one half of the quad would have
      // no area, so it is left out.
      uint32_t bl = j * columns + k, br = bl + 1, tl = bl + columns, tr = tl + 1;
      if (j + 1 < static_cast<uint32_t>(rings)) b.AddTriangle(bl, tl, tr);  // the top row meets at the pole
      if (j > 0) b.AddTriangle(bl, tr, br);                                 // the bottom row starts at it
    }
  return b.Finish(std::move(name));
}

std::shared_ptr<Mesh> BuildWedge(Vec3 size, std::string name) {
  Builder b;
  Vec3 h = Abs(size) * 0.5f;
  // The first four points are the base; e and f are the top edge, above the base edge at +z, so
  // the slope climbs from -z to +z.
  Vec3 a{-h.x, -h.y, -h.z}, bb{h.x, -h.y, -h.z}, c{-h.x, -h.y, h.z}, d{h.x, -h.y, h.z};
  Vec3 e{-h.x, h.y, h.z}, f{h.x, h.y, h.z};
  b.AddFace({a, bb, d, c}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, -1, 0});
  b.AddFace({c, d, f, e}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 0, 1});
  // This is the slope direction (0, y, z) turned a right angle to point up and back: a height of 3
  // over a depth of 4 gives (0, 0.8, -0.6).
  b.AddFace({a, bb, f, e}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Vec3{0, size.z, -size.y}.Normalized());
  b.AddFace({a, c, e}, {{0, 0}, {1, 0}, {1, 1}}, {-1, 0, 0});
  b.AddFace({bb, d, f}, {{0, 0}, {1, 0}, {1, 1}}, {1, 0, 0});
  return b.Finish(std::move(name));
}

std::shared_ptr<Mesh> BuildPlane(Vec2 size, int xSegments, int zSegments, std::string name) {
  xSegments = std::max(xSegments, 1);
  zSegments = std::max(zSegments, 1);
  // A grid has one more point than cells each way. Ten units over five segments gives six columns
  // in cells of 2; size.y is the extent along z.
  std::vector<float> flat(static_cast<size_t>((xSegments + 1) * (zSegments + 1)), 0.0f);
  return BuildHeightGrid(flat, xSegments + 1, zSegments + 1,
                         {size.x / static_cast<float>(xSegments), size.y / static_cast<float>(zSegments)},
                         std::move(name));
}

std::shared_ptr<Mesh> BuildHeightGrid(const std::vector<float>& heights, int columns, int rows, Vec2 cellSize,
                                      std::string name) {
  // Surplus heights are accepted and ignored; too few would be read past the end. Below two points
  // a side there is no cell, and the uv division would be by zero.
  if (columns < 2 || rows < 2 || heights.size() < static_cast<size_t>(columns) * static_cast<size_t>(rows)) {
    LogError("height grid {}: {} heights for {} x {} points; an empty mesh is built", name, heights.size(), columns,
             rows);
    return std::make_shared<Mesh>(std::move(name));
  }
  Builder b;
  // Centres the grid on the origin: three columns 2 apart start at x = -2 and end at 2. Heights
  // are read row by row, x running fastest.
  float x0 = -cellSize.x * static_cast<float>(columns - 1) * 0.5f;
  float z0 = -cellSize.y * static_cast<float>(rows - 1) * 0.5f;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i)
      b.Add({x0 + cellSize.x * static_cast<float>(i), heights[static_cast<size_t>(j * columns + i)],
             z0 + cellSize.y * static_cast<float>(j)},
            {0, 1, 0},
            {static_cast<float>(i) / static_cast<float>(columns - 1),
             static_cast<float>(j) / static_cast<float>(rows - 1)});
  for (int j = 0; j + 1 < rows; ++j)
    for (int i = 0; i + 1 < columns; ++i) {
      uint32_t bl = static_cast<uint32_t>(j * columns + i), br = bl + 1;
      uint32_t tl = bl + static_cast<uint32_t>(columns), tr = tl + 1;
      b.AddQuad(bl, tl, tr, br);  // seen from above, +z is up and +x right
    }
  // Replaces the upward normals given above, which only held the place until the triangles
  // existed.
  b.SmoothNormals(0, 0);
  return b.Finish(std::move(name));
}

std::shared_ptr<Mesh> BuildExtrusion(const std::vector<Vec2>& profile, float depth, std::string name) {
  if (profile.size() < 3) {
    LogError("extrusion {}: a profile needs three points, got {}; an empty mesh is built", name, profile.size());
    return std::make_shared<Mesh>(std::move(name));
  }
  Builder b;
  float h = std::fabs(depth) * 0.5f;
  // The profile may run either way round; its turn decides which side of an edge is outside.
  bool ccw = SignedArea2(profile) >= 0;
  float perimeter = 0;
  for (size_t i = 0; i < profile.size(); ++i) perimeter += (profile[(i + 1) % profile.size()] - profile[i]).Length();
  float run = 0;
  for (size_t i = 0; i < profile.size(); ++i) {
    Vec2 p = profile[i], q = profile[(i + 1) % profile.size()];
    // Each edge becomes its own four-vertex wall, so corners stay hard, and u advances by the
    // edge's share of the perimeter. On a square of side 1 the second wall runs from 0.25 to 0.5.
    Vec2 e = q - p;
    float u0 = run / perimeter, u1 = (run + e.Length()) / perimeter;
    run += e.Length();
    // An edge this short has no usable direction for a normal. The last edge joins back to the
    // first point, so a profile that repeats its first point at the end is caught here.
    if (e.Length() < 1e-7f) continue;
    // Turns the edge a right angle away from the inside: the bottom edge (1, 0) of a
    // counter-clockwise square gives (0, -1, 0).
    Vec3 outward = ccw ? Vec3{e.y, -e.x, 0} : Vec3{-e.y, e.x, 0};
    b.AddFace({{p.x, p.y, -h}, {q.x, q.y, -h}, {q.x, q.y, h}, {p.x, p.y, h}}, {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}},
              outward);
  }
  AddCap(b, profile, -h, {0, 0, -1});
  AddCap(b, profile, h, {0, 0, 1});
  return b.Finish(std::move(name));
}

std::shared_ptr<Mesh> BuildLoft(const std::vector<LoftSection>& sections, bool capEnds, std::string name) {
  size_t ringSize = sections.empty() ? 0 : sections[0].ring.size();
  bool valid = sections.size() >= 2 && ringSize >= 3;
  // Walls join point k of one section to point k of the next, so the rings must match in count and
  // should start at corresponding points.
  for (const LoftSection& s : sections) valid = valid && s.ring.size() == ringSize;
  if (!valid) {
    LogError("loft {}: needs two or more sections of the same point count (three or more); an empty mesh is built",
             name);
    return std::make_shared<Mesh>(std::move(name));
  }
  Builder b;
  // One extra column repeats the first point with u = 1, so the texture does not run backwards
  // across the last quad.
  uint32_t columns = static_cast<uint32_t>(ringSize + 1);
  for (size_t s = 0; s < sections.size(); ++s)
    for (size_t k = 0; k <= ringSize; ++k) {
      Vec2 p = sections[s].ring[k % ringSize];
      b.Add({p.x, p.y, sections[s].z}, {},
            {static_cast<float>(k) / static_cast<float>(ringSize),
             static_cast<float>(s) / static_cast<float>(sections.size() - 1)});
    }
  for (uint32_t s = 0; s + 1 < sections.size(); ++s)
    for (uint32_t k = 0; k < ringSize; ++k) {
      uint32_t a = s * columns + k, c = a + columns;
      b.AddQuad(a, c, c + 1, a + 1);
    }
  // Whether that winding faces out depends on the ring's turn and the sections' direction:
  // test one quad against the way out of its section.
  Vec2 centre = Centroid(sections[0].ring);
  Vec3 p0 = b.positions[0], p1 = b.positions[columns], p2 = b.positions[columns + 1];
  Vec3 mid = (p0 + b.positions[1]) * 0.5f;
  // The first quad decides for the whole loft, so the rings must all turn the same way and the
  // first edge must lie on the outer side of the centroid. Using mid.z for the centre keeps the
  // test direction within the section's plane.
  if (Dot(Cross(p1 - p0, p2 - p0), mid - Vec3{centre.x, centre.y, mid.z}) < 0)
    for (size_t t = 0; t + 2 < b.indices.size(); t += 3) std::swap(b.indices[t + 1], b.indices[t + 2]);
  // Has to follow the swap, since face normals come from the winding. The caps are added later, as
  // their winding is already settled and the swap would turn them over.
  b.SmoothNormals(0, 0);
  // The uv seam splits each ring's first point in two; give both halves the same normal.
  for (size_t s = 0; s < sections.size(); ++s) {
    // The two halves have the same position but touch different quads, so each has only part of
    // the smoothing and a crease would show along the seam.
    Vec3& first = b.normals[s * columns];
    Vec3& last = b.normals[s * columns + ringSize];
    first = last = (first + last).Normalized();
  }
  if (capEnds) {
    // Each cap faces away from the other end. Sections from z = 0 to z = 5 give dir = 1, so the
    // front cap faces -z and the back one +z.
    float dir = sections.back().z >= sections.front().z ? 1.0f : -1.0f;
    AddCap(b, sections.front().ring, sections.front().z, {0, 0, -dir});
    AddCap(b, sections.back().ring, sections.back().z, {0, 0, dir});
  }
  return b.Finish(std::move(name));
}

void AppendMesh(Mesh& target, const Mesh& part, Vec3 position, Quat rotation, Vec3 scale, int subMesh) {
  if (part.vertexCount() == 0) return;
  std::vector<Vec3> partNormals = part.normals();
  if (partNormals.size() != part.vertices().size()) {
    // The part is const, so missing normals are worked out on a copy.
    Mesh copy = part;
    copy.RecalculateNormals();
    partNormals = copy.normals();
  }
  // Every scale axis must be non-zero, because the normals are divided by it below.
  Mat4 m = Mat4::TRS(position, rotation, scale);
  // An odd number of negative axes mirrors the part and reverses its winding, which the swap below
  // undoes. (-1, 1, 1) mirrors; (-1, -1, 1) is only a half turn and needs no swap.
  bool mirrored = scale.x * scale.y * scale.z < 0;
  std::vector<Vec3> vertices, normals;
  vertices.reserve(part.vertices().size());
  normals.reserve(part.vertices().size());
  for (int i = 0; i < part.vertexCount(); ++i) {
    vertices.push_back(m.MultiplyPoint(part.vertices()[i]));
    Vec3 n = partNormals[i];
    // Normals go through the inverse transpose: divide by the scale, then rotate.
    normals.push_back((rotation * Vec3{n.x / scale.x, n.y / scale.y, n.z / scale.z}).Normalized());
  }
  std::vector<uint32_t> tris;
  tris.reserve(part.indices().size());
  // Runs over the triangles of all the part's sub-meshes, which end up together in the one target
  // sub-mesh. The indices stay relative to the part, as Append adds the offset.
  for (size_t t = 0; t + 2 < part.indices().size(); t += 3) {
    uint32_t a = part.indices()[t], b = part.indices()[t + 1], c = part.indices()[t + 2];
    if (mirrored) std::swap(b, c);
    tris.insert(tris.end(), {a, b, c});
  }
  // Missing uvs on either side read as (0, 0).
  target.Append(vertices, normals, part.uvs().size() == part.vertices().size() ? part.uvs() : std::vector<Vec2>{}, tris,
                subMesh);
}

}  // namespace cw
