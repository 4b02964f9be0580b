// The rims and stance steps of the customisation screen. Rim editing previews every rim of the car
// and every tyre size on the car's wheel anchors, one rim and one size at a time, through the entry
// selector and a rim list; a rim is bought once per rim model (its marker) and put back on for free
// afterwards. Stance editing moves the car's camber and ride height live with two sliders and is
// paid each time. Both are paid through the customisation frame's confirm-and-apply path.
#include <algorithm>
#include <array>

#include "game/car/car_assembly.h"
#include "game/car/car_asset_paths.h"
#include "game/car/part_keeper_simple.h"
#include "game/car/part_properties.h"
#include "game/car/stock_car_properties.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/garage/garage_camera_presets.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "game/garage/tuning_stance_setter.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
using M = TheManager;
namespace C = customization_states;

constexpr std::string_view kRimsName = "RIMS";
constexpr std::string_view kStanceName = "TUNING STANCE";
constexpr std::string_view kBought = "Buy";         // a rim's marker once bought
constexpr std::string_view kTireType = "Standard";  // the only tyre folder
// Tyre size IDs by size level: level 0 is the smallest rim ("070"), 6 the largest ("010").
constexpr std::array<std::string_view, 7> kSizeIDsByLevel = {"070", "060", "050", "040", "030", "020", "010"};
constexpr float kSizeBarStep = 0.166666f;   // bar fill per size level
constexpr float kWheelFieldOfView = 36;     // the photo camera, close on the wheels
constexpr float kRimViewYaw = -130;         // the rig's yaw for the rim step
constexpr float kRimViewAboveWheel = 0.2f;  // m: the rig looks just over the wheel's hub
constexpr float kStanceRigX = -0.56f;
constexpr float kDotSlideSeconds = 0.5f;
constexpr float kSelectorClipVolume = 0.6f;
constexpr float kInstallClipVolume = 0.7f;
constexpr float kDisplaySteer = -0.5f;  // the showroom's turned front wheels
constexpr int kStancePriceBase = 500;

void WriteChild(GameObject& object, std::string_view child, std::string text) {
  if (Transform* t = object.transform().Find(child))
    if (auto* label = t->gameObject().GetComponent<Label>()) label->text = std::move(text);
}
PartProperties* PartOf(const Ref<GameObject>& object) {
  GameObject* o = object.Get();
  return o ? o->GetComponent<PartProperties>() : nullptr;
}
// As the showroom mounts them: the right-hand wheels turned about, so every rim faces out.
Quat WheelSlotRotation(size_t slot) { return slot % 2 == 1 ? Quat::Euler(0, 180, 0) : Quat::Identity(); }

void DestroyAll(Engine& engine, std::vector<Ref<GameObject>>& objects) {
  for (const Ref<GameObject>& o : objects)
    if (GameObject* g = o.Get()) engine.Destroy(g);
  objects.clear();
}
}  // namespace

// ---- Size levels ------------------------------------------------------------------------------------

std::string MainGarageManager::getTireSizeID(int rimSizeLevel) const {
  if (rimSizeLevel < 0 || rimSizeLevel > kLargestRimSizeLevel) return std::string(kSizeIDsByLevel[kStockRimSizeLevel]);
  return std::string(kSizeIDsByLevel[static_cast<size_t>(rimSizeLevel)]);
}

int MainGarageManager::getRimSizeLevel(std::string tireSizeID) const {
  for (size_t level = 0; level < kSizeIDsByLevel.size(); ++level)
    if (kSizeIDsByLevel[level] == tireSizeID) return static_cast<int>(level);
  return kStockRimSizeLevel;
}

// ---- Previews ---------------------------------------------------------------------------------------

std::array<std::vector<Ref<GameObject>>*, 4> MainGarageManager::RimCopies() {
  return {&showingRimsFL, &showingRimsFR, &showingRimsRL, &showingRimsRR};
}
std::array<std::vector<Ref<GameObject>>*, 4> MainGarageManager::TireCopies() {
  return {&tiresFL, &tiresFR, &tiresRL, &tiresRR};
}

GameObject* MainGarageManager::MountOnWheel(GameObject& model, size_t slot) {
  PartKeeperSimple* parts = currentPartKeeper.Get();
  GameObject* anchor = parts ? parts->wheelPositions[slot].Get() : nullptr;
  if (!anchor) return nullptr;
  GameObject* copy = engine().Instantiate(model, &anchor->transform());
  copy->transform().SetLocalPosition({0, 0, 0});
  copy->transform().SetLocalRotation(WheelSlotRotation(slot));
  return copy;
}

