#pragma once
#include "platform/core/component.h"

namespace cw {

class GameObject;

// Fades, and can lock, a whole panel: every graphic at or below this object is drawn with its
// alpha multiplied by `alpha` (groups above multiply too).
class AlphaGroup final : public Behaviour<AlphaGroup> {
 public:
  static constexpr std::string_view kTypeName = "AlphaGroup";

  float alpha = 1;             // 0..1
  bool interactable = true;    // false: buttons, toggles, sliders below take no input
  bool blocksRaycasts = true;  // false: touches pass through everything below

  // Whether every group at or above `object` lets its widgets take input.
  static bool AllowsInteraction(const GameObject& object);
};

// The alpha of an object as the UI tweens and game code see it: its AlphaGroup's alpha, else the
// alpha of its graphic's colour. Setting it on an object with neither adds an AlphaGroup.
float GetUiAlpha(const GameObject& object);
void SetUiAlpha(GameObject& object, float alpha);

}  // namespace cw
