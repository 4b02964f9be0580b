#pragma once
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class Button;
class GameObject;
class Label;
class ScrollView;
}  // namespace cw

namespace cw::game {

class MainGarageManager;
class MapKeeper;

// The drive choice and the maps: modes, stunt levels and their locks, the map carousel.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct MapFields {
  Ref<GameObject> mapsMenuParent;
  std::vector<Ref<Label>> mapKMLabels;
  // Stunt levels (the drive choice): buttons and their locks.
  std::vector<Ref<Button>> levelsLocksBtn;
  std::vector<Ref<GameObject>> levelsLocks;
  Ref<ScrollView> levelListScroll;

  // The map screen.
  std::vector<Ref<GameObject>> mapObjects;  // the map assets, in folder order
  std::vector<Ref<GameObject>> mapParents;  // their cards
  std::vector<Ref<MapKeeper>> mapKeepers;
  int currentMapArrayNo = 0;  // the centred card
  int tappedMapNo = -1;       // the card whose purchase the dialog asks about
  Ref<ScrollView> mapScroll;
  Ref<GameObject> mapScrollContent;  // the row the cards hang in
  Ref<Button> leftMapArrow;
  Ref<Button> rightMapArrow;
  Ref<Button> nextMapButton;
  Ref<GameObject> mapMenuPivot;   // there until the cards are built
  Ref<GameObject> mapMenuObject;  // the card template
  Ref<GameObject> mapUnlockedParent;
  Ref<GameObject> mapUnlockedPivot;
  Ref<GameObject> mapUnlockedBackground;
  Ref<GameObject> mapUnlockedVortex;
  // The shared buy dialog's map part: its heading and the map's name.
  Ref<GameObject> buyMapPart;
  Ref<Label> buyMapNameLabel;
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindMapOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
