#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace cw {
class Image;
}

namespace cw::game {

class EventProperties;

// A challenge start's icon on the world map: the start it stands for, the name its pop-up shows
// and the heat bars that show the start's level.
class CursorProperties : public Behaviour<CursorProperties> {
 public:
  static constexpr std::string_view kTypeName = "CursorProperties";

  Ref<EventProperties> eventProperties;
  std::string cursorEventName;
  Ref<Image> cursorIcon;
  std::vector<Ref<GameObject>> heatBars;  // one per level, the lowest first
  Ref<GameObject> fullHeatGlow;           // shown at the highest level

  // Shows bars 0..level (level 0 lights one) and the glow once every bar is lit.
  void ShowHeat(int level);
};

}  // namespace cw::game
