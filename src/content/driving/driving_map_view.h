#pragma once
#include <string>
#include <string_view>

#include "content/driving/driving_rig.h"

namespace cw::content {

// Map pictures of the driving worlds for their map views: "MapViews/<map id>" (a texture) and
// "MapViews/<map id>Frame" (its MapPictureFrame), registered by the map content.
inline constexpr std::string_view kMapViewsFolder = "MapViews/";

// Adds the world map to a driving scene: a "MAP" button on the pause panel opens the picture of
// map `mapID` with an icon per shop ("TuningShop", "CarShop"), per challenge start and per locked
// "PORT"/"COUNTRYSIDE" border found in the world, their info pop-ups and a close button. A world
// without a map picture gets no map (and no button).
void AddDrivingMapView(Scene& scene, const DrivingRig& rig, std::string mapID);

}  // namespace cw::content
