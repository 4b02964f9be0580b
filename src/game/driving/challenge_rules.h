#pragma once
// The challenges' fixed rules: resource paths by kind and level, titles, the timer's text.
#include <string>
#include <string_view>

namespace cw {
class Resources;
}

namespace cw::game::challenge {

// Levels 0..4 are authored for every kind; a stored level beyond loads the highest.
inline constexpr int kHighestLevel = 4;
int ClampedLevel(int storedLevel);

// "Events/EventStarters/{level}/{type}/{no}", "Events/{level}/{folder}/{no}_{type}"; the level is
// clamped first, and a level without that resource falls back to the next lower one that has it.
// Empty when no level has it.
std::string StarterPath(const Resources& resources, std::string_view type, int storedLevel, std::string_view no);
std::string LayoutPath(const Resources& resources, std::string_view type, int storedLevel, std::string_view no);

std::string_view LayoutFolder(std::string_view type);        // "TimeTrials", …
std::string_view DashboardTitle(std::string_view type);      // "TIME TRIAL", …
std::string_view OfferTitle(std::string_view type);          // "TIME TRIAL", "STREET-X", …
std::string_view CheckpointTemplate(std::string_view type);  // "Events/CheckpointCollider", …; empty: none

// MM:SS:CC of the seconds left, never below zero and never "100" hundredths.
std::string FormatTime(float seconds);

}  // namespace cw::game::challenge
