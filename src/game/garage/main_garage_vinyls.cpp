// The vinyl steps: the family overview, a family's list shown on the car entry by entry, buying a
// vinyl and putting a bought camouflage back on; and the entry selector (dots and arrows) that the
// rim list shares.
#include "game/garage/main_garage_vinyls.h"

#include <cstdlib>

#include "game/car/stock_car_properties.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "game/garage/tuning_color_setter.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/resources/resources.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace cw::game {

namespace {
using M = TheManager;
namespace C = customization_states;

constexpr float kDotSlideSeconds = 0.5f;
constexpr float kCamouflageFieldOfView = 36;
constexpr Vec3 kCamouflageRigPosition{0.35f, 1.32f, 1.81f};
constexpr std::string_view kBought = "Buy";  // a camouflage's name key once bought

}  // namespace

// The three families, in the order of their buttons.
struct MainGarageManager::VinylFamily {
  std::string_view type;    // "CurrentVinylType"
  std::string_view name;    // currentCustomizationName
  std::string_view folder;  // empty: the car's own camouflage list
  int priceBase;
  std::vector<std::shared_ptr<Texture>> VinylFields::*list;
};

const MainGarageManager::VinylFamily& MainGarageManager::Family(int index) {
  static const VinylFamily families[] = {
      {"Plain", "PLAIN VINYLS", "Vinyls/Plain/", 2000, &VinylFields::plainVinyls},
      {"Colorful", "COLORFUL VINYLS", "Vinyls/Colorful/", 2500, &VinylFields::colorfulVinyls},
      {"Camouflage", "CAMOUFLAGE VINYLS", "", 2500, &VinylFields::camouflageVinyls},
  };
  return families[index];
}

bool MainGarageManager::IsBought(const Texture& texture) const { return Store().GetString(texture.name()) == kBought; }

// ---- Overview ----------------------------------------------------------------------------------------

void MainGarageManager::OpenVinyls() {
  RaiseOverviewRow(allVinylButtons, vinylButtonsPivot, vinylButtonsParent, C::kVinylsMain);
}

// ---- A family's list ----------------------------------------------------------------------------------

void MainGarageManager::DestroySelectorDots() {
  for (const Ref<GameObject>& dot : selectorDots)
    if (GameObject* d = dot.Get()) engine().Destroy(d);
  selectorDots.clear();
}

// One dot per entry, down the column; a touch on dot i picks entry i.
void MainGarageManager::CreateSelectorDots(int count) {
  GameObject* column = partSelectorDots.Get();
  GameObject* dotTemplate = selectorDot.Get();
  if (!column || !dotTemplate) return;
  for (int i = 0; i < count; ++i) {
    GameObject* dot = engine().Instantiate(*dotTemplate, &column->transform());
    dot->transform().SetLocalPosition({0, -static_cast<float>(i) * static_cast<float>(dotDistance), 0});
    dot->transform().SetLocalScale({1, 1, 1});
    if (auto* button = dot->GetComponent<Button>())
      for (UiAction& action : button->onClick.actions) action.argument = i;
    dot->SetActive(true);
    selectorDots.push_back(dot);
  }
}

