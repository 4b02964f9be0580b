// The showroom: the eight display cars, the car on show and its read-outs.
#include <algorithm>

#include "game/car/body_part_mount.h"
#include "game/car/car_assembly.h"
#include "game/car/car_asset_paths.h"
#include "game/car/car_collision.h"
#include "game/car/car_keeper.h"
#include "game/car/car_material_paths.h"
#include "game/car/front_lens.h"
#include "game/car/lens_flares_array.h"
#include "game/car/part_keeper_simple.h"
#include "game/car/part_properties.h"
#include "game/car/rear_lens_flare.h"
#include "game/car/stock_car_properties.h"
#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/projector.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_tween.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
using M = TheManager;

// Height is left free so the car can settle on its suspension, while it cannot slide sideways or
// forwards off its place.
constexpr int kDisplayConstraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ;
constexpr float kDisplaySteer = -0.5f;   // front wheels turned for the display
constexpr float kLedDrop = 0.1f;         // m below the shadow projector
constexpr float kLedSizeFactor = 1.15f;  // the LED glow reaches past the shadow
// With the LEDs on, the shadow shrinks to 0.7 of the glow's size, so the glow shows around it.
constexpr float kShadowUnderLedFactor = 0.7f;
// In the local space of the parts anchor: 1 up and 4.5 ahead, with the rear pivot the same
// distance behind.
constexpr Vec3 kHeadLensPivot{0, 1, 4.5f};
constexpr Vec3 kRearLensPivot{0, 1, -4.5f};
constexpr int kSettleFrames = 10;

// Odd slots are turned by half a turn about the vertical axis, so one rim or tyre model serves
// both sides of the car.
Quat WheelSlotRotation(size_t slot) { return slot % 2 == 1 ? Quat::Euler(0, 180, 0) : Quat::Identity(); }

// Null when the object is gone or has no projector, so callers test the result before they read a
// size.
Projector* ProjectorOf(const Ref<GameObject>& object) {
  GameObject* o = object.Get();
  return o ? o->GetComponentInChildren<Projector>(true) : nullptr;
}
}  // namespace

// Only a stored 1 counts as owned; a car with no key reads as 0 and is for sale.
bool MainGarageManager::IsOwned(std::string_view carId) const { return Store().GetInt(CarOwnedKey(carId), 0) == 1; }

// Null for a number out of range, a car that no longer exists or one without a record. A result
// that is not null therefore also proves that cars[carNumber] can be used, and several methods
// here rely on that.
StockCarProperties* MainGarageManager::RecordOf(int carNumber) const {
  if (carNumber < 0 || static_cast<size_t>(carNumber) >= cars.size()) return nullptr;
  GameObject* car = cars[static_cast<size_t>(carNumber)].Get();
  return car ? car->GetComponent<StockCarProperties>() : nullptr;
}

// ---- Building the showroom ------------------------------------------------------------------------