void MainGarageManager::InstantiateRims() {
  for (auto* copies : RimCopies()) DestroyAll(engine(), *copies);
  StockCarProperties* record = scp.Get();
  showingRims = record ? record->rims : std::vector<Ref<GameObject>>{};
  for (const Ref<GameObject>& rimRef : showingRims) {
    GameObject* rim = rimRef.Get();
    const PartProperties* part = PartOf(rimRef);
    const bool fitted = part && part->partNo == M::currentRimID;
    for (size_t k = 0; k < 4; ++k) {
      GameObject* copy = rim ? MountOnWheel(*rim, k) : nullptr;
      if (copy) copy->SetActive(fitted);
      RimCopies()[k]->push_back(copy);  // slot i of every list is rim i, missing or not
    }
  }
}

void MainGarageManager::InstantiateTires() {
  for (auto* copies : TireCopies()) DestroyAll(engine(), *copies);
  M::currentTireType = std::string(kTireType);
  tires.clear();
  tireIDs.clear();
  for (GameObject* model : engine().resources().LoadAll(TireFolder(kTireType))) {
    if (!model) continue;
    tires.push_back(model);
    const PartProperties* part = model->GetComponent<PartProperties>();
    tireIDs.push_back(part ? part->partNo : "");
    for (size_t k = 0; k < 4; ++k) {
      GameObject* copy = MountOnWheel(*model, k);
      if (copy) {
        copy->transform().SetLocalScale({1, 1, 1});
        copy->SetActive(false);
      }
      TireCopies()[k]->push_back(copy);
    }
  }
  const StockCarProperties* record = scp.Get();
  const auto stock = std::find(tireIDs.begin(), tireIDs.end(), record ? record->stockTireSizeID : "");
  currentTireSizeArrayNumber = stock == tireIDs.end() ? 0 : static_cast<int>(stock - tireIDs.begin());
}

void MainGarageManager::UpdateShowingRim() {
  for (auto* copies : RimCopies())
    for (size_t i = 0; i < copies->size(); ++i) SetShown((*copies)[i], static_cast<int>(i) == currentArrayNumber);
}

void MainGarageManager::SetRimSize(std::string tireSizeID) {
  const float s = CarAssembly::CurrentRimSize(tireSizeID);
  selectedTireSizeID = tireSizeID;
  Write(rimSizeLabel, "SIZE " + tireSizeID);
  for (auto* copies : TireCopies())
    for (size_t i = 0; i < copies->size() && i < tireIDs.size(); ++i) SetShown((*copies)[i], tireIDs[i] == tireSizeID);
  for (auto* copies : RimCopies())
    for (const Ref<GameObject>& copy : *copies)
      if (GameObject* c = copy.Get()) c->transform().SetLocalScale({1, s, s});
}

void MainGarageManager::ClearRimPreviews() {
  for (auto* copies : RimCopies()) DestroyAll(engine(), *copies);
  for (auto* copies : TireCopies()) DestroyAll(engine(), *copies);
  DestroyAll(engine(), rimEntries);
  showingRims.clear();
  tires.clear();
  tireIDs.clear();
}

// The car's own wheels again, as stored for it: the rim and size it wears now (bought, refitted
// or as they were), never what the editing showed.
void MainGarageManager::RemountCurrentWheels() {
  StockCarProperties* record = scp.Get();
  if (!record) return;
  for (auto* mounted : {&record->rimsFirst, &record->tiresFirst})
    for (Ref<GameObject>& wheel : *mounted) {
      if (GameObject* w = wheel.Get()) engine().Destroy(w);
      wheel = nullptr;
    }
  ProfileStore profile(Store());
  M::currentRimID = profile.GetForCar(currentCarID, keys::CurrentRimID);
  M::currentTireSizeID = profile.GetForCar(currentCarID, keys::CurrentTireSizeID);
  InstantiateCurrentRims(currentCarNumber, *record);
}

// ---- The rim list -----------------------------------------------------------------------------------

