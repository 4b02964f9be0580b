#pragma once
#include <memory>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Resources;
}

namespace cw::content::race {

// A race car of a catalogue design in `paint`: a 1,200 kg body on four wheel colliders named FR,
// FL, RR, RL, a CarEngine with its torque curve, brake and reversing lights, tyre smoke, skid
// marks and sound per wheel, and a TrackManager. The player's car (isPlayer) also gets
// CarControl, a cockpit ("InteriorHi", "InteriorLow") and an eye point "Eye"; the others an
// AiControl. The caller connects the circuit and the target.
std::unique_ptr<GameObject> BuildRaceCar(Resources& resources, std::string_view carId, Color paint, bool isPlayer);

}  // namespace cw::content::race