void MainGarageManager::InstantiateCars() {
  // Set before the early returns below, so a build that fails is not started again by
  // UpdateShowingCar, which builds the showroom when this is false.
  garageLoaded = true;
  currentCarID = ProfileStore(Store()).Get(keys::CurrentCarID);
  M::currentCarID = currentCarID;
  M::rimMat = engine().resources().LoadAsset<Material>(car_materials::kRim);
  M::menu = true;

  GameObject* anchor = carPosition.Get();
  if (!anchor) {
    LogError("the garage has no car position; the showroom is empty");
    return;
  }
  // A car's place in this list becomes its number. The lock images and list highlights are indexed
  // by the same number, so the order of the models has to match theirs.
  std::vector<GameObject*> models = engine().resources().LoadAll(kCarPrefabsFolder);
  if (models.size() < kShowroomSize) LogWarning("the showroom has {} car models of {}", models.size(), kShowroomSize);
  // Surplus models are ignored and a shortage gives a smaller showroom, so later code goes by
  // cars.size() and not by the full number.
  const size_t count = std::min<size_t>(models.size(), kShowroomSize);
  cars.clear();
  for (size_t i = 0; i < count; ++i) {
    GameObject* car = engine().Instantiate(*models[i], anchor->transform().position(), anchor->transform().rotation(),
                                           &anchor->transform());
    // The car must be in the list before it is prepared, because InstantiateCurrentRims finds it
    // through its number.
    cars.push_back(car);
    PrepareShowroomCar(static_cast<int>(i), *car);
  }
  if (cars.empty()) return;

  // A stored current car that is not in the showroom (an edited or older profile): the car on show
  // stands in for it and is the car the screens price and upgrade. The stored key is left as it is.
  bool currentOnShow = false;
  for (size_t i = 0; i < cars.size(); ++i)
    if (StockCarProperties* record = RecordOf(static_cast<int>(i)); record && record->carID == currentCarID)
      currentOnShow = true;
  // Preparing the owned cars left TheManager holding the values of the last one of them, so they
  // are loaded again before the car on show is chosen.
  M::GetCurrentCarValues(engine(), true);
  if (!currentOnShow) {
    // The list is not empty here, so the range is valid. With eight cars, a number of 9 becomes 7.
    currentCarNumber = std::clamp(currentCarNumber, 0, static_cast<int>(cars.size()) - 1);
    if (StockCarProperties* standIn = RecordOf(currentCarNumber)) {
      LogWarning("current car \"{}\" is not in the showroom; car \"{}\" is shown and used in its place",
                 LogValue(currentCarID), standIn->carID);
      currentCarID = standIn->carID;
      // The id has to be in place before the values are fetched on the next line, the same order
      // that PrepareShowroomCar and UpdateShowingCar follow.
      M::currentCarID = currentCarID;
      M::GetCurrentCarValues(engine(), false);
    }
  }
  scp = RecordOf(currentCarNumber);
  if (!scp) return;
  carSelectToBack = scp->carID;
  currentPrice = scp->price;
  GameObject& shown = *cars[static_cast<size_t>(currentCarNumber)].Get();
  shown.SetActive(true);
  // Needed even though the car is already prepared: each car's preparation moved the shared
  // references to itself, so they now point to the last one built.
  BindCurrentCar(shown);
  M::currentHeadLensFlareStrenght = scp->headLensStrenght;

  RefreshCurrentCar();
  M::carMainMaterial = scp->mat;

  // Locks are only taken off here, never put on. An image with no car at its number is left alone.
  for (size_t j = 0; j < carsLockImage.size(); ++j)
    if (StockCarProperties* record = RecordOf(static_cast<int>(j)); record && IsOwned(record->carID))
      SetShown(carsLockImage[j], false);
  ShowOwnedControls(IsOwned(scp->carID));
}

