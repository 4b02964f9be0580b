#pragma once
#include <string_view>

namespace cw {
class Resources;
class Scene;
}  // namespace cw

namespace cw::game {
class MenuController;
}

namespace cw::content {

namespace driving_audio {
inline constexpr std::string_view kMusic = "Audios/DrivingMusic";
inline constexpr std::string_view kGeneralClick = "Audios/GeneralClick";
inline constexpr std::string_view kCrashHumanFolder = "Audios/CrashHuman/";
inline constexpr std::string_view kSmallCrash = "Audios/SmallCrash";  // a drift lost to a crash
inline constexpr int kCrashHumanCount = 3;
}  // namespace driving_audio

// The driving scenes' music, click and crash voices, made by the synthesiser.
void RegisterDrivingAudio(Resources& resources);
// The music and click sources of a driving scene, handed to its controller.
void AddDrivingAudio(Scene& scene, Resources& resources, game::MenuController& menu);

}  // namespace cw::content