void MainGarageManager::InstantiateRimEntries() {
  DestroyAll(engine(), rimEntries);
  GameObject* parent = rimEntriesParent.Get();
  GameObject* entryTemplate = rimEntryTemplate.Get();
  if (!parent || !entryTemplate) return;
  for (size_t i = 0; i < showingRims.size(); ++i) {
    GameObject* entry = engine().Instantiate(*entryTemplate, &parent->transform());
    entry->SetName("RimEntry" + std::to_string(i));
    Vec3 at = entryTemplate->transform().localPosition();
    at.y -= static_cast<float>(i) * rimEntrySpacing;
    entry->transform().SetLocalPosition(at);
    // One button per rim on the list: its pick is always in range.
    if (auto* button = entry->GetComponent<Button>())
      for (UiAction& action : button->onClick.actions) action.argument = static_cast<int>(i);
    entry->SetActive(true);
    rimEntries.push_back(entry);
  }
  RefreshRimEntries();
}

void MainGarageManager::RefreshRimEntries() {
  for (size_t i = 0; i < rimEntries.size() && i < showingRims.size(); ++i) {
    GameObject* entry = rimEntries[i].Get();
    const PartProperties* rim = PartOf(showingRims[i]);
    if (!entry || !rim) continue;
    WriteChild(*entry, "PartNo", rim->partNo);
    const bool fitted = rim->partNo == M::currentRimID;
    WriteChild(*entry, "Price", fitted ? "FITTED" : IsRimBought(*rim) ? "OWNED" : garage_texts::Amount(rim->price));
    if (Transform* lit = entry->transform().Find("OnShow"))
      lit->gameObject().SetActive(static_cast<int>(i) == currentArrayNumber);
  }
}

// The front wheel on the camera's side when the rig turns to `rigYaw`: the rim step looks at it.
const GameObject* MainGarageManager::FrontWheelFacing(float rigYaw) const {
  const PartKeeperSimple* parts = currentPartKeeper.Get();
  if (!parts) return nullptr;
  const Vec3 towardCamera = Quat::Euler(0, rigYaw, 0) * Vec3{0, 0, -1};
  const GameObject* best = nullptr;
  float bestReach = 0;
  for (size_t k = 0; k < 2; ++k)
    if (const GameObject* wheel = parts->wheelPositions[k].Get()) {
      const float reach = Dot(wheel->transform().position(), towardCamera);
      if (!best || reach > bestReach) best = wheel, bestReach = reach;
    }
  return best;
}

// ---- Rim editing ------------------------------------------------------------------------------------

PartProperties* MainGarageManager::RimAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= showingRims.size()) return nullptr;
  return PartOf(showingRims[static_cast<size_t>(index)]);
}

// Bought once per rim model, for every car that offers it. The car's own stock rim and the rim it
// wears are the player's already on this car: putting them back on is free too.
bool MainGarageManager::IsRimBought(const PartProperties& rim) const {
  if (rim.price <= 0 || rim.partNo == M::currentRimID) return true;
  if (const StockCarProperties* record = scp.Get(); record && rim.partNo == record->stockRimID) return true;
  return !rim.name.empty() && Store().GetString(rim.name) == kBought;
}

void MainGarageManager::OpenRims() {
  StockCarProperties* record = scp.Get();
  if (!record) return;
  ProfileStore profile(Store());
  // What the car wears, as stored (a stale value from another car or screen must not be fitted).
  M::currentRimID = profile.GetForCar(currentCarID, keys::CurrentRimID);
  M::currentTireSizeID = profile.GetForCar(currentCarID, keys::CurrentTireSizeID);

  if (Camera* photo = cam.Get()) photo->fieldOfView = kWheelFieldOfView;
  SetShownAt(allPartButtons, 3, true);
  currentTuningType = std::string(C::kPartsType);
  currentCustomizationMenu = std::string(C::kRims);
  SetShown(selectorDotsParent, true);
  SetShown(rimSizeSetterParent, true);
  // A close look at one wheel: its distance is the wheel's, not scaled to the room as the whole-car
  // steps are.
  TweenCamera(kRimViewYaw, -4.5f, 0.2f, 0, 5);
  SetAllShown(allVisualButtons, false);

  InstantiateRims();
  InstantiateTires();
  // Editing starts at the car's stock size, whatever size it wears (a stock size outside the table
  // shows as "040"); the mounted wheels keep theirs until something is applied.
  SetRimSizeLevel(getRimSizeLevel(record->stockTireSizeID), false);

  DestroySelectorDots();
  currentShowingArray = showingRims;
  for (auto* mounted : {&record->tiresFirst, &record->rimsFirst})
    for (const Ref<GameObject>& wheel : *mounted) SetShown(wheel, false);
  CreateSelectorDots(static_cast<int>(showingRims.size()));
  // The fitted rim, or the first when the car wears none of its list (a stale or edited value).
  currentArrayNumber = 0;
  for (size_t i = 0; i < showingRims.size(); ++i)
    if (const PartProperties* rim = PartOf(showingRims[i]); rim && rim->partNo == M::currentRimID)
      currentArrayNumber = static_cast<int>(i);
  UpdateShowingRim();
  if (GameObject* column = partSelectorDots.Get()) {
    Vec3 at = column->transform().localPosition();
    at.y = static_cast<float>(dotDistance * currentArrayNumber);
    column->transform().SetLocalPosition(at);
  }
  HighlightSelectorDot();

  SetShown(customizationPanel, true);
  RotateRig(startCamerarotation, Axes::All);
  if (const GameObject* wheel = FrontWheelFacing(kRimViewYaw))
    MoveRig(wheel->transform().position() + Vec3{0, kRimViewAboveWheel, 0});

  DisableSelectorArrow();
  Write(installTextLabel, "INSTALL");
  currentCustomizationName = std::string(kRimsName);
  Write(customizationTitleLabel, currentCustomizationName);
  SetShown(installedSprite, false);
  InstantiateRimEntries();
  ShowRimOffer();
}

