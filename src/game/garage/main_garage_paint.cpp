// The colour steps: the paint and metal overviews, a paint or metal step on each of six areas, the
// LED underglow and the window tint; and what buying each of them stores.
#include "game/garage/main_garage_paint.h"

#include <array>

#include "game/car/car_keeper.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/core/wallet.h"
#include "game/garage/customization_controls.h"
#include "game/garage/garage_camera_presets.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "game/garage/tuning_color_setter.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/render/material.h"
#include "platform/render/projector.h"
#include "platform/tween/tweens.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace cw::game {

namespace {
using M = TheManager;
namespace C = customization_states;
using ColorKey = StoredKey<KeyKind::Color>;
using FloatKey = StoredKey<KeyKind::Float>;

// Lowest softness on the slider's scale. The paint and metal steps place the handle at (softness -
// 0.75) * 4, so a stored 0.75 gives 0, 0.9 gives 0.6 and 1 gives 1. Changing this value means
// changing the factor 4 as well, since 4 is 1 / (1 - 0.75).
constexpr float kMinSoftness = 0.75f;
constexpr float kLedPreviewShadowAlpha = 0.1f;
constexpr float kInstallClipVolume = 0.7f;

// One of the six areas a paint or a metal step colours.
struct Area {
  // These titles are also the purchase key: the step copies one into currentCustomizationName and
  // StorePaintPurchase finds the area by comparing against it. They must stay distinct from each
  // other and from "LEDS" and "WINDOW TINT".
  std::string_view paintName, metalName;
  // Points at the manager's shared pointer instead of holding a copy, so the table, which is built
  // once, follows the slot when another material is put in it.
  std::shared_ptr<Material>* material;  // null: the body (TheManager::carMainMaterial)
  // The keys are held by reference, so they have to outlive the table; do not initialise these
  // from temporaries.
  const ColorKey& color;
  const FloatKey& softness;
  const FloatKey& metallic;
  std::array<float, 5> paintCamera, metalCamera;  // TweenCamera arguments
  int paintPrice;                                 // base, before the car level
  int metalPrice;                                 // currentMetalPrice
  int viewPoint;  // the whole-car steps glide to a view point instead of sliding the row off; -1: none
};

// Positions in the Areas() table. A new area has to be added at the same place in both, because
// the steps index the table with these values and no check ties the two together.
enum AreaIndex { kBody, kRim, kCaliper, kHood, kRoof, kSpoiler };

// Built on the first call and shared afterwards. The steps and StorePaintPurchase hold references
// and pointers into it, which is sound because the array is static and const.
const std::array<Area, 6>& Areas() {
  namespace k = keys;
  static const std::array<Area, 6> areas{{
      {"FULL BODY PAINT",
       "FULL BODY METAL",
       nullptr,
       k::CurrentBodyColor,
       k::CurrentBodySoftness,
       k::CurrentBodyMetallic,
       {-140, -4, 0.2f, 1, 5},
       {-140, -4, 0.2f, 0.7f, 5},
       1000,
       100,
       1},
      {"RIMS PAINT",
       "RIMS METAL",
       &M::rimMat,
       k::CurrentRimColor,
       k::CurrentRimSoftness,
       k::CurrentRimMetallic,
       {-120, -4, 0.2f, 1, 5},
       {-120, -4, 0.2f, 0.6f, 5},
       1000,
       30,
       2},
      {"CALIPER PAINT",
       "CALIPER METAL",
       &M::caliperMat,
       k::CurrentCaliperColor,
       k::CurrentCaliperSoftness,
       k::CurrentCaliperMetallic,
       {-100, -4.5f, 0.2f, 0.8f, 5},
       {-100, -4, 0.2f, 0.7f, 5},
       50,
       5,
       -1},
      {"HOOD PAINT",
       "HOOD METAL",
       &M::hoodMat,
       k::CurrentHoodColor,
       k::CurrentHoodSoftness,
       k::CurrentHoodMetallic,
       {-155, -4, 0.45f, 0.6f, 5},
       {-155, -3.7f, 0.45f, 0.6f, 5},
       100,
       20,
       -1},
      {"ROOF PAINT",
       "ROOF METAL",
       &M::roofMat,
       k::CurrentRoofColor,
       k::CurrentRoofSoftness,
       k::CurrentRoofMetallic,
       {-140, -2.5f, 1, 0, 5},
       {-140, -3, 0.9f, 0, 5},
       100,
       20,
       -1},
      {"SPOILER PAINT",
       "SPOILER METAL",
       &M::spoilerMat,
       k::CurrentSpoilerColor,
       k::CurrentSpoilerSoftness,
       k::CurrentSpoilerMetallic,
       {-20, -4.5f, 0.5f, 0, 5},
       {-20, -4, 0.5f, 0, 5},
       100,
       7,
       -1},
  }};
  return areas;
}

// Gives the material an area shows now, with the body's null slot resolved to carMainMaterial. The
// result can be null when the slot is empty, so callers test it before reading a colour.
Material* MaterialOf(const Area& area) { return area.material ? area.material->get() : M::carMainMaterial.get(); }
}  // namespace

