#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/worlds/road_graph.h"
#include "platform/core/math.h"

namespace cw::content {

// The challenge starts and layouts of the driving worlds, by kind, index and level. Everything a
// start promises (time, cash, checkpoints) is computed here once, so the start and its layout
// always agree.

struct ChallengeKind {
  std::string_view type;          // EventProperties.eventType and the starter path part
  std::string_view layoutFolder;  // "TimeTrials", …; empty for speed cameras (no layout)
  int count;                      // starts of this kind in "Freeroam2"
};
inline constexpr ChallengeKind kTimeTrial{"TimeTrial", "TimeTrials", 8};
inline constexpr ChallengeKind kParkour{"Parkour", "Parkours", 9};
inline constexpr ChallengeKind kSpeedCamera{"SpeedCamera", "", 10};
inline constexpr ChallengeKind kDriftExtreme{"DriftExtreme", "DriftExtremes", 4};
inline constexpr ChallengeKind kStreetShow{"StreetShow", "StreetShows", 3};
inline constexpr ChallengeKind kChallengeKinds[] = {kTimeTrial, kParkour, kSpeedCamera, kDriftExtreme, kStreetShow};
inline constexpr int kMaxChallengeLevel = 4;  // levels 0..4 exist; a stored level beyond loads 4

// "Events/EventStarters/{level}/{type}/{index}" and "Events/{level}/{folder}/{index}_{type}".
std::string StarterPath(const ChallengeKind& kind, int level, int index);
std::string LayoutPath(const ChallengeKind& kind, int level, int index);

struct Pose {
  Vec3 position;
  Quat rotation;
};

// What a start sets on its EventProperties (and SpeedCameraKeeper).
struct ChallengeValues {
  float time = 0;  // s; 0 for untimed kinds
  int winCash = 0;
  int loseCash = 0;
  int cupReward = 0;
  int requiredPointsToComplete = 0;
  float requiredSpeed = 0;  // km/h, speed cameras
  bool driftCheckpointMode = false;
  int lap = 0;
};

// One challenge of "Freeroam2": where it starts and the checkpoints of its layout.
struct ChallengePlan {
  Pose start;                     // the car placement point (the start trigger's origin)
  std::vector<Pose> checkpoints;  // in order; empty for speed cameras
  ChallengeValues values;
  float routeLength = 0;  // m along the checkpoints
};

// The plan of challenge `index` of `kind` at `level` (0..4) on the Freeroam2 road graph.
ChallengePlan FreeroamChallenge(const RoadGraph& graph, const ChallengeKind& kind, int index, int level);

}  // namespace cw::content
