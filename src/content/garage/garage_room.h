#pragma once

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

GarageRoom BuildGarageRoom(Scene& scene);

}  // namespace cw::content