// ---- Overviews --------------------------------------------------------------------------------------

void MainGarageManager::PaintOverviewPreset() {
  RotateRig(startCamerarotation, Axes::All);
  MoveRig(startedCameraCenterPos);
}

void MainGarageManager::BackFromDetailPreset() {
  // The two tweens run side by side with their own durations: the camera returns to its start
  // depth with no sideways or vertical offset from its parent, while the rig tween is limited to
  // Y, so the zeros for x and z are not targets.
  if (GameObject* c = myCamera.Get())
    Tweens::MoveLocal(*c, {0, 0, cameraStartZ}, garage_camera::kBackFromDetailCameraSeconds).SetEase(Ease::OutCubic);
  if (GameObject* rig = cameraCenter.Get())
    Tweens::Move(*rig, {0, garage_camera::kBackFromDetailRigHeight, 0}, garage_camera::kMoveSeconds, Axes::Y)
        .SetEase(Ease::OutCubic);
}

void MainGarageManager::OpenPaint() {
  currentTuningType = std::string(C::kVisualType);
  StepCamera(-140, -4.5f, 0.2f, 0, 5);
  // The area row rises from below the screen into the place of the step row.
  if (GameObject* pivot = paintButtonsPivot.Get()) pivot->transform().SetLocalPosition({0, kStepRowDrop, 0});
  // The slide starts from wherever the pivot stands, so the jump to kStepRowDrop has to come
  // before it.
  SlideLocalY(paintButtonsPivot, 0, 0.6f);
  PaintOverviewPreset();
  SetShownAt(allVisualButtons, 0, false);
  SetShownAt(allVisualButtons, 1, false);  // the area row has its own hint
  // OpenPaintArea hides these buttons when a step opens, so coming back to the overview has to
  // show them again.
  SetAllShown(allPaintButtons, true);
  SetShown(paintButtonsParent, true);
  currentCustomizationMenu = std::string(C::kPaintMain);
}

void MainGarageManager::OpenMetal() {
  // The metal row takes the shared helper, which is handed the buttons, the pivot, the parent and
  // the menu state that OpenPaint sets one by one.
  RaiseOverviewRow(allMetalButtons, metalButtonsPivot, metalButtonsParent, C::kMetalMain);
}

// ---- A paint step -----------------------------------------------------------------------------------