void MainGarageManager::OpenVinylList(int familyIndex) {
  const VinylFamily& family = Family(familyIndex);
  const bool camouflage = family.folder.empty();
  StockCarProperties* record = scp.Get();
  TuningColorSetter* setter = tuningColorSetter.Get();

  SetAllShown(allVinylButtons, true);
  currentCustomizationMenu = std::string(C::kVinyls);
  currentTuningType = std::string(C::kVisualType);
  if (camouflage) {
    if (Camera* photo = cam.Get()) photo->fieldOfView = kCamouflageFieldOfView;
    RotateRig(startCamerarotation, Axes::All);
    MoveRig(kCamouflageRigPosition);
  } else {
    SlideLocalY(vinylButtonsPivot, kStepRowDrop, 0.4f);
  }
  StepCamera(-130, -5, 0.2f, 1.1f, 9);

  std::vector<std::shared_ptr<Texture>>& list = this->*family.list;
  if (camouflage)
    list = record ? record->texture : std::vector<std::shared_ptr<Texture>>{};
  else if (list.empty())
    list = engine().resources().LoadAllAssets<Texture>(family.folder);
  currentShowingTextures = list;
  DestroySelectorDots();
  currentTextureSelectingType = "Vinyls";

  // A car wearing this family starts from its own tint; any other starts white.
  const bool wearsFamily = M::currentVinylType == family.type;
  if (setter) {
    setter->transparency = 1;
    setter->paintingType = std::string(TuningColorSetter::kVinyl);
    setter->colorToSet = Color::White();
    Color start = setter->colorToSet;
    if (wearsFamily && !camouflage) start = ProfileStore(Store()).GetForCar(currentCarID, keys::CurrentVinylColor);
    if (start.a <= 0) start = Color::White();
    // Shown while the panel is up, so the markers move too; the panel may then hide again.
    SetShown(colorSetterParent, true);
    SetShown(colorPicker, true);
    setter->ShowOnPicker(start);
  }
  SetShown(colorSetterParent, !camouflage);
  SetShown(colorPicker, !camouflage);
  for (Slider* s : {softnessSlider.Get(), tintSlider.Get()})
    if (s) s->gameObject().SetActive(false);
  SetShown(metalSelectorParent, false);
  ShowCost(M::paintPrice(family.priceBase));
  HideApplyAndCost();
  SetShown(equipButtonTexture, false);
  SetShown(appliedBtnTexture, false);

  currentArrayNumberToRemember = -1000;
  GameObject* column = partSelectorDots.Get();
  CreateSelectorDots(static_cast<int>(currentShowingTextures.size()));
  for (size_t i = 0; i < currentShowingTextures.size(); ++i) {
    const auto& texture = currentShowingTextures[i];
    if (wearsFamily && texture && texture->name() == M::currentVinylID) {
      currentArrayNumber = static_cast<int>(i);
      currentArrayNumberToRemember = static_cast<int>(i);
    }
  }
  // Another family, none, or a name this list does not hold: the list starts at its clear entry.
  if (currentArrayNumberToRemember < 0) {
    currentArrayNumber = 0;
    SetShown(colorSetterParent, false);
    SetShown(colorPicker, false);
    if (!currentShowingTextures.empty()) UpdateShowingTexture();
  }
  SetShown(installedSprite, currentArrayNumberToRemember >= 0);
  SetShown(selectorDotsParent, true);
  if (column) {
    Vec3 at = column->transform().localPosition();
    at.y = static_cast<float>(dotDistance * currentArrayNumber);
    column->transform().SetLocalPosition(at);
  }
  HighlightSelectorDot();

  currentCustomizationName = std::string(family.name);
  Write(customizationTitleLabel, currentCustomizationName);
  SetShown(customizationPanel, true);
  Write(installTextLabel, "PAINT");
  DisableSelectorArrow();
  if (camouflage) {
    if (currentArrayNumber == 0) SetInteractable(selectorUpArrow, false);
    SetShownAt(allVisualButtons, 0, false);
    SetShownAt(allPartButtons, 4, true);
    if (record) M::carMainMaterial = record->mat;
  } else {
    SetShown(normalCustomizationParent, true);
  }
}

void MainGarageManager::OpenPlainVinyls() { OpenVinylList(0); }
void MainGarageManager::OpenColorfulVinyls() { OpenVinylList(1); }
void MainGarageManager::OpenCamouflageVinyls() { OpenVinylList(2); }

void MainGarageManager::LeaveVinylList() {
  // The camouflage view narrows the photo camera; the other screens see with the garage's own.
  if (Camera* photo = cam.Get(); photo && photo->fieldOfView == kCamouflageFieldOfView)
    photo->fieldOfView = photoFieldOfView_;
  SetShown(equipButtonTexture, false);
  SetShown(appliedBtnTexture, false);
  SetShown(installedSprite, false);
}

// ---- Showing an entry ---------------------------------------------------------------------------------

void MainGarageManager::UpdateShowingTexture() {
  if (currentArrayNumber < 0 || static_cast<size_t>(currentArrayNumber) >= currentShowingTextures.size()) return;
  // Entry 0 of a list is clear: it takes no tint.
  if (GameObject* panel = colorSetterParent.Get(); panel && panel->activeSelf() && currentArrayNumber == 0) {
    panel->SetActive(false);
    SetShown(colorPicker, false);
  }
  if (Material* body = M::carMainMaterial.get())
    body->SetMainTexture(currentShowingTextures[static_cast<size_t>(currentArrayNumber)]);
  if (TuningColorSetter* setter = tuningColorSetter.Get()) setter->ApplyColor();
}

// Lights the entry on show; the dots that slide past the track's ends hide, as they would under
// the arrows or beyond them.
void MainGarageManager::HighlightSelectorDot() {
  for (size_t i = 0; i < selectorDots.size(); ++i)
    if (GameObject* dot = selectorDots[i].Get()) {
      dot->SetActive(std::abs(static_cast<int>(i) - currentArrayNumber) <= dotsShownEachSide);
      if (GameObject* lit = dot->transform().Find("OnShow") ? &dot->transform().Find("OnShow")->gameObject() : nullptr)
        lit->SetActive(static_cast<int>(i) == currentArrayNumber);
    }
}

void MainGarageManager::ShowEntryOffer(bool directPick) {
  const auto& texture = currentShowingTextures[static_cast<size_t>(currentArrayNumber)];
  const bool camouflage = currentCustomizationName == Family(2).name;
  const bool worn = !directPick && currentArrayNumber == currentArrayNumberToRemember;
  // A bought camouflage goes back on for free: it is never sold twice.
  const bool bought = camouflage && texture && IsBought(*texture);
  SetShown(appliedBtnTexture, false);
  if (worn) {
    HideApplyAndCost();
    SetShown(equipButtonTexture, false);
    SetShown(installedSprite, true);
  } else if (bought) {
    HideApplyAndCost();
    SetShown(installedSprite, false);
    SetShown(equipButtonTexture, true);
  } else {
    SetShown(installButton, true);
    SetShown(customizationCostParent, true);
    SetShown(installedSprite, false);
    SetShown(equipButtonTexture, false);
  }
  // A tinted entry of a tintable family brings the colour controls back (entry 0 took them away).
  if (!camouflage && currentArrayNumber > 0) {
    SetShown(colorSetterParent, true);
    SetShown(colorPicker, true);
  }
}