// What the rim on show offers: FITTED when the car wears it at the size on show; EQUIP (free) when
// it is bought; otherwise its price and the apply button. A bought rim is never priced, so the
// confirmation can never charge for it again, whichever way it was reached.
void MainGarageManager::ShowRimOffer() {
  const PartProperties* rim = RimAt(currentArrayNumber);
  SetShown(installedSprite, false);
  if (!rim) {
    currentCustomizationPrice = 0;
    HideApplyAndCost();
    SetShown(equipButton, false);
    SetShown(appliedBtnRim, false);
    return;
  }
  const bool fitted = rim->partNo == M::currentRimID && selectedTireSizeID == M::currentTireSizeID;
  const bool bought = IsRimBought(*rim);
  ShowCost(rim->price);
  if (bought) currentCustomizationPrice = 0;
  SetShown(installButton, !bought);
  SetShown(customizationCostParent, !bought);
  SetShown(equipButton, bought && !fitted);
  SetShown(appliedBtnRim, fitted);
  RefreshRimEntries();
}

// The rim list's step or pick (the "Parts" branch of the entry selector).
void MainGarageManager::ShowRimEntry() {
  if (!InVisualStep(C::kRims)) return;
  if (AudioSource* source = clickAudioSource.Get(); source && bodyPartsSelectorClip)
    source->PlayOneShot(bodyPartsSelectorClip, kSelectorClipVolume);
  if (GameObject* column = partSelectorDots.Get())
    Tweens::MoveLocal(*column, {0, static_cast<float>(currentArrayNumber * dotDistance), 0}, kDotSlideSeconds, Axes::Y)
        .SetEase(Ease::OutCubic);
  UpdateShowingRim();
  ShowRimOffer();
  HighlightSelectorDot();
}

void MainGarageManager::SetRimSizeLevel(int level, bool offer) {
  // Bounded here, not only by the buttons: a second press in a frame or a call stays in the table.
  currentRimSizeLevel = std::clamp(level, 0, kLargestRimSizeLevel);
  SetRimSizeSlider();
  SetRimSize(getTireSizeID(currentRimSizeLevel));
  if (offer) ShowRimOffer();
  SetActiveRimSizeButtons();
}

void MainGarageManager::LargerRimButton() {
  if (InVisualStep(C::kRims)) SetRimSizeLevel(currentRimSizeLevel + 1, true);
}
void MainGarageManager::SmallerRimButton() {
  if (InVisualStep(C::kRims)) SetRimSizeLevel(currentRimSizeLevel - 1, true);
}

void MainGarageManager::SetRimSizeSlider() {
  if (Image* bar = rimSizeBar.Get()) bar->SetFillAmount(static_cast<float>(currentRimSizeLevel) * kSizeBarStep);
}

void MainGarageManager::SetActiveRimSizeButtons() {
  SetInteractable(largerRimButton, currentRimSizeLevel < kLargestRimSizeLevel);
  SetInteractable(smallerRimButton, currentRimSizeLevel > 0);
}

