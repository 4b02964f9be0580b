#pragma once

#include "platform/core/math.h"

namespace cw {
class Scene;
class Transform;
}  // namespace cw

namespace cw::content {

struct WorldPalette;

// The moving and turning props that bring the worlds to life: a windmill with its detail cluster,
// a rotating sign, a scrolling chevron board, a fan and a car-park lift in the open world; moving
// platforms, swinging hammers, a fan, a sign and a chevron board beside each stunt course (never
// over the line the car drives).
void AddFreeroamProps(Scene& scene, const WorldPalette& p);
void AddStuntProps(Scene& scene, Transform* level, float courseX, float deckHeight, float startZ,
                   const WorldPalette& p);

}  // namespace cw::content
