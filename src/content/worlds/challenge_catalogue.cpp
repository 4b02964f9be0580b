#include "content/worlds/challenge_catalogue.h"

#include <cmath>
#include <limits>

#include "content/worlds/freeroam_layout.h"
#include "content/worlds/freeroam_objects.h"
#include "platform/core/random.h"

namespace cw::content {

std::string StarterPath(const ChallengeKind& kind, int level, int index) {
  return "Events/EventStarters/" + std::to_string(level) + "/" + std::string(kind.type) + "/" + std::to_string(index);
}

std::string LayoutPath(const ChallengeKind& kind, int level, int index) {
  return "Events/" + std::to_string(level) + "/" + std::string(kind.layoutFolder) + "/" + std::to_string(index) + "_" +
         std::string(kind.type);
}

namespace {

using namespace freeroam;

int KindNumber(const ChallengeKind& kind) {
  for (int k = 0; k < 5; ++k)
    if (kChallengeKinds[k].type == kind.type) return k;
  return 0;
}

// The level's scale on cash: +50 % a level.
int Scaled(int base, int level) { return static_cast<int>(std::lround(base * (1 + 0.5 * level))); }
// Each level asks ~8 % more pace.
float Faster(float seconds, int level) { return seconds * std::pow(0.92f, static_cast<float>(level)); }

// The road whose midpoint lies nearest `point` among roads named `name`.
int NearestRoad(const RoadGraph& g, Vec3 point, std::string_view name) {
  int best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Road& r : g.roads()) {
    if (r.name != name) continue;
    Vec3 mid = (g.node(r.from).position + g.node(r.to).position) * 0.5f;
    float d = Distance(mid, point);
    if (d < bestDistance) {
      bestDistance = d;
      best = r.id;
    }
  }
  return best;
}

// A pose in the lane nearest the centre on the right of `heading`, `fraction` along the road.
Pose LanePose(const RoadGraph& g, int road, float fraction, bool alongRoad) {
  const Road& r = g.road(road);
  Vec3 a = g.node(r.from).position, b = g.node(r.to).position;
  Vec3 dir = (b - a).Normalized();
  if (!alongRoad) {
    std::swap(a, b);
    dir = dir * -1;
  }
  Vec3 right = Vec3{dir.z, 0, -dir.x}.Normalized();
  Vec3 at = Lerp(a, b, fraction) + right * (r.laneWidth() * 0.5f);
  at.y += 0.1f;
  return {at, Quat::LookRotation(dir)};
}

// The grid roads that take time-trial, drift and speed-camera starts, away from the car start.
std::vector<int> StarterRoads(const RoadGraph& g) {
  std::vector<int> roads;
  for (const Road& r : g.roads()) {
    if (r.name != "Grid") continue;
    Vec3 a = g.node(r.from).position, b = g.node(r.to).position;
    Vec3 mid = (a + b) * 0.5f;
    if (Distance(mid, kCarStart) < 80) continue;                             // keep the start road clear
    if (mid.x > 110 && mid.x < 250 && mid.z > 110 && mid.z < 250) continue;  // the car park's own roads
    roads.push_back(r.id);
  }
  return roads;
}

// A walk along the graph from `from` leaving through `road`: the middle of each road it drives,
// `count` of them, never straight back, never into a dead end or against a one-way road.
std::vector<Pose> RouteCheckpoints(const RoadGraph& g, int road, int from, int count, Random& random, float& length) {
  std::vector<Pose> out;
  int at = from;
  int current = road;
  length = 0;
  for (int n = 0; n < count; ++n) {
    const Road& r = g.road(current);
    int to = g.OtherEnd(current, at);
    Vec3 a = g.node(at).position, b = g.node(to).position;
    Pose p = LanePose(g, current, 0.5f, r.from == at);
    p.position.y = a.y;
    out.push_back(p);
    length += Distance(a, b);
    // Next road.
    std::vector<int> options;
    for (int next : g.RoadsAt(to)) {
      if (next == current) continue;
      const Road& nr = g.road(next);
      if (nr.name == "Stub") continue;
      if (nr.lanesBackward == 0 && nr.from != to) continue;
      options.push_back(next);
    }
    if (options.empty()) break;
    current = options[static_cast<size_t>(random.Range(0, static_cast<int>(options.size())))];
    at = to;
  }
  return out;
}

// A parkour course straight ahead of `start` along the ring: a ramp, then decks stepping down.
std::vector<Pose> ParkourCheckpoints(const Pose& start, int count, float& length) {
  std::vector<Pose> out;
  Vec3 ahead = start.rotation * Vec3{0, 0, 1};
  for (int k = 0; k < count; ++k) {
    float along = 52 + 34 * static_cast<float>(k);
    float height = 6 - 0.5f * static_cast<float>(k);
    out.push_back({start.position + ahead * along + Vec3{0, height, 0}, start.rotation});
  }
  length = 52 + 34 * static_cast<float>(count);
  return out;
}

// The car park (block x 120 … 240, z 120 … 240): smash shows and timed drift challenges.
constexpr Vec3 kCarParkCentre{180, kRoadHeight, 180};

}  // namespace

