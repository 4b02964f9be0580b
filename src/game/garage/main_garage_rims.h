#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class AudioClip;
class Button;
class GameObject;
class Image;
class Label;
}  // namespace cw

namespace cw::game {

class MainGarageManager;
class TuningStanceSetter;

// The rims and stance screen: rims, tyres, ride height and wheel placement.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct RimsAndStanceFields {
  static constexpr int kLargestRimSizeLevel = 6;  // size levels run 0 ("070") to 6 ("010")
  static constexpr int kStockRimSizeLevel = 3;    // "040", scale 1

  // Rim editing: the car's rim models and one preview copy of each per wheel (front left, front
  // right, rear left, rear right), shown one rim at a time.
  std::vector<Ref<GameObject>> showingRims;
  std::vector<Ref<GameObject>> showingRimsFL, showingRimsFR, showingRimsRL, showingRimsRR;
  // Every tyre size's model and its preview copies, shown one size at a time.
  std::vector<Ref<GameObject>> tires;
  std::vector<Ref<GameObject>> tiresFL, tiresFR, tiresRL, tiresRR;
  std::vector<std::string> tireIDs;    // each tyre model's size ID
  int currentTireSizeArrayNumber = 0;  // index of the car's stock size in `tires`
  std::string selectedTireSizeID;      // the size on show
  int currentRimSizeLevel = kStockRimSizeLevel;
  // The size bar and its buttons.
  Ref<Image> rimSizeBar;  // filled horizontally: level / 6
  Ref<Button> largerRimButton;
  Ref<Button> smallerRimButton;
  Ref<GameObject> rimSizeSetterParent;
  Ref<Label> rimSizeLabel;  // the size on show ("SIZE 040")
  // Putting a bought rim back on for free, and the badge once it is on.
  Ref<GameObject> equipButton;
  Ref<GameObject> appliedBtnRim;
  // The rim list for direct picks: one entry per rim, made from the template when editing opens.
  Ref<GameObject> rimEntriesParent;
  Ref<GameObject> rimEntryTemplate;  // hidden; a button with "PartNo", "Price" and "OnShow" children
  float rimEntrySpacing = 76;        // canvas units between entries
  std::vector<Ref<GameObject>> rimEntries;
  // Stance editing.
  Ref<GameObject> tuningStanceParent;
  Ref<TuningStanceSetter> tuningStanceSetter;
  std::shared_ptr<AudioClip> bodyPartsSelectorClip;  // a step through the rim list
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindRimsAndStanceOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
