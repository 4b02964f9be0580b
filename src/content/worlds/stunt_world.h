#pragma once
#include <array>
#include <string>

#include "platform/core/math.h"

namespace cw {
class Engine;
class Scene;
}  // namespace cw

namespace cw::content {

// "Stunt": three elevated courses 20 m over open ground, one per level object
// ("Levels/Level0..2", with car starts "StartPoints/StartPoint0..2"). Each course has kickers,
// wedge ramps, a half-pipe, landing decks, boost pads before the big gaps, a zero-gravity
// section, tnt barrels, and a restart zone under it with restart points about every 60 m. Each
// level's parkour start ("ParkourStart100" + level) pays its level's reward.
inline constexpr int kStuntLevels = 3;
inline constexpr std::array<int, kStuntLevels> kStuntRewards{1000, 2500, 5000};  // GamePlayManager.rewards
inline constexpr float kStuntDeckHeight = 20;                                    // m, the courses' deck surface
// The stunt challenges' event numbers ("100" + level), outside Freeroam2's 0..9.
inline std::string StuntEventNo(int level) { return std::to_string(100 + level); }
// Where level `level`'s car starts (heading +z).
Vec3 StuntStartPoint(int level);

void BuildStuntWorld(Engine& engine, Scene& scene);
// The layouts "Events/{L}/Parkours/{100 + level}_Parkour" for L = 0..4.
void RegisterStuntChallenges(Engine& engine);

}  // namespace cw::content