// Dresses one newly made car for display: suspension, lights, rims, tyres, body parts, LED
// projector and lens pivots. It works through shared fields and TheManager's statics, so it leaves
// them pointing to this car, and its callers run BindCurrentCar afterwards. A car that is not the
// current one ends up inactive.
void MainGarageManager::PrepareShowroomCar(int index, GameObject& car) {
  auto* record = car.GetComponent<StockCarProperties>();
  auto* keeper = car.GetComponent<CarKeeper>();
  auto* parts = car.GetComponent<PartKeeperSimple>();
  auto* controller = car.GetComponent<VehicleController>();
  // This returns before anything shared is changed. Such a car also skips the step that hides cars
  // not on show.
  if (!record || !keeper || !parts) {
    LogError("showroom car {} (\"{}\") lacks its record or keepers; it is left as it is", index, car.name());
    return;
  }
  carKeeper = keeper;
  currentPartsPosition = parts->partsParentPosition;
  // CarAssembly's calls take no car, so these references must name this one before the first of
  // them is made.
  M::vehicleController = controller;
  M::carObject = &car;
  CarAssembly::EnableCarSounds(false);

  // The sideways positions of wheels 1 and 3 are measured before SetSuspension is called. Without
  // a controller or collider the record keeps the number it already has.
  if (controller) {
    if (WheelCollider* fr = controller->wheels[1].collider.Get())
      record->stockFrontPositionX = fr->transform().localPosition().x;
    if (WheelCollider* rr = controller->wheels[3].collider.Get())
      record->stockRearPositionX = rr->transform().localPosition().x;
  }
  M::stockFrontPositionX = record->stockFrontPositionX;
  M::stockRearPositionX = record->stockRearPositionX;

  float camber = record->stockCamber;
  float height = record->stockSuspensionHeight;
  const bool owned = IsOwned(record->carID);
  // An owned car loads the player's saved values, one for sale its stock ones. This has to come
  // before the rims are made, as they are chosen by the rim and tyre ids set here.
  if (owned) {
    M::currentCarID = record->carID;
    M::GetCurrentCarValues(engine(), false);
    ProfileStore profile(Store());
    camber = profile.GetForCar(record->carID, keys::CurrentCamberValue);
    height = profile.GetForCar(record->carID, keys::CurrentSuspensionHeightValue);
  } else {
    // Only the tyre and rim ids are replaced for a car on sale. The spoiler and hood ids may still
    // be those of an earlier owned car, so they are not used for it further down.
    M::currentTireSizeID = record->stockTireSizeID;
    M::currentRimID = record->stockRimID;
  }
  CarAssembly::SetSuspension(camber, height);

  if (auto* body = car.GetComponent<Rigidbody>()) body->constraints = kDisplayConstraints;
  if (controller) controller->steerInput = kDisplaySteer;
  if (auto* collision = car.GetComponent<CarCollision>()) collision->SetEnabled(false);
  // Headlights are the only lights left on at this point. The brake lights come back on below,
  // once their material has been set.
  if (auto* flares = car.GetComponent<LensFlaresArray>()) {
    SetShown(flares->reverselights, false);
    SetShown(flares->backlights, false);
    SetShown(flares->brakelights, false);
    SetShown(flares->indicators, false);
    SetShown(flares->headlights, true);
  }

  InstantiateCurrentRims(index, *record);
  // A car the player owns wears the spoiler and hood he chose; one for sale stands without.
  if (auto* parts = car.GetComponent<PartKeeperSimple>(); parts && parts->partsParentPosition)
    MountBodyParts(engine(), *parts->partsParentPosition.Get(), record->carID, owned ? M::currentSpoilerID : "",
                   owned ? M::currentHoodID : "");

  // The LED glow is a copy of the shadow under the same parent, 0.1 lower and 1.15 times its size:
  // a shadow of size 2 gets a glow of 2.3. All the glows share one material, so painting that
  // material colours them together.
  if (GameObject* shadow = keeper->shadowProjector.Get()) {
    Transform& at = shadow->transform();
    GameObject* led = engine().Instantiate(*shadow, at.position() - Vec3{0, kLedDrop, 0}, at.rotation(), at.parent());
    led->SetName("LedProjector");
    if (auto* projector = led->GetComponentInChildren<Projector>(true)) {
      carLedProjector = projector;
      projector->orthographicSize *= kLedSizeFactor;
      projector->material = M::carLedMat;
    }
    // The copy is kept on the car itself, where UpdateCarLeds finds it whichever car is on show.
    // The field carLedProjector holds just the latest one made.
    keeper->ledProjector = led;
  }

  M::brakeLightMat = engine().resources().LoadAsset<Material>(BrakeLightMaterialPath(currentCarID));
  CarAssembly::SetBrakeMaterial(0.5f);
  if (auto* flares = car.GetComponent<LensFlaresArray>()) SetShown(flares->brakelights, true);

  // Compared with this object's own currentCarID and not with TheManager's, which was overwritten
  // above if this car is owned and would then always match.
  if (record->carID != currentCarID) {
    car.SetActive(false);
  } else {
    currentCarNumber = index;
  }

  // BindCurrentCar hands these pivots to the lens flares, so they must exist before it runs. A car
  // without a parts anchor gets none.
  if (GameObject* anchor = currentPartsPosition.Get()) {
    GameObject* head = anchor->CreateChild("HeadLensPivot");
    head->transform().SetLocalPosition(kHeadLensPivot);
    GameObject* rear = anchor->CreateChild("RearLensPivot");
    rear->transform().SetLocalPosition(kRearLensPivot);
    keeper->headLensPivot = &head->transform();
    keeper->rearLensPivot = &rear->transform();
  }
}

