#pragma once

namespace cw {
class Resources;
}

namespace cw::content {

// The shared effects built with a drivable car: "Misc/NosLightEffect" (a nitro flame, shooting
// back), "Misc/HeadLight" (the headlamp's spot light), "Misc/CinematicCameraPositions" (shot
// positions round the car, each with a slow dolly), "Misc/OffroadSound", the chase-camera rig
// ("Cameras/ChaseCamera"), the door's animation and the engine, tyre and gravel sounds.
void RegisterCarEffects(Resources& resources);

}  // namespace cw::content
