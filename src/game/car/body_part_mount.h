#pragma once
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace cw {
class Engine;
class GameObject;
}  // namespace cw

namespace cw::game {

// The car's add-on part of the given part number from one of its part folders
// ("CarParts/<id>/Spoilers/"), or null when the folder offers none (an empty number means none).
GameObject* FindBodyPartModel(Engine& engine, std::string_view folder, std::string_view partNo);

// Mounts the chosen spoiler and hood of car `carId` on its parts anchor: each a copy at the
// anchor's origin in the anchor's own axes (the models are authored in car space). A number the
// car does not offer mounts nothing. Returns the copies (spoiler first when there is one).
std::vector<Ref<GameObject>> MountBodyParts(Engine& engine, GameObject& anchor, std::string_view carId,
                                            std::string_view spoilerId, std::string_view hoodId);

}  // namespace cw::game