// Mounts the rim named by TheManager's current rim id on the four wheel positions and then the
// tyres. It relies on the caller having set the rim and tyre size ids for this car. What it makes
// is kept in the record's rimsFirst and tiresFirst.
void MainGarageManager::InstantiateCurrentRims(int carNumber, StockCarProperties& record) {
  if (carNumber < 0 || static_cast<size_t>(carNumber) >= cars.size() || !cars[static_cast<size_t>(carNumber)]) return;
  auto* parts = cars[static_cast<size_t>(carNumber)]->GetComponent<PartKeeperSimple>();
  if (!parts) return;

  bool mounted = false;
  for (const Ref<GameObject>& rimRef : record.rims) {
    GameObject* rim = rimRef.Get();
    auto* part = rim ? rim->GetComponent<PartProperties>() : nullptr;
    // Matched by part number and not by position in the list, so the order of the rims in the
    // record does not matter.
    if (!part || part->partNo != M::currentRimID) continue;
    for (size_t k = 0; k < 4; ++k)
      if (GameObject* anchor = parts->wheelPositions[k].Get())
        record.rimsFirst[k] =
            engine().Instantiate(*rim, anchor->transform().position(), WheelSlotRotation(k), &anchor->transform());
    mounted = true;
  }
  // The tyres are still fitted in this case; only the rims are missing.
  if (!mounted)
    LogOnce(LogLevel::Warning, "showroom rim " + record.carID + M::currentRimID,
            "car \"{}\" offers no rim \"{}\"; it stands without rims", record.carID, M::currentRimID);
  const float s = CarAssembly::CurrentRimSize(M::currentTireSizeID);
  for (size_t k = 0; k < 4; ++k)
    if (GameObject* rim = record.rimsFirst[k].Get()) {
      // The X scale stays at 1, so a larger size makes the rim taller but not wider.
      rim->transform().SetLocalScale({1, s, s});
      // Set again relative to the wheel's anchor, so the rim follows the way the anchor is turned.
      rim->transform().SetLocalRotation(WheelSlotRotation(k));
    }

  // The showroom fits the "Standard" tyre whatever the car, and only its size varies. If that size
  // is missing, the rims stay bare.
  GameObject* tire = engine().resources().Load(TirePath("Standard", M::currentTireSizeID));
  if (!tire) {
    LogOnce(LogLevel::Warning, "showroom tyre " + M::currentTireSizeID, "no tyre of size \"{}\"", M::currentTireSizeID);
    return;
  }
  for (size_t k = 0; k < 4; ++k)
    if (GameObject* anchor = parts->wheelPositions[k].Get()) {
      GameObject* t =
          engine().Instantiate(*tire, anchor->transform().position(), WheelSlotRotation(k), &anchor->transform());
      // A tyre keeps its own scale because each size is a separate model, whereas one rim model is
      // scaled to fit.
      t->transform().SetLocalScale({1, 1, 1});
      t->transform().SetLocalRotation(WheelSlotRotation(k));
      record.tiresFirst[k] = t;
    }
}

