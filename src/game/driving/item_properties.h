#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A collectible item or map; type and id key its taken state.
class ItemProperties : public Behaviour<ItemProperties> {
 public:
  static constexpr std::string_view kTypeName = "ItemProperties";

  std::string itemType;  // "CollectibleMap" for maps
  std::string itemID;

  // A taken item never comes back: it removes itself on its first frame (once its id is set) when its key holds 1.
  void Start() override;
};

}  // namespace cw::game