void MainGarageManager::UpdateTireSizeButton() {
  if (const StockCarProperties* record = scp.Get(); record && InVisualStep(C::kRims))
    SetRimSizeLevel(getRimSizeLevel(record->stockTireSizeID), true);
}

void MainGarageManager::PlayInstallSound() {
  AudioSource* source = effectAudioSource.Get();
  // No clips, no sound: a pick from an empty list would be out of range.
  if (!source || installPartClips.empty()) return;
  const int pick = gameObject().scene()->random().Range(0, static_cast<int>(installPartClips.size()));
  if (const auto& clip = installPartClips[static_cast<size_t>(pick)]) source->PlayOneShot(clip, kInstallClipVolume);
}

// The car wears the rim at the size on show from now on.
void MainGarageManager::StoreWornRim(const PartProperties& rim) {
  M::currentRimID = rim.partNo;
  PlayInstallSound();
  ProfileStore profile(Store());
  profile.SetForCar(currentCarID, keys::CurrentRimID, rim.partNo);
  profile.SetForCar(currentCarID, keys::CurrentTireSizeID, selectedTireSizeID);
  M::currentTireSizeID = selectedTireSizeID;
}

void MainGarageManager::RimEquip() {
  if (!InVisualStep(C::kRims)) return;
  const PartProperties* rim = RimAt(currentArrayNumber);
  // Only a rim the player has goes on for free.
  if (!rim || !IsRimBought(*rim)) return;
  StoreWornRim(*rim);
  ShowRimOffer();
}

// The "Rims" row of the back button: the previews go, and the car wears its stored wheels again.
void MainGarageManager::BackFromRims() {
  SetShown(selectorDotsParent, false);
  SetAllShown(allVisualButtons, true);
  SetShown(installButton, false);
  BackToGarage(garage_camera::kMainViewPoint);
  MainViewPreset();
  // The rig went to the wheels: it comes back to the screen's own place.
  PaintOverviewPreset();
  if (Camera* photo = cam.Get()) photo->fieldOfView = photoFieldOfView_;
  SetShown(customizationCostParent, false);
  SetShown(rimSizeSetterParent, false);
  SetShown(equipButton, false);
  SetShown(appliedBtnRim, false);
  ClearRimPreviews();
  currentShowingArray.clear();
  RemountCurrentWheels();
  SetShownAt(allVisualButtons, 0, true);
  SetShown(paintButtonsParent, false);
  SetShownAt(allPartButtons, 3, false);
  currentCustomizationMenu = std::string(garage_states::kMain);
}

// ---- Stance editing ---------------------------------------------------------------------------------

void MainGarageManager::OpenTuningStance() {
  StockCarProperties* record = scp.Get();
  currentTuningType = std::string(C::kPartsType);
  currentCustomizationMenu = std::string(C::kTuningStance);
  StepCamera(-140, -4.5f, 0.2f, 0, 5);
  SetAllShown(allVisualButtons, false);
  if (VehicleController* controller = M::vehicleController.Get()) controller->steerInput = 0;
  if (record) {
    M::stockFrontPositionX = record->stockFrontPositionX;
    M::stockRearPositionX = record->stockRearPositionX;
  }
  if (TuningStanceSetter* setter = tuningStanceSetter.Get()) setter->UpdateSliders();
  SetShown(tuningStanceParent, true);
  RotateRig(startCamerarotation, Axes::All);
  MoveRig({kStanceRigX, startedCameraCenterPos.y, startedCameraCenterPos.z});

  Write(installTextLabel, "INSTALL");
  currentCustomizationName = std::string(kStanceName);
  Write(customizationTitleLabel, currentCustomizationName);
  ShowCost(M::partPrice(kStancePriceBase));
  SetShownAt(allPartButtons, 2, true);
  SetShown(customizationPanel, true);
  SetShown(installedSprite, false);
  SetShown(equipButton, false);
  SetShown(appliedBtnRim, false);
  // Stance is paid each time: the apply button is on offer at once.
  OfferCustomization();
}

void MainGarageManager::ApplyStoredStance() {
  ProfileStore profile(Store());
  CarAssembly::SetSuspension(profile.GetForCar(currentCarID, keys::CurrentCamberValue),
                             profile.GetForCar(currentCarID, keys::CurrentSuspensionHeightValue));
}

