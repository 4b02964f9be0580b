/*
 * Turns the object by a fixed angle per physics step and publishes its speed and local angles.
 */
#include "game/props/basic_turner.h"

#include "game/props/prop_state.h"
#include "platform/core/transform.h"

namespace cw::game {

// speed is not scaled by time: 1 degree at 50 steps a second makes 50 degrees a second.
void BasicTurner::FixedUpdate() { transform().Rotate({speed, 0, 0}, false); }

void BasicTurner::Start() {
  PublishPropFields<BasicTurner>(*this, {{"speed", [](const BasicTurner& p) -> InspectValue { return p.speed; }},
                                         {"rotation", [](const BasicTurner& p) -> InspectValue {
                                            return VectorText(p.transform().localEulerAngles());
                                          }}});
}

}  // namespace cw::game
