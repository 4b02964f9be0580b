#include "content/worlds/freeroam_layout.h"

#include <cmath>
#include <map>

#include "platform/core/random.h"

namespace cw::content::freeroam {

std::array<float, 9> GridLines() {
  std::array<float, 9> lines{};
  for (int i = 0; i < 9; ++i) lines[static_cast<size_t>(i)] = -kRing + kBlock * static_cast<float>(i);
  return lines;
}

RoadGraph BuildRoadGraph() {
  RoadGraph g;
  auto lines = GridLines();
  std::map<std::pair<int, int>, int> at;  // grid (i, j) → node
  int junction = 0;
  for (int j = 0; j < 9; ++j)
    for (int i = 0; i < 9; ++i) {
      if (i == 4 && j == 4) continue;  // the roundabout takes the centre crossing
      at[{i, j}] = g.AddNode({lines[static_cast<size_t>(i)], kRoadHeight, lines[static_cast<size_t>(j)]}, junction++);
    }
  auto onRing = [](int i, int j) { return i == 0 || i == 8 || j == 0 || j == 8; };
  auto join = [&](int i0, int j0, int i1, int j1) {
    bool ring = onRing(i0, j0) && onRing(i1, j1);
    if (ring)
      g.AddRoad(at[{i0, j0}], at[{i1, j1}], 2, 2, kRingWidth, 80, "Ring");
    else
      g.AddRoad(at[{i0, j0}], at[{i1, j1}], 1, 1, kGridWidth, 50, "Grid");
  };
  for (int j = 0; j < 9; ++j)
    for (int i = 0; i < 9; ++i) {
      bool centre = i == 4 && j == 4;
      if (i < 8 && !centre && !(i + 1 == 4 && j == 4)) join(i, j, i + 1, j);
      if (j < 8 && !centre && !(i == 4 && j + 1 == 4)) join(i, j, i, j + 1);
    }

  // The roundabout: eight nodes, one way round (anticlockwise seen from above), the four grid
  // roads meeting it at the nodes that face them.
  int ring[8];
  int roundabout = junction++;
  for (int k = 0; k < 8; ++k) {
    float a = kPi / 4 * static_cast<float>(k);
    ring[k] = g.AddNode({std::cos(a) * kRoundaboutRadius, kRoadHeight, std::sin(a) * kRoundaboutRadius}, roundabout);
  }
  for (int k = 0; k < 8; ++k) g.AddRoad(ring[k], ring[(k + 1) % 8], 2, 0, kRoundaboutWidth, 30, "Roundabout");
  g.AddRoad(at[{5, 4}], ring[0], 1, 1, kGridWidth, 50, "Grid");  // east (+x), angle 0
  g.AddRoad(at[{4, 5}], ring[2], 1, 1, kGridWidth, 50, "Grid");  // north (+z), 90°
  g.AddRoad(at[{3, 4}], ring[4], 1, 1, kGridWidth, 50, "Grid");  // west, 180°
  g.AddRoad(at[{4, 3}], ring[6], 1, 1, kGridWidth, 50, "Grid");  // south, 270°

  // Stubs out of the ring to the locked areas; they end at the borders.
  auto stub = [&](int from, Vec3 end) {
    int n = g.AddNode(end);
    g.AddRoad(from, n, 1, 1, kGridWidth, 50, "Stub");
  };
  stub(at[{4, 0}], {0, kRoadHeight, -528});  // harbour ("PORT")
  stub(at[{4, 8}], {0, kRoadHeight, 545});   // countryside ("COUNTRYSIDE")
  stub(at[{8, 4}], {545, kRoadHeight, 0});   // east gate ("BUY A CAR")
  return g;
}

namespace {
float Smooth(float e0, float e1, float x) {
  float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
}  // namespace

float GroundHeight(float x, float z) {
  // The park block (x −240 … −120, z 120 … 240): rolling mounds, flat at its edges.
  float h = 0;
  {
    float cx = -180, cz = 180, half = 46;
    float dx = std::abs(x - cx), dz = std::abs(z - cz);
    if (dx < half && dz < half) {
      float edge = Smooth(half, half - 12, std::max(dx, dz));
      h += edge * (1.5f + 5.5f * PerlinNoise(x * 0.03f + 3, z * 0.03f + 7));
    }
  }
  float out = std::max(std::abs(x), std::abs(z));
  if (z < -530 && std::abs(x) < 600) return h - 4 * Smooth(-530, -540, z);  // the sea bed past the quay
  h += Smooth(548, 600, out) * (6 + 16 * PerlinNoise(x * 0.02f, z * 0.02f));
  return h;
}

}  // namespace cw::content::freeroam