// Shows the stored current car alone, replacing the whole showroom. Its id is read before the car
// is prepared, because PrepareShowroomCar leaves active only the car whose id matches.
void MainGarageManager::InstantiateCurrentCar() {
  M::GetCurrentCarValues(engine(), true);
  currentCarID = ProfileStore(Store()).Get(keys::CurrentCarID);
  M::rimMat = engine().resources().LoadAsset<Material>(car_materials::kRim);
  GameObject* anchor = carPosition.Get();
  GameObject* model = engine().resources().Load(CarPrefabPath(currentCarID));
  // Checked before the old cars are destroyed, so a failed load leaves the showroom as it was.
  if (!anchor || !model) {
    LogError("no car \"{}\" to show", currentCarID);
    return;
  }
  // One car stands in for the showroom: any cars already on show go.
  for (const Ref<GameObject>& shown : cars)
    if (GameObject* old = shown.Get()) engine().Destroy(old);
  GameObject* car = engine().Instantiate(*model, anchor->transform().position(), anchor->transform().rotation(),
                                         &anchor->transform());
  firstCarObject = car;
  // The list is replaced before the preparation, which looks the car up as number 0.
  cars = {car};
  currentCarNumber = 0;
  PrepareShowroomCar(0, *car);
  M::GetCurrentCarValues(engine(), true);
  scp = RecordOf(0);
  if (!scp) return;
  BindCurrentCar(*car);
  RefreshCurrentCar();
}

// ---- The car on show ------------------------------------------------------------------------------

void MainGarageManager::BindCurrentCar(GameObject& car) {
  // Points every shared reference to one car, so that CarAssembly, the lens flares and the
  // read-outs all work on the same one. Call it after PrepareShowroomCar, which creates the lens
  // pivots, and before RefreshCurrentCar, which reads the record and keeper set here.
  M::vehicleController = car.GetComponent<VehicleController>();
  M::carObject = &car;
  currentPartKeeper = car.GetComponent<PartKeeperSimple>();
  carKeeper = car.GetComponent<CarKeeper>();
  M::carKeeper = carKeeper;
  M::currentPartKeeperSimple = currentPartKeeper;
  // A car without a keeper leaves the flares on the pivots they had.
  if (CarKeeper* keeper = carKeeper.Get()) {
    RearLensFlare::pivot = keeper->rearLensPivot;
    FrontLens::pivot = keeper->headLensPivot;
  }
  if (PartKeeperSimple* parts = currentPartKeeper.Get()) partsPivot = parts->partsParentPosition;
  if (auto* record = car.GetComponent<StockCarProperties>()) {
    scp = record;
    CarAssembly::showroomRecord = record;
  }
}

