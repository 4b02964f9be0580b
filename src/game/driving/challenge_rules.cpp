/*
 * Maps a challenge's kind, level and number to resource paths and display texts. The functions
 * keep no state, and an unknown kind gives an empty text from the lookup tables, which callers
 * have to treat as "none".
 */
#include "game/driving/challenge_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/resources/resources.h"
#include "platform/ui/format.h"

namespace cw::game::challenge {

int ClampedLevel(int storedLevel) { return std::clamp(storedLevel, 0, kHighestLevel); }

namespace {
template <typename MakePath>
std::string FirstExisting(const Resources& resources, int storedLevel, MakePath make) {
  // Searches downwards only: a stored 9 becomes 4, and if level 2 is the first that exists, 4, 3
  // and 2 are tried. A negative level tries just 0.
  for (int level = ClampedLevel(storedLevel); level >= 0; --level) {
    std::string path = make(std::to_string(level));
    if (resources.Exists(path)) return path;
  }
  return {};
}
}  // namespace

std::string StarterPath(const Resources& resources, std::string_view type, int storedLevel, std::string_view no) {
  return FirstExisting(resources, storedLevel, [&](const std::string& level) {
    return "Events/EventStarters/" + level + "/" + std::string(type) + "/" + std::string(no);
  });
}

std::string LayoutPath(const Resources& resources, std::string_view type, int storedLevel, std::string_view no) {
  const std::string_view folder = LayoutFolder(type);
  // Stops an unknown kind before a path with an empty folder name is looked up.
  if (folder.empty()) return {};
  return FirstExisting(resources, storedLevel, [&](const std::string& level) {
    return "Events/" + level + "/" + std::string(folder) + "/" + std::string(no) + "_" + std::string(type);
  });
}

std::string_view LayoutFolder(std::string_view type) {
  if (type == "TimeTrial") return "TimeTrials";
  if (type == "Parkour") return "Parkours";
  if (type == "StreetShow") return "StreetShows";
  if (type == "DriftExtreme") return "DriftExtremes";
  return {};
}

std::string_view DashboardTitle(std::string_view type) {
  if (type == "TimeTrial") return "TIME TRIAL";
  if (type == "Parkour") return "PARKOUR CHALLENGE";
  if (type == "StreetShow") return "SMASH-X";
  if (type == "DriftExtreme") return "DRIFT-X";
  return {};
}

// Not interchangeable with the dashboard titles: StreetShow is "STREET-X" here but "SMASH-X"
// there, and Parkour is shorter.
std::string_view OfferTitle(std::string_view type) {
  if (type == "TimeTrial") return "TIME TRIAL";
  if (type == "StreetShow") return "STREET-X";
  if (type == "Parkour") return "PARKOUR";
  if (type == "DriftExtreme") return "DRIFT-X";
  return {};
}

// StreetShow is absent because it has no checkpoint template, so it gives the empty result.
std::string_view CheckpointTemplate(std::string_view type) {
  if (type == "TimeTrial") return "Events/CheckpointCollider";
  if (type == "Parkour") return "Events/CheckpointColliderParkour";
  if (type == "DriftExtreme") return "Events/DriftCheckpoint";
  return {};
}

std::string FormatTime(float seconds) {
  const float t = std::max(seconds, 0.0f);
  const float minutes = std::floor(t / 60);
  const float secs = std::floor(std::fmod(t, 60.0f));
  // Rounding can reach 100: 59.997 seconds leaves 99.7, which rounds to 100 and is held at 99,
  // giving "00:59:99". Minutes and seconds are floored, so no carry reaches them.
  const float hundredths = std::min(std::round(std::fmod(t * 100, 100.0f)), 99.0f);
  return FormatNumber(minutes, "00") + ":" + FormatNumber(secs, "00") + ":" + FormatNumber(hundredths, "00");
}

}  // namespace cw::game::challenge