ChallengePlan FreeroamChallenge(const RoadGraph& g, const ChallengeKind& kind, int index, int level) {
  level = Clamp(level, 0, kMaxChallengeLevel);
  ChallengePlan plan;
  Random random(static_cast<uint64_t>(1000 + KindNumber(kind) * 100 + index * 10 + level));
  ChallengeValues& v = plan.values;
  std::vector<int> roads = StarterRoads(g);
  auto starterRoad = [&](int slot) {
    return roads[static_cast<size_t>((slot * 37 + 5) % static_cast<int>(roads.size()))];
  };

  if (kind.type == kTimeTrial.type) {
    int road = starterRoad(index);
    plan.start = LanePose(g, road, 0.35f, true);
    int count = 6 + 2 * level;
    plan.checkpoints = RouteCheckpoints(g, road, g.road(road).from, count, random, plan.routeLength);
    v.time = std::round(Faster(plan.routeLength / 15.0f + 15, level));
    v.winCash = Scaled(800 + 150 * index, level);
    v.loseCash = v.winCash / 4;
  } else if (kind.type == kParkour.type) {
    // Above the ring road, course by course: side (0 south heading +x, 1 east heading +z, 2 north
    // heading −x, 3 west heading −z) and the ring road it starts on.
    static constexpr int kSides[] = {0, 1, 2, 3, 0, 1, 2, 0, 1};
    static constexpr int kRoadsIn[] = {0, 0, 0, 0, 2, 2, 2, 4, 4};
    int side = kSides[index % 9], k = kRoadsIn[index % 9];
    const Vec3 corners[] = {{-kRing, 0, -kRing}, {kRing, 0, -kRing}, {kRing, 0, kRing}, {-kRing, 0, kRing}};
    const Vec3 headings[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    Vec3 mid = corners[side] + headings[side] * (kBlock * static_cast<float>(k) + kBlock / 2);
    int road = NearestRoad(g, mid, "Ring");
    Vec3 dir = (g.node(g.road(road).to).position - g.node(g.road(road).from).position).Normalized();
    plan.start = LanePose(g, road, Dot(dir, headings[side]) > 0 ? 0.25f : 0.75f, Dot(dir, headings[side]) > 0);
    plan.checkpoints = ParkourCheckpoints(plan.start, 6 + level, plan.routeLength);
    v.winCash = Scaled(1200 + 150 * index, level);
    v.loseCash = v.winCash / 4;
  } else if (kind.type == kSpeedCamera.type) {
    int road = starterRoad(20 + index);
    plan.start = LanePose(g, road, 0.5f, index % 2 == 0);
    v.requiredSpeed = static_cast<float>(90 + 5 * (index % 3) + 15 * level);
    v.winCash = Scaled(500 + 50 * index, level);
  } else if (kind.type == kDriftExtreme.type) {
    v.driftCheckpointMode = index % 2 == 1;
    if (v.driftCheckpointMode) {
      int road = starterRoad(10 + index);
      plan.start = LanePose(g, road, 0.35f, true);
      plan.checkpoints = RouteCheckpoints(g, road, g.road(road).from, 4 + level, random, plan.routeLength);
      v.requiredPointsToComplete = 3000 + 1500 * level;
    } else {
      // Timed, in the car park: the car is put at the layout's first checkpoint.
      int road = NearestRoad(g, {120, 0, 180 + (index == 0 ? -30.0f : 30.0f)}, "Grid");
      plan.start = LanePose(g, road, index == 0 ? 0.3f : 0.7f, true);
      Vec3 corner = kCarParkCentre + Vec3{index == 0 ? -30.0f : 30.0f, 0, -30};
      plan.checkpoints.push_back({corner, Quat::Euler(0, index == 0 ? 0.0f : 180.0f, 0)});
      v.time = std::round(Faster(60, level));
      v.requiredPointsToComplete = 4000 + 2000 * level;
    }
    v.winCash = Scaled(1500 + 200 * index, level);
    v.loseCash = v.winCash / 4;
  } else {  // street show
    int road = NearestRoad(g, {240, 0, 180 + 40.0f * static_cast<float>(index - 1)}, "Grid");
    plan.start = LanePose(g, road, 0.2f + 0.3f * static_cast<float>(index), true);
    plan.checkpoints.push_back(
        {kCarParkCentre + Vec3{-40, 0, -40 + 20.0f * static_cast<float>(index)}, Quat::Euler(0, 45, 0)});
    v.time = std::round(Faster(60, level));
    v.requiredPointsToComplete = 3000 + 1200 * level;
    v.winCash = Scaled(1000 + 200 * index, level);
    v.loseCash = v.winCash / 4;
  }
  v.cupReward = 1 + level;
  return plan;
}

}  // namespace cw::content