void MainGarageManager::OpenPaintArea(int index) {
  // The index is not range checked; it has to be one of the AreaIndex values, as the wrappers
  // below pass.
  const Area& area = Areas()[static_cast<size_t>(index)];
  // True for the body (view point 1) and the rims (view point 2); the other four areas hold -1.
  // The flag decides the camera glide, the softness slider and when the apply button appears.
  const bool wholeCar = area.viewPoint >= 0;
  TuningColorSetter* setter = tuningColorSetter.Get();
  Material* material = MaterialOf(area);
  ProfileStore profile(Store());
  const float softness = profile.GetForCar(currentCarID, area.softness);

  SetAllShown(allPaintButtons, false);
  const std::array<float, 5>& c = area.paintCamera;
  StepCamera(c[0], c[1], c[2], c[3], c[4]);
  if (setter) {
    setter->paintingType = std::string(index == kBody ? TuningColorSetter::kFullBody : TuningColorSetter::kSinglePart);
    setter->colorToSet = material ? material->color() : Color::White();
    setter->softness = softness;
    // Paint starts with no metallic part. StorePaintPurchase saves the setter's metallic along
    // with the colour, so buying paint with this value unchanged replaces a metal finish stored
    // for the area.
    setter->metallic = 0;
    // The body passes no single material; its paintingType tells the setter that the full body is
    // meant. Other areas hand over their own shared pointer.
    setter->materialToSet = index == kBody ? nullptr : (area.material ? *area.material : nullptr);
  }
  if (Slider* s = softnessSlider.Get()) s->SetValue((softness - kMinSoftness) * 4);
  SetShown(colorSetterParent, true);
  SetShown(colorPicker, true);
  // The picker starts from the part's own colour, so a change of softness alone keeps it.
  if (setter) setter->ShowOnPicker(setter->colorToSet);
  SetShown(paintedSprite, false);
  SetShown(installedSprite, false);
  // Clears what the previous step left behind. It has to run before ShowCost and
  // OfferCustomization, which put the new price and button up.
  HideApplyAndCost();
  if (wholeCar) {
    BackToGarage(area.viewPoint);
    SetShown(back, true);
    ShowSlider(softnessSlider, false);
  } else {
    // A single part moves the button row down out of the way and offers softness, which the
    // whole-car steps keep hidden here.
    SlideLocalY(paintButtonsPivot, kStepRowDrop, 0.5f);
    ShowSlider(softnessSlider, true);
  }
  Write(installTextLabel, "PAINT");
  currentCustomizationMenu = std::string(C::kPaint);
  // The table holds the base, for example 1000 for the body and 50 for the calipers; paintPrice
  // turns it into the price on show.
  ShowCost(M::paintPrice(area.paintPrice));
  SetShown(customizationCostParent, true);
  // A single part offers its apply button at once; the whole car waits for the first touch of a colour.
  if (!wholeCar) OfferCustomization();
  // Besides being the title, this selects the area that StorePaintPurchase writes, so it must
  // match the step that is open.
  currentCustomizationName = std::string(area.paintName);
  Write(customizationTitleLabel, currentCustomizationName);
  SetShown(customizationPanel, true);
}

// One wrapper per area, so that each can be bound by name without an argument and the index stays
// within the table.
void MainGarageManager::OpenFullPaint() { OpenPaintArea(kBody); }
void MainGarageManager::OpenRimPaint() { OpenPaintArea(kRim); }
void MainGarageManager::OpenCaliperPaint() { OpenPaintArea(kCaliper); }
void MainGarageManager::OpenHoodPaint() { OpenPaintArea(kHood); }
void MainGarageManager::OpenRoofPaint() { OpenPaintArea(kRoof); }
void MainGarageManager::OpenSpoilerPaint() { OpenPaintArea(kSpoiler); }

// ---- A metal step -----------------------------------------------------------------------------------