// The hood, roof, spoiler, calipers, rims and windows share one material each across every car, so
// they are painted for the car on show: its stored paint when it is owned (a colour never stored
// is the stock one), its stock paint otherwise.
void MainGarageManager::PaintSharedParts(const StockCarProperties& record, bool stored) {
  // One row for each shared material. The softness and metallic keys are null for the windows,
  // which have a colour only.
  struct Part {
    Material* material;
    const StoredKey<KeyKind::Color>& color;
    const StoredKey<KeyKind::Float>* softness;
    const StoredKey<KeyKind::Float>* metallic;
    Color stock;
  };
  namespace k = keys;
  // Both window materials use the same colour key and stock colour, so the side and rear glass
  // matches the rest.
  const Part parts[] = {
      {M::hoodMat.get(), k::CurrentHoodColor, &k::CurrentHoodSoftness, &k::CurrentHoodMetallic, record.stockColor},
      {M::roofMat.get(), k::CurrentRoofColor, &k::CurrentRoofSoftness, &k::CurrentRoofMetallic, record.stockColor},
      {M::spoilerMat.get(), k::CurrentSpoilerColor, &k::CurrentSpoilerSoftness, &k::CurrentSpoilerMetallic,
       record.stockColor},
      {M::caliperMat.get(), k::CurrentCaliperColor, &k::CurrentCaliperSoftness, &k::CurrentCaliperMetallic,
       record.stockCaliperColor},
      {M::rimMat.get(), k::CurrentRimColor, &k::CurrentRimSoftness, &k::CurrentRimMetallic, record.stockRimColor},
      {M::windowMat.get(), k::CurrentWindowColor, nullptr, nullptr, record.stockWindowColor},
      {M::sideBackWindowMat.get(), k::CurrentWindowColor, nullptr, nullptr, record.stockWindowColor},
  };
  KeyValueStore& store = Store();
  ProfileStore profile(store);
  const std::string& car = record.carID;
  for (const Part& part : parts) {
    if (!part.material) continue;
    // The key is tested first because the car's own stock colour, not a general default, has to
    // stand in for a colour never stored.
    const bool hasColor = stored && store.HasKey(CarKey(car, part.color.name));
    part.material->SetColor(hasColor ? profile.GetForCar(car, part.color) : part.stock);
    // Windows stop here with their finish unchanged.
    if (!part.softness) continue;
    const bool isRim = part.material == M::rimMat.get();
    // Rims take their stock finish from the record; the other painted parts start at a softness of
    // 0.97 with no metallic.
    float softness = isRim ? record.stockRimSoftness : 0.97f;
    float metallic = isRim ? record.stockRimMetallic : 0.0f;
    // The softness key decides for both values: while it is absent, the metallic value stays at
    // stock too.
    if (stored && store.HasKey(CarKey(car, part.softness->name))) {
      softness = profile.GetForCar(car, *part.softness);
      metallic = profile.GetForCar(car, *part.metallic);
    }
    // Only the main gloss is scaled by the multiplier; the reflection gloss gets the plain
    // softness.
    part.material->SetFloat("_Glossiness", softness * M::softnessMultiplier);
    part.material->SetFloat("_ReflectionGlossiness", softness);
    part.material->SetFloat("_Metallic", metallic);
  }
}

// Brings the price, paint, LEDs and part colours in line with the bound car, then holds it still
// while it settles. UpdateMaterials puts the body back to its stock colour, so it has to run
// before SetPartColors.
void MainGarageManager::RefreshCurrentCar() {
  UpdateCarValues();
  UpdateMaterials();
  if (StockCarProperties* record = scp.Get()) PaintSharedParts(*record, IsOwned(record->carID));
  UpdateCarLeds();
  CarAssembly::SetPartColors(engine());
  KeepCarSamePlace();
}

// Moves the showroom to another car. Here currentDirection is the number of the car to show and
// not a step: 3 means the fourth car. The showroom is built first if that has not happened yet.
void MainGarageManager::UpdateShowingCar() {
  if (!garageLoaded) InstantiateCars();
  // A number out of range leaves the present car on show.
  if (currentDirection < 0 || static_cast<size_t>(currentDirection) >= cars.size()) {
    LogWarning("there is no showroom car {} (there are {})", currentDirection, cars.size());
    return;
  }
  // The old number is tested through RecordOf, since it may not belong to a usable car. Hiding
  // comes before showing, so choosing the same car again ends with it visible.
  if (RecordOf(currentCarNumber)) cars[static_cast<size_t>(currentCarNumber)]->SetActive(false);
  currentCarNumber = currentDirection;
  GameObject& car = *cars[static_cast<size_t>(currentCarNumber)].Get();
  carKeeper = car.GetComponent<CarKeeper>();
  scp = car.GetComponent<StockCarProperties>();
  StockCarProperties* record = scp.Get();
  if (!record) return;
  CarAssembly::showroomRecord = record;
  // Both copies of the id change together: the LED settings are read by this object's copy, while
  // TheManager's must be right before its values are fetched below.
  M::currentCarID = record->carID;
  currentCarID = record->carID;

  // The height is free to move under physics, so the car is put back on its anchor before it
  // appears.
  car.transform().SetLocalPosition({0, 0, 0});
  car.SetActive(true);
  M::vehicleController = car.GetComponent<VehicleController>();
  currentPrice = record->price;
  currentPartKeeper = car.GetComponent<PartKeeperSimple>();
  UpdateCarValues();
  M::currentHeadLensFlareStrenght = record->headLensStrenght;

  if (!IsOwned(record->carID)) {
    GameObject* locked = carLockedParent.Get();
    // The locked panel fades in only when it was hidden, so going from one locked car to another
    // does not restart the fade. This must come before ShowOwnedControls, which would switch the
    // panel on at full strength.
    if (locked && !locked->activeSelf()) {
      SetUiAlpha(*locked, 0);
      M::AlphaTweener(locked);
      locked->SetActive(true);
    }
    ShowOwnedControls(false);
    UpdateMaterials();
    PaintSharedParts(*record, false);
    UpdateCarLeds();
    return;
  }
  // Reached for owned cars only, so looking through locked ones leaves the earlier id in place to
  // go back to.
  carSelectToBack = record->carID;
  M::GetCurrentCarValues(engine(), false);
  ShowOwnedControls(true);
  FillStatisticsLabels();
  M::carMainMaterial = record->mat;
  CarAssembly::SetPartColors(engine());
  PaintSharedParts(*record, true);
  UpdateCarLeds();
}

