/*
 * Lights a map icon's heat bars up to a level, and its glow at the top one.
 */
#include "game/driving/cursor_properties.h"

namespace cw::game {

void CursorProperties::ShowHeat(int level) {
  for (size_t i = 0; i < heatBars.size(); ++i)
    if (GameObject* bar = heatBars[i].Get()) bar->SetActive(static_cast<int>(i) <= level);
  // With four bars the glow needs level 3; without bars it stays off.
  if (GameObject* glow = fullHeatGlow.Get())
    glow->SetActive(!heatBars.empty() && level >= static_cast<int>(heatBars.size()) - 1);
}

}  // namespace cw::game
