// The drive choice and the maps: their operations are bound here (the drive choice's are still
// implemented with the screens, in main_garage_screens.cpp); the maps screen adds its own.
#include "game/garage/main_garage_manager.h"

namespace cw::game {

void BindMapOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("DriveButton", &MainGarageManager::DriveButton);
  b.Add("FreeModeButton", &MainGarageManager::FreeModeButton);
  b.Add("TrafficModeButton", &MainGarageManager::TrafficModeButton);
  b.Add("StuntModeButton", &MainGarageManager::StuntModeButton);
  b.Add("SelectStuntLevels", &MainGarageManager::SelectStuntLevels);
  b.Add("OpenMapsButton", &MainGarageManager::OpenMapsButton);
}

}  // namespace cw::game
