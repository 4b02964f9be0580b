#pragma once
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class AudioClip;
class GameObject;
class Label;
class Slider;
}  // namespace cw

namespace cw::game {

class MainGarageManager;
class TuningColorSetter;

// Canvas units: where a step's button row waits, slid off the bottom of the screen.
inline constexpr float kStepRowDrop = -200;

// The customisation screen ("Visual") that the paint, vinyl, rim and stance steps share: the step
// on show, its name and price, the apply button and the confirm-and-apply path, the colour panel.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct CustomizationFields {
  std::string currentCustomizationName;  // the step on show: the key of what applying stores
  std::string currentTuningType;         // "Visual" (colour and vinyl steps) or "Parts" (rims, stance)
  Ref<Label> customizationCostLabel;
  Ref<Label> customizationCostLabel1;
  Ref<GameObject> installedSprite;  // "on the car already"
  Ref<GameObject> paintedSprite;    // "this is the part's finish now"
  Ref<GameObject> back;             // backdrop of the whole-car colour steps
  Ref<GameObject> visualButtonsPivot;
  Ref<GameObject> colorSetterParent;
  Ref<GameObject> colorPicker;
  Ref<TuningColorSetter> tuningColorSetter;
  Ref<Slider> softnessSlider;
  Ref<Slider> tintSlider;
  Ref<Label> customizationTitleLabel;       // the step's name over the colour panel
  Ref<GameObject> customizationDialogPart;  // the dialog's heading while a customisation is confirmed
  Ref<Label> customizationDialogLabel;
  std::shared_ptr<AudioClip> visualPaintClip;
  std::shared_ptr<AudioClip> visualSelectorClip;
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindCustomizationOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
