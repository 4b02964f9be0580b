#pragma once
#include "platform/core/math.h"

namespace cw {
class GameObject;
class Light;
class Scene;
class TimeOfDaySky;
}  // namespace cw

namespace cw::content {

// The garage's 3D room: a polished floor, walls with light strips, a lit display platform, tool
// cabinets and tyre stacks, and the lights. The showroom cars stand at `carPosition`, the centre of
// the platform, facing +z.
struct GarageRoom {
  GameObject* carPosition = nullptr;
  Light* sun = nullptr;  // the skylight's directional light, driven by the sky
  TimeOfDaySky* sky = nullptr;
};

// The colours that tell the rooms apart: the garage's orange and cyan, the shops' own.
struct RoomLook {
  Color accent{1.0f, 0.55f, 0.08f, 1};  // skirting and platform LEDs
  Color glow{0.2f, 0.75f, 1.0f, 1};     // wall chevrons and the platform's inner ring
  Color wall{0.17f, 0.18f, 0.21f, 1};
};

GarageRoom BuildGarageRoom(Scene& scene, const RoomLook& look = {});

}  // namespace cw::content
