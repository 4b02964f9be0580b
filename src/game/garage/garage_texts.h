#pragma once
#include <string>
#include <string_view>

namespace cw::game {

class StockCarProperties;

// The garage's screen states.
namespace garage_states {
inline constexpr std::string_view kGarage = "Garage";
inline constexpr std::string_view kUpgrade = "Upgrade";
inline constexpr std::string_view kVisual = "Visual";
inline constexpr std::string_view kParts = "Parts";
inline constexpr std::string_view kLookCar = "LookCar";
inline constexpr std::string_view kMaps = "Maps";
inline constexpr std::string_view kDrive = "Drive";
inline constexpr std::string_view kMain = "Main";
inline constexpr std::string_view kSettingsMenu = "SettingsMenu";
}  // namespace garage_states

// The customisation screen's steps (currentCustomizationMenu inside "Visual", after "Main").
namespace customization_states {
inline constexpr std::string_view kPaintMain = "PaintMain";
inline constexpr std::string_view kVinylsMain = "VinylsMain";
inline constexpr std::string_view kMetalMain = "MetalMain";
inline constexpr std::string_view kPaint = "Paint";
inline constexpr std::string_view kVinyls = "Vinyls";
inline constexpr std::string_view kMetal = "Metal";
inline constexpr std::string_view kLeds = "Leds";
inline constexpr std::string_view kWindowTint = "WindowTint";
inline constexpr std::string_view kRims = "Rims";
inline constexpr std::string_view kTuningStance = "TuningStance";
inline constexpr std::string_view kVisualType = "Visual";  // currentTuningType of the colour and vinyl steps
inline constexpr std::string_view kPartsType = "Parts";    // currentTuningType of the rim and stance steps
}  // namespace customization_states

// What the garage writes on screen, and how it writes numbers.
namespace garage_texts {
inline constexpr std::string_view kGarageTitle = "GARAGE";
inline constexpr std::string_view kTuningShopTitle = "TUNING SHOP";
inline constexpr std::string_view kCarShopTitle = "CAR SHOP";
inline constexpr std::string_view kUpgradeTitle = "UPGRADE";
inline constexpr std::string_view kPartsTitle = "PARTS";
inline constexpr std::string_view kCustomizeTitle = "CUSTOMIZE";
inline constexpr std::string_view kCareerCreated =
    "  This is your test car to help you start driving. Complete the available challenges and drive to the Car "
    "Shop to buy your first car. Good luck!";
inline constexpr std::string_view kSaveFailing =
    "Your progress cannot be saved right now. Free some disk space; the game keeps trying.";
inline constexpr std::string_view kExitSaved = "Your garage is saved as you play.";
inline constexpr std::string_view kExitNotSaved = "Progress is not being saved: what changed since then will be lost.";
inline constexpr std::string_view kRecoveredFromBackup =
    "Your saved game was damaged and has been restored from the latest backup.";
inline constexpr std::string_view kStartedFresh = "Your saved game could not be read; a new one has been started.";

// A whole amount with thousands separators: "12,000".
std::string Amount(long long value);
// A distance already in the shown unit: up to two decimals, then the unit ("12.5 KM", "0 MI").
std::string Distance(float value, std::string_view unit);
// A drift or jump best, in metres as the driving scene scores them: "1,250 M".
std::string Metres(float value);
// The car's name as the showroom shows it ("SPORTS CAR") and its level ("LEVEL 4").
std::string CarName(const StockCarProperties& record);
std::string CarLevel(const StockCarProperties& record);

}  // namespace garage_texts

}  // namespace cw::game