void MainGarageManager::OpenMetalArea(int index) {
  const Area& area = Areas()[static_cast<size_t>(index)];
  TuningColorSetter* setter = tuningColorSetter.Get();
  ProfileStore profile(Store());
  const float softness = profile.GetForCar(currentCarID, area.softness);

  SetAllShown(allMetalButtons, false);
  const std::array<float, 5>& c = area.metalCamera;
  StepCamera(c[0], c[1], c[2], c[3], c[4]);
  // Metal steps slide the row down for all areas, the body and rims included; viewPoint plays no
  // part here.
  SlideLocalY(metalButtonsPivot, kStepRowDrop, 0.5f);
  if (Slider* s = softnessSlider.Get()) s->SetValue((softness - kMinSoftness) * 4);
  if (setter) {
    setter->paintingType =
        std::string(index == kBody ? TuningColorSetter::kMetallicFull : TuningColorSetter::kMetallicSingle);
    setter->softness = softness;
    // Unlike a paint step, this begins with the metallic value stored for the car, so opening the
    // step does not by itself reset the finish.
    setter->metallic = profile.GetForCar(currentCarID, area.metallic);
    setter->materialToSet = index == kBody ? nullptr : (area.material ? *area.material : nullptr);
    // The colour is carried over from the material because no picker is opened here;
    // StorePaintPurchase later saves this colour for a metal name.
    if (Material* m = MaterialOf(area)) setter->colorToSet = m->color();
  }
  SetShown(metalSelectorParent, true);
  // Kept for ChooseMetalFinish, which multiplies it once a finish is picked.
  currentMetalPrice = area.metalPrice;
  // No finish is chosen yet, so there is nothing to pay for.
  currentCustomizationPrice = 0;
  HideApplyAndCost();
  // Softness is offered only after a finish has been chosen; ChooseMetalFinish brings the slider
  // back.
  ShowSlider(softnessSlider, false);
  currentCustomizationMenu = std::string(C::kMetal);
  SetShown(paintedSprite, true);
  SetShown(installedSprite, false);
  Write(installTextLabel, "PLATE");
  currentCustomizationName = std::string(area.metalName);
  Write(customizationTitleLabel, currentCustomizationName);
  SetShown(normalCustomizationParent, true);
  SetShown(customizationPanel, true);
}

// Second half of a metal step: it prices the chosen finish and reveals the slider, cost and
// install button that OpenMetalArea held back.
void MainGarageManager::ChooseMetalFinish(int priceMultiplier) {
  // A finish chosen outside a metal step is ignored, as currentMetalPrice would belong to an area
  // that is no longer on show.
  if (currentCustomizationMenu != C::kMetal) return;
  ShowSlider(softnessSlider, true);
  SetShown(paintedSprite, false);
  // The product is formed in 64 bits and then saturated to int, so a large multiplier cannot
  // overflow. With the calipers' base of 5 and a multiplier of 4, paintPrice receives 20.
  ShowCost(M::paintPrice(Wallet::Saturate(static_cast<int64_t>(currentMetalPrice) * priceMultiplier)));
  SetShown(installButton, true);
  SetShown(customizationCostParent, true);
}

void MainGarageManager::OpenFullMetal() { OpenMetalArea(kBody); }
void MainGarageManager::OpenRimMetal() { OpenMetalArea(kRim); }
void MainGarageManager::OpenHoodMetal() { OpenMetalArea(kHood); }
void MainGarageManager::OpenRoofMetal() { OpenMetalArea(kRoof); }
void MainGarageManager::OpenSpoilerMetal() { OpenMetalArea(kSpoiler); }
void MainGarageManager::OpenCaliperMetal() { OpenMetalArea(kCaliper); }

// ---- LEDs and window tint ---------------------------------------------------------------------------

