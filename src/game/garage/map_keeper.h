#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/operations.h"

namespace cw {
class Label;
class RawImage;
}  // namespace cw

namespace cw::game {

class MainGarageManager;

// One map: on each map asset ("MapObjects/<id>": title, price, scene) and on each card of the map
// screen, which also holds its widgets.
class MapKeeper : public Behaviour<MapKeeper> {
 public:
  static constexpr std::string_view kTypeName = "MapKeeper";

  std::string mapID;
  std::string mapTitle;
  int mapPrice = 0;  // cash
  std::string mapSceneName;
  Ref<RawImage> mapTexture;
  Ref<GameObject> lockedParent;
  Ref<GameObject> unlockedParent;
  Ref<Label> titleLabel;
  Ref<Label> costLabel;
  Ref<Label> bestScoreLabel;
  Ref<Label> totalDriftLabel;
  Ref<Label> totalDriftKMLabel;
  Ref<Label> carBestLabel;
  bool unlocked = false;
};

// The tap on a card: a buy attempt, when the card is the centred one.
class MapButton : public Behaviour<MapButton> {
 public:
  static constexpr std::string_view kTypeName = "MapButton";

  Ref<MainGarageManager> mgm;
  int index = -1;  // the card's place in the carousel (set when the cards are built)

  void OnClick();
  static void BindOperations(OperationBinder<MapButton>& b) { b.Add("OnClick", &MapButton::OnClick); }
};

// Every frame: the cards shrink with their distance from the centre; the largest is the centred
// card, which the choose button and the arrows follow.
class MapParentSizeSetter : public Behaviour<MapParentSizeSetter> {
 public:
  static constexpr std::string_view kTypeName = "MapParentSizeSetter";

  Ref<MainGarageManager> mgm;

  // Scale of a card `offset` world units from the centre: 1 ÷ ((|offset| + 1) ÷ 1.25), b kept in 1…1.8.
  static float CardScale(float offset);
  void Update() override;
};

}  // namespace cw::game