// Switches the screen between owned and locked. For a locked car it shows the panel without a
// fade, which UpdateShowingCar has already started if one was wanted.
void MainGarageManager::ShowOwnedControls(bool owned) {
  SetShown(customizationButtonsParent, owned);
  SetShown(upgradeButton, owned);
  SetShown(openMapsButton, owned);
  SetShown(carDashboardParent, owned);
  // Selecting is offered for an owned car that is not the current one already.
  SetShown(carOwnedParent, owned && currentCarID != ProfileStore(Store()).Get(keys::CurrentCarID));
  HighlightCarListEntry();
  if (owned)
    SetShown(carLockedParent, false);
  else if (GameObject* locked = carLockedParent.Get(); locked && !locked->activeSelf())
    locked->SetActive(true);
}

void MainGarageManager::DockCarCard(bool right) {
  GameObject* card = carCardParent.Get();
  GameObject* dock = (right ? carCardDockRight : carCardDockLeft).Get();
  // Nothing happens when the card is already in that dock, so repeated calls do not restart its
  // fade.
  if (!card || !dock || card->transform().parent() == &dock->transform()) return;
  card->transform().SetParent(&dock->transform(), false);
  card->transform().SetLocalPosition({0, 0, 0});
  // The fade runs only for a card that already carries an alpha tween.
  if (UiTween::Find(*card, UiTweenKind::Alpha)) M::AlphaTweener(card);
}

void MainGarageManager::HighlightCarListEntry() {
  // Exactly the entry whose index equals the current car's number is lit, and the others are
  // switched off in the same pass.
  for (size_t i = 0; i < carListHighlights.size(); ++i)
    SetShown(carListHighlights[i], static_cast<int>(i) == currentCarNumber);
}

void MainGarageManager::UpdateCarValues() {
  StockCarProperties* record = scp.Get();
  if (!record) return;
  const std::string price = garage_texts::Amount(record->price);
  // The price is in one currency only. The other label keeps its old text, which does not matter
  // because its parent is hidden.
  if (record->diamondPrice) {
    if (Label* l = diamondPriceLabel.Get()) l->text = price;
    SetShown(diamondPriceParent, true);
    SetShown(cashPriceParent, false);
  } else {
    if (Label* l = priceLabel.Get()) l->text = price;
    SetShown(cashPriceParent, true);
    SetShown(diamondPriceParent, false);
  }
  if (Label* l = carNameLabel.Get()) l->text = garage_texts::CarName(*record);
  if (Label* l = carLevelLabel.Get()) l->text = garage_texts::CarLevel(*record);
  UpdatePerformanceBars();
}