void MainGarageManager::OpenLeds() {
  currentTuningType = std::string(C::kVisualType);
  SlideLocalY(visualButtonsPivot, kStepRowDrop, 0.4f);
  currentCustomizationMenu = std::string(C::kLeds);
  StepCamera(-130, -4, 0.2f, 1.1f, 5);
  if (TuningColorSetter* setter = tuningColorSetter.Get()) {
    setter->paintingType = std::string(TuningColorSetter::kCarLed);
    setter->materialToSet = M::carLedMat;
    // White stands in when the car has no LED material, so the picker still has a colour to start
    // from.
    setter->colorToSet = M::carLedMat ? M::carLedMat->color() : Color::White();
  }
  SetShown(colorSetterParent, true);
  SetShown(colorPicker, true);
  if (TuningColorSetter* setter = tuningColorSetter.Get()) {
    // A copy: the raised alpha goes to the picker only and leaves the setter's own colour as it
    // was.
    Color start = setter->colorToSet;
    start.a = 1;  // an underglow that was never bought has no colour yet: the picker shows it lit
    setter->ShowOnPicker(start);
  }
  ShowSlider(softnessSlider, false);
  ShowSlider(tintSlider, false);
  HideApplyAndCost();
  SetShown(installedSprite, false);
  SetShown(paintedSprite, false);
  ShowCost(M::paintPrice(500));
  SetShown(customizationCostParent, true);
  if (CarKeeper* keeper = carKeeper.Get()) {
    // The underglow is projected before it is bought, as a preview, and the shadow is set to an
    // alpha of 0.1 so that it does not cover the glow. Nothing here puts the earlier alpha back.
    SetShown(keeper->ledProjector, true);
    if (GameObject* shadow = keeper->shadowProjector.Get())
      if (auto* projector = shadow->GetComponent<Projector>(); projector && projector->material)
        projector->material->SetFloat("_Alpha", kLedPreviewShadowAlpha);
  }
  // StorePaintPurchase compares against this exact text, so the two have to change together.
  currentCustomizationName = "LEDS";
  Write(customizationTitleLabel, currentCustomizationName);
  Write(installTextLabel, "INSTALL");
  SetShownAt(allVisualButtons, 0, false);
  SetShownAt(allVisualButtons, 1, true);
  SetShown(customizationPanel, true);
}

void MainGarageManager::OpenWindowTint() {
  currentTuningType = std::string(C::kVisualType);
  SetAllShown(allVisualButtons, true);
  SlideLocalY(visualButtonsPivot, kStepRowDrop, 0.4f);
  currentCustomizationMenu = std::string(C::kWindowTint);
  StepCamera(-130, -4, 0.5f, 0.6f, 9);
  // Used only when there is no window material to read the colour from.
  const Color stored = ProfileStore(Store()).GetForCar(currentCarID, keys::CurrentWindowColor);
  // A car that never bought a tint wears the window colour it was shown with.
  const Color current = M::windowMat ? M::windowMat->color() : stored;
  if (TuningColorSetter* setter = tuningColorSetter.Get()) {
    setter->paintingType = std::string(TuningColorSetter::kWindows);
    // The setter and the slider get the same scaled alpha, so the handle starts where the glass
    // already is and opening the step causes no jump in tint.
    setter->transparency = current.a * WindowTransparencySetter::kSliderScale;
  }
  if (Slider* s = tintSlider.Get()) s->SetValue(current.a * WindowTransparencySetter::kSliderScale);
  SetShown(colorSetterParent, true);
  SetShown(colorPicker, true);
  if (TuningColorSetter* setter = tuningColorSetter.Get()) setter->ShowOnPicker(current);
  ShowSlider(softnessSlider, false);
  ShowSlider(tintSlider, true);
  HideApplyAndCost();
  SetShown(installedSprite, false);
  SetShown(paintedSprite, false);
  ShowCost(M::paintPrice(200));
  SetShown(customizationCostParent, true);
  // This text, too, is matched literally when the purchase is stored.
  currentCustomizationName = "WINDOW TINT";
  Write(customizationTitleLabel, currentCustomizationName);
  Write(installTextLabel, "APPLY");
  SetShown(customizationPanel, true);
}

// ---- Buying ----------------------------------------------------------------------------------------