void MainGarageManager::ShowSelectorEntry(bool directPick) {
  if (AudioSource* source = clickAudioSource.Get(); source && visualSelectorClip)
    source->PlayOneShot(visualSelectorClip);
  if (GameObject* column = partSelectorDots.Get())
    Tweens::MoveLocal(*column, {0, static_cast<float>(currentArrayNumber * dotDistance), 0}, kDotSlideSeconds, Axes::Y)
        .SetEase(Ease::OutCubic);
  UpdateShowingTexture();
  ShowEntryOffer(directPick);
  HighlightSelectorDot();
}

int MainGarageManager::SelectorLength() const {
  return static_cast<int>(currentTuningType == C::kPartsType ? currentShowingArray.size()
                                                             : currentShowingTextures.size());
}

void MainGarageManager::SelectorArrow() {
  const int next = currentArrayNumber + currentDirection;
  // The arrows' ends are the bound; a step past the list (a script, a stale arrow) does nothing.
  if (next < 0 || next >= SelectorLength()) {
    DisableSelectorArrow();
    return;
  }
  currentArrayNumber = next;
  if (currentTuningType == C::kVisualType)
    ShowSelectorEntry(false);
  else
    ShowRimEntry();
  DisableSelectorArrow();
}

void MainGarageManager::SelectRims(int a) {
  if (a < 0 || a >= SelectorLength()) return;  // an entry button past the list
  currentDirection = a;
  currentArrayNumber = a;
  if (currentTuningType == C::kVisualType)
    ShowSelectorEntry(true);
  else
    ShowRimEntry();
  DisableSelectorArrow();
}

void MainGarageManager::DisableSelectorArrow() {
  SetInteractable(selectorUpArrow, true);
  SetInteractable(selectorDownArrow, true);
  const int last = SelectorLength() - 1;
  // Bounded whether the arrows are shown or not: a step never leaves the list.
  if (currentArrayNumber >= last) SetInteractable(selectorDownArrow, false);
  if (currentArrayNumber <= 0) SetInteractable(selectorUpArrow, false);
}

// ---- Buying and putting back on -------------------------------------------------------------------

void MainGarageManager::StoreWornVinyl(std::string_view type, const Texture& texture) {
  ProfileStore profile(Store());
  profile.SetForCar(currentCarID, keys::CurrentVinylType, std::string(type));
  if (type == Family(2).type) Store().SetString(texture.name(), kBought);
  profile.SetForCar(currentCarID, keys::CurrentVinylName, texture.name());
  const Color tint = tuningColorSetter ? tuningColorSetter->PickerColor() : Color::White();
  profile.SetForCar(currentCarID, keys::CurrentVinylColor, tint);
  M::GetCurrentCarValues(engine(), true);
  PlayPaintSound();
}

bool MainGarageManager::StoreVinylPurchase() {
  for (int i = 0; i < 3; ++i) {
    const VinylFamily& family = Family(i);
    if (currentCustomizationName != family.name) continue;
    if (currentArrayNumber < 0 || static_cast<size_t>(currentArrayNumber) >= currentShowingTextures.size()) return true;
    if (const auto& texture = currentShowingTextures[static_cast<size_t>(currentArrayNumber)])
      StoreWornVinyl(family.type, *texture);
    return true;
  }
  return false;
}

void MainGarageManager::Textureeqip() {
  if (currentCustomizationName != Family(2).name) return;
  if (currentArrayNumber < 0 || static_cast<size_t>(currentArrayNumber) >= currentShowingTextures.size()) return;
  const auto& texture = currentShowingTextures[static_cast<size_t>(currentArrayNumber)];
  // Only a bought camouflage goes on for free.
  if (!texture || !IsBought(*texture)) return;
  StoreWornVinyl(Family(2).type, *texture);
  currentArrayNumberToRemember = currentArrayNumber;
  SetShown(appliedBtnTexture, true);
  SetShown(equipButtonTexture, false);
}

void BindVinylOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("OpenVinyls", &MainGarageManager::OpenVinyls);
  b.Add("OpenPlainVinyls", &MainGarageManager::OpenPlainVinyls);
  b.Add("OpenColorfulVinyls", &MainGarageManager::OpenColorfulVinyls);
  b.Add("OpenCamouflageVinyls", &MainGarageManager::OpenCamouflageVinyls);
  b.Add("SelectorArrow", &MainGarageManager::SelectorArrow);
  b.Add("SelectRims", &MainGarageManager::SelectRims);
  b.Add("DisableSelectorArrow", &MainGarageManager::DisableSelectorArrow);
  b.Add("UpdateShowingTexture", &MainGarageManager::UpdateShowingTexture);
  b.Add("Textureeqip", &MainGarageManager::Textureeqip);
}

}  // namespace cw::game
