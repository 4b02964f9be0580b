#pragma once
#include <string>

#include "platform/core/math.h"

namespace cw {
class Engine;
class GameObject;
}  // namespace cw

namespace cw::content {

// Resources the driving worlds load by path: the "Audios/" clips (synthesised), the "Misc/"
// effects and helpers (debris, speed booster, tnt blast, crash smoke, navigation arrow, gravity
// hum, shop signs), the challenge helpers ("Events/CheckpointCollider", "…Parkour",
// "Events/DriftCheckpoint", "TimerObject", "Events/Icons/<kind>Icon").
void RegisterWorldResources(Engine& engine);

// A coin pickup (tag "cash", a 1.2 m trigger sphere) as a child of `parent`.
GameObject* AddCoin(GameObject* parent, const std::string& name, Vec3 at);

}  // namespace cw::content
