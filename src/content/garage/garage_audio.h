#pragma once
#include <string_view>

namespace cw {
class Resources;
class Scene;
}  // namespace cw

namespace cw::game {
class MainGarageManager;
}

namespace cw::content {

// The garage's sounds, made once per run and shared: a music intro and loop, the purchase
// fanfare, the upgrade tick and the fitting sounds.
namespace garage_audio {
inline constexpr std::string_view kIntro = "GarageAudio/MusicIntro";
inline constexpr std::string_view kLoop = "GarageAudio/MusicLoop";
inline constexpr std::string_view kPurchased = "GarageAudio/CarPurchased";
inline constexpr std::string_view kUpgrade = "GarageAudio/Upgrade";
inline constexpr std::string_view kInstall1 = "GarageAudio/Install1";
inline constexpr std::string_view kInstall2 = "GarageAudio/Install2";
inline constexpr std::string_view kPaint = "GarageAudio/Paint";            // a short spray
inline constexpr std::string_view kSelect = "GarageAudio/Select";          // a step through a list
inline constexpr std::string_view kPartSelect = "GarageAudio/PartSelect";  // a step through the rim list
}  // namespace garage_audio

void RegisterGarageAudio(Resources& resources);
// The music, effect and click sources, with their clips, wired into the controller.
void BuildGarageAudio(Scene& scene, Resources& resources, game::MainGarageManager& garage);

}  // namespace cw::content