void MainGarageManager::UpdatePerformanceBars() {
  // The values are recomputed before the bars read them. Each is limited to the range 0 to 1, so a
  // car at 1.2 simply fills its bar.
  M::GetNormalizedPerformanceValues(engine(), true);
  if (Image* bar = accelerationBar.Get()) bar->SetFillAmount(Clamp01(M::normalizedTorque));
  if (Image* bar = handlingBar.Get()) bar->SetFillAmount(Clamp01(M::normalizedHandling));
  if (Image* bar = offroadBar.Get()) bar->SetFillAmount(Clamp01(M::normalizedOffroad));
}

void MainGarageManager::UpdateMaterials() {
  StockCarProperties* record = scp.Get();
  if (!record) return;
  M::carMainMaterial = record->mat;
  // The stock colour goes onto the car's main material even when the car is owned; the callers
  // apply the player's colours after this.
  if (Material* paint = record->mat.get()) paint->SetColor(record->stockColor);
}

void MainGarageManager::UpdateCarLeds() {
  CarKeeper* keeper = carKeeper.Get();
  if (!keeper) return;
  Projector* led = ProjectorOf(keeper->ledProjector);
  Projector* shadow = ProjectorOf(keeper->shadowProjector);
  ProfileStore profile(Store());
  // The shadow's size is always worked out from the glow's, which is never changed here, so
  // repeated calls do not add up. With a glow of 2.3 the shadow is 1.61 when the LEDs are on and
  // 2.3 / 1.15 = 2, its first size, when they are off.
  if (profile.GetForCar(currentCarID, keys::CarLedEnabled) == 1) {
    SetShown(keeper->ledProjector, true);
    if (led && shadow) shadow->orthographicSize = led->orthographicSize * kShadowUnderLedFactor;
    if (M::carLedMat) M::carLedMat->SetColor(profile.GetForCar(currentCarID, keys::CurrentCarLedColor));
  } else {
    SetShown(keeper->ledProjector, false);
    if (led && shadow) shadow->orthographicSize = led->orthographicSize / kLedSizeFactor;
  }
}

void MainGarageManager::KeepCarSamePlace() { StartRoutine(HoldCarStill(kSettleFrames)); }

// Clears the car's movement once a frame for the given number of frames. The car is looked up each
// time, so if another becomes current meanwhile, the remaining frames act on that one, and a
// destroyed car is skipped.
Routine MainGarageManager::HoldCarStill(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (GameObject* car = M::carObject.Get())
      if (auto* body = car->GetComponent<Rigidbody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
      }
    co_await NextFrame{};
  }
}

// Dealership and purchase operations are bound here along with the showroom's own.
// InstantiateCars, PaintSharedParts and the other helpers are not, so they can be called only from
// code.
void BindShowroomOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("InstantiateCurrentCar", &MainGarageManager::InstantiateCurrentCar);
  b.Add("SelectCar", &MainGarageManager::SelectCar);
  b.Add("UpdateShowingCar", &MainGarageManager::UpdateShowingCar);
  b.Add("LeftRightcar", &MainGarageManager::LeftRightcar);
  b.Add("SelectCarButton", &MainGarageManager::SelectCarButton);
  b.Add("OpenCars", &MainGarageManager::OpenCars);
  b.Add("BuyCar", &MainGarageManager::BuyCar);
  b.Add("CarBuy", &MainGarageManager::CarBuy);
  b.Add("BuyCarYes", &MainGarageManager::BuyCarYes);
  b.Add("BuyNo", &MainGarageManager::BuyNo);
  b.Add("NotEnoughCash", &MainGarageManager::NotEnoughCash);
  b.Add("DailyRewardBtn", &MainGarageManager::DailyRewardBtn);
  b.Add("UpdateCarValues", &MainGarageManager::UpdateCarValues);
  b.Add("UpdatePerformanceBars", &MainGarageManager::UpdatePerformanceBars);
  b.Add("UpdateMaterials", &MainGarageManager::UpdateMaterials);
  b.Add("UpdateCarLeds", &MainGarageManager::UpdateCarLeds);
  b.Add("KeepCarSamePlace", &MainGarageManager::KeepCarSamePlace);
}

}  // namespace cw::game
