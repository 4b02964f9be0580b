#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Puts the shop sign "Misc/" + iconNameToSpawn over a shop entrance, as its child, when the
// entrance is first shown.
class ShopIconSpawner : public Behaviour<ShopIconSpawner> {
 public:
  static constexpr std::string_view kTypeName = "ShopIconSpawner";
  static constexpr std::string_view kIconFolder = "Misc/";

  std::string iconNameToSpawn;
  Ref<GameObject> icon;

  void Start() override;
};

}  // namespace cw::game