// The "TuningStance" row of the back button: the car takes its stored stance back.
void MainGarageManager::BackFromTuningStance() {
  SetShown(tuningStanceParent, false);
  SetAllShown(allVisualButtons, true);
  SetShown(installButton, false);
  BackToGarage(garage_camera::kMainViewPoint);
  ApplyStoredStance();
  MainViewPreset();
  PaintOverviewPreset();
  SetShown(customizationCostParent, false);
  if (VehicleController* controller = M::vehicleController.Get()) controller->steerInput = kDisplaySteer;
  SetShownAt(allPartButtons, 2, false);
  currentCustomizationMenu = std::string(garage_states::kMain);
}

// ---- Applying ---------------------------------------------------------------------------------------

bool MainGarageManager::StoreWheelPurchase() {
  if (currentCustomizationName == kRimsName) {
    if (const PartProperties* rim = RimAt(currentArrayNumber)) {
      if (!rim->name.empty()) Store().SetString(rim->name, kBought);
      StoreWornRim(*rim);
    }
    return true;
  }
  if (currentCustomizationName == kStanceName) {
    if (TuningStanceSetter* setter = tuningStanceSetter.Get()) {
      setter->ReadSliders();
      ProfileStore profile(Store());
      profile.SetForCar(currentCarID, keys::CurrentCamberValue, setter->camberValue);
      profile.SetForCar(currentCarID, keys::CurrentSuspensionHeightValue, setter->heightValue);
    }
    PlayInstallSound();
    return true;
  }
  return false;
}

// ---- Published state --------------------------------------------------------------------------------

void MainGarageManager::PublishRimsAndStanceState() {
  Inspector& inspector = engine().inspector();
  const InstanceFields publish(inspector, "MainGarageManager", _instance);
  publish("currentRimSizeLevel", [](const MainGarageManager& g) { return g.currentRimSizeLevel; });
  publish("selectedTireSizeID", [](const MainGarageManager& g) { return g.selectedTireSizeID; });
  publish("currentTireSizeArrayNumber", [](const MainGarageManager& g) { return g.currentTireSizeArrayNumber; });
  publish("tireIDs", [](const MainGarageManager& g) {
    std::string ids;
    for (const std::string& id : g.tireIDs) ids += (ids.empty() ? "" : ",") + id;
    return ids;
  });
  publish("showingRims", [](const MainGarageManager& g) {
    std::string rims;
    for (const Ref<GameObject>& rim : g.showingRims) {
      const PartProperties* part = PartOf(rim);
      rims += (rims.empty() ? "" : ",") + (part ? part->partNo : std::string());
    }
    return rims;
  });
  auto publishSetter = [&inspector](std::string field, auto read) {
    inspector.Publish("TuningStanceSetter." + field, [read] {
      MainGarageManager* garage = _instance.Get();
      TuningStanceSetter* setter = garage ? garage->tuningStanceSetter.Get() : nullptr;
      return setter ? InspectValue(read(*setter)) : InspectValue{};
    });
  };
  publishSetter("camberValue", [](const TuningStanceSetter& s) { return s.camberValue; });
  publishSetter("heightValue", [](const TuningStanceSetter& s) { return s.heightValue; });
  publishSetter("camberMultiplier", [](const TuningStanceSetter& s) { return s.camberMultiplier; });
}

void BindRimsAndStanceOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("OpenRims", &MainGarageManager::OpenRims);
  b.Add("InstantiateRims", &MainGarageManager::InstantiateRims);
  b.Add("InstantiateTires", &MainGarageManager::InstantiateTires);
  b.Add("UpdateShowingRim", &MainGarageManager::UpdateShowingRim);
  b.Add("SetRimSize", &MainGarageManager::SetRimSize);
  b.Add("LargerRimButton", &MainGarageManager::LargerRimButton);
  b.Add("SmallerRimButton", &MainGarageManager::SmallerRimButton);
  b.Add("SetRimSizeSlider", &MainGarageManager::SetRimSizeSlider);
  b.Add("SetActiveRimSizeButtons", &MainGarageManager::SetActiveRimSizeButtons);
  b.Add("getTireSizeID", &MainGarageManager::getTireSizeID);
  b.Add("getRimSizeLevel", &MainGarageManager::getRimSizeLevel);
  b.Add("UpdateTireSizeButton", &MainGarageManager::UpdateTireSizeButton);
  b.Add("RimEquip", &MainGarageManager::RimEquip);
  b.Add("OpenTuningStance", &MainGarageManager::OpenTuningStance);
}

}  // namespace cw::game
