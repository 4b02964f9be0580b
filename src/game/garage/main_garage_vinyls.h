#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class Button;
class GameObject;
class ScrollView;
class Texture;
}  // namespace cw

namespace cw::game {

class MainGarageManager;

// The vinyl steps and the entry selector (the dots and arrows the rim list shares).
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct VinylFields {
  Ref<ScrollView> textureListScroll;
  std::vector<Ref<GameObject>> allVinylButtons;  // the family buttons
  Ref<GameObject> vinylButtonsParent;
  Ref<GameObject> vinylButtonsPivot;
  // The entry selector.
  int currentArrayNumber = 0;                // the entry on show
  int currentArrayNumberToRemember = -1000;  // the entry the car wears; -1000: none of this list
  std::vector<std::shared_ptr<Texture>> currentShowingTextures;
  std::vector<Ref<GameObject>> currentShowingArray;      // a list of parts (the rim list)
  int dotDistance = 80;                                  // canvas units between dots
  int dotsShownEachSide = 3;                             // dots that fit in the track beside the ring
  Ref<GameObject> partSelectorDots;                      // the dots' column
  Ref<GameObject> selectorDot;                           // the dot template (hidden)
  Ref<Button> selectorUpArrow;                           // steps −1
  Ref<Button> selectorDownArrow;                         // steps +1
  std::vector<std::shared_ptr<Texture>> plainVinyls;     // loaded once per garage
  std::vector<std::shared_ptr<Texture>> colorfulVinyls;  // loaded once per garage
  std::vector<std::shared_ptr<Texture>> camouflageVinyls;
  std::string currentTextureSelectingType;
  Ref<GameObject> equipButtonTexture;              // free re-equip of a bought camouflage
  Ref<GameObject> appliedBtnTexture;               // "equipped"
  std::vector<Ref<GameObject>> vinylEntryButtons;  // direct picks, one per entry slot
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindVinylOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