bool MainGarageManager::StorePaintPurchase() {
  TuningColorSetter* setter = tuningColorSetter.Get();
  if (!setter) return false;
  ProfileStore profile(Store());
  const std::string& car = currentCarID;
  const std::string& name = currentCustomizationName;
  const Color picked = setter->PickerColor();
  // Saves the three values that make up an area's look together; softness and metallic come from
  // the setter, whichever kind of step was open.
  auto store = [&](const Area& area, Color color) {
    profile.SetForCar(car, area.color, color);
    profile.SetForCar(car, area.softness, setter->softness);
    profile.SetForCar(car, area.metallic, setter->metallic);
  };
  const auto& areas = Areas();
  // Full body covers the body and the three panels painted with it.
  const std::array<const Area*, 4> wholeBody{&areas[kBody], &areas[kHood], &areas[kRoof], &areas[kSpoiler]};
  // Has to come before the loop, which would also match the body's names but store that one area.
  // Here "FULL BODY PAINT" writes three values to each of four areas, twelve in all; rims and
  // calipers keep theirs.
  if (name == areas[kBody].paintName || name == areas[kBody].metalName) {
    // Paint takes the picker's colour. Metal takes the one OpenMetalArea gave the setter, since
    // the picker is not part of that step and may still show an earlier choice.
    const Color color = name == areas[kBody].paintName ? picked : setter->colorToSet;
    for (const Area* area : wholeBody) store(*area, color);
    PlayPaintSound();
    return true;
  }
  for (const Area& area : areas) {
    if (name == area.paintName || name == area.metalName) {
      store(area, name == area.paintName ? picked : setter->colorToSet);
      PlayPaintSound();
      return true;
    }
  }
  if (name == "LEDS") {
    profile.SetForCar(car, keys::CurrentCarLedColor, picked);
    // The colour alone does not record ownership of the lights; this flag is stored with it.
    profile.SetForCar(car, keys::CarLedEnabled, 1);
    AudioSource* source = effectAudioSource.Get();
    // An empty clip list would leave no valid index to draw, so it is ruled out first. Sound is
    // optional: without a source or clip the purchase still counts as stored.
    if (source && !installPartClips.empty()) {
      const int pick = gameObject().scene()->random().Range(0, static_cast<int>(installPartClips.size()));
      if (const auto& clip = installPartClips[static_cast<size_t>(pick)]) source->PlayOneShot(clip, kInstallClipVolume);
    }
    return true;
  }
  if (name == "WINDOW TINT") {
    profile.SetForCar(car, keys::CurrentWindowColor, picked);
    PlayPaintSound();
    return true;
  }
  return false;
}

// The strings are the names the operations are looked up by, so renaming a method must leave its
// string alone unless whatever refers to it changes too.
void BindPaintOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("OpenPaint", &MainGarageManager::OpenPaint);
  b.Add("OpenMetal", &MainGarageManager::OpenMetal);
  b.Add("OpenFullPaint", &MainGarageManager::OpenFullPaint);
  b.Add("OpenRimPaint", &MainGarageManager::OpenRimPaint);
  b.Add("OpenCaliperPaint", &MainGarageManager::OpenCaliperPaint);
  b.Add("OpenHoodPaint", &MainGarageManager::OpenHoodPaint);
  b.Add("OpenRoofPaint", &MainGarageManager::OpenRoofPaint);
  b.Add("OpenSpoilerPaint", &MainGarageManager::OpenSpoilerPaint);
  b.Add("OpenFullMetal", &MainGarageManager::OpenFullMetal);
  b.Add("OpenRimMetal", &MainGarageManager::OpenRimMetal);
  b.Add("OpenHoodMetal", &MainGarageManager::OpenHoodMetal);
  b.Add("OpenRoofMetal", &MainGarageManager::OpenRoofMetal);
  b.Add("OpenSpoilerMetal", &MainGarageManager::OpenSpoilerMetal);
  b.Add("OpenCaliperMetal", &MainGarageManager::OpenCaliperMetal);
  b.Add("OpenLeds", &MainGarageManager::OpenLeds);
  b.Add("OpenWindowTint", &MainGarageManager::OpenWindowTint);
}

}  // namespace cw::game
