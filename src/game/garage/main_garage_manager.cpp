// The garage's creation steps, its first frame, the music and the operations it offers by name.
#include "game/garage/main_garage_manager.h"

#include <limits>

#include "game/car/car_assembly.h"
#include "game/car/catalogue_record.h"
#include "game/car/stock_car_properties.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/scene_names.h"
#include "game/core/the_manager.h"
#include "game/garage/garage_texts.h"
#include "game/garage/tuning_color_setter.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "platform/render/time_of_day_sky.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/button.h"
#include "platform/ui/format.h"
#include "platform/ui/label.h"

namespace cw::game {

namespace {
using M = TheManager;

constexpr float kNoonHour = 12;
constexpr float kNarrowScreenAspect = 1.5f;  // 3:2 and narrower push the camera back
constexpr float kNarrowScreenPushBack = 0.5f;
constexpr int kRatingPromptOpening = 3;  // the count read on the fourth opening

}  // namespace

KeyValueStore& MainGarageManager::Store() const { return *engine().services().store; }

// Order matters here. First-time setup comes before the stored settings are read, the settings
// before the statistics labels that show them, the blur effect before the rating prompt that uses
// it, and PublishState last.
void MainGarageManager::Awake() {
  AttachMarketPanel();
  UnlockStuntLevels();
  if (!_instance) _instance = this;
  SetSkyHour();

  M::menu = true;
  garageLoaded = false;
  if (GameObject* c = myCamera.Get()) cameraStartZ = c->transform().localPosition().z;
  if (GameObject* rig = cameraCenter.Get()) startedCameraCenterPos = rig->transform().position();
  currentMenu = std::string(garage_states::kGarage);
  // Cleared before the first per-player key is used, so first-time setup writes under the same
  // name that ApplyStoredSettings reads later.
  M::currentPlayerName.clear();
  engine().time().targetFrameRate = 60;
  M::currentScene = std::string(scenes::kGarageLabel);
  CarAssembly::GetMaterials(engine());

  ProfileStore profile(Store());
  const int gameStatus = profile.Get(keys::GameStatus);
  // Garage openings only (a shop is not one), counted up to the int32 top and held there: an edited
  // count must not wrap around.
  openingCount_ = InShop() ? -1 : profile.Get(keys::MainGarageOpenedNew);
  // openingCount_ keeps the count as read while the profile gets one more: the first opening reads
  // 0 and stores 1, the fourth reads 3 and stores 4, which brings up the rating prompt. In a shop
  // it is -1, which never matches.
  if (!InShop() && openingCount_ < std::numeric_limits<int32_t>::max())
    profile.Set(keys::MainGarageOpenedNew, openingCount_ + 1);

  // A 4:3 screen (1.33) falls under the limit and is pushed back; a 16:9 one (1.78) is left alone.
  if (Camera* camera = mainCamera.Get(); camera && camera->aspect() <= kNarrowScreenAspect)
    if (GameObject* pivot = screenRatioPivot.Get()) {
      Transform& t = pivot->transform();
      // The offset is turned by the pivot's own rotation, so the push goes backwards along the
      // pivot's axis and not along its parent's z axis.
      t.SetLocalPosition(t.localPosition() + t.localRotation() * Vec3{0, 0, -kNarrowScreenPushBack});
    }

  if (gameStatus == 0) RunFirstTimeSetup();

  // Read before the increment below, so it is true for the first garage of the run only; that one
  // uses the fadeStart overlay, later ones fadeLoading.
  const bool firstGarageOfRun = M::mainGarageOpenedCount == 0;
  ++M::mainGarageOpenedCount;
  SetShown(fadeStart, firstGarageOfRun);
  SetShown(fadeLoading, !firstGarageOfRun);
  if (GameObject* fader = firstGarageOfRun ? fadeStart.Get() : fadeLoading.Get()) M::AlphaTweener(fader);

  InstantiateCars();
  if (GameObject* rig = cameraCenter.Get()) startCamCenterPosition = rig->transform().position();
  if (GameObject* pivot = cameraAnimPivot.Get()) startCamPivotPosition = pivot->transform().position();

  ApplyStoredSettings();
  UpdateMainLabels();

  // Local this time: startCamPivotPosition above holds the same pivot in world space, so the two
  // cannot be swapped for one another.
  if (GameObject* pivot = cameraAnimPivot.Get()) camAnimStartPosition = pivot->transform().localPosition();
  CarAssembly::SetBrakeMaterial(0.5f);
  if (Light* light = directionalLight.Get()) light->shadows = LightShadows::None;
  if (GameObject* c = myCamera.Get()) blur = c->GetComponent<BlurEffect>();
  if (Camera* photo = cam.Get()) photoFieldOfView_ = photo->fieldOfView;

  if (openingCount_ == kRatingPromptOpening) ShowRatingPrompt();

  if (Label* title = mainTitleLabel.Get()) title->text = HomeTitle();
  if (InShop()) {
    SetShown(backButtonObject, true);  // the way out of the shop
    if (GameObject* drive = openMapsButton.Get()) drive->SetActive(false);
  }
  // A plain pointer into the camera object, which it does not own; it is good only while that
  // object lives.
  if (GameObject* c = myCamera.Get()) M::cameraPosition = &c->transform();

  FillStatisticsLabels();
  SetGraphicsQuality();
  PublishState();
}

void MainGarageManager::UnlockStuntLevels() {
  // Locks every button first, then opens from the start up to and including the stored level: a
  // level of 2 enables buttons 0, 1 and 2.
  for (const Ref<Button>& button : levelsLocksBtn)
    if (Button* b = button.Get()) b->interactable = false;
  const int unlocked = ProfileStore(Store()).Get(keys::Currentlevel);
  // Locks beyond the level buttons are ignored.
  const int count = static_cast<int>(levelsLocksBtn.size());
  for (int i = 0; i <= unlocked && i < count; ++i) {
    if (static_cast<size_t>(i) < levelsLocks.size()) SetShown(levelsLocks[static_cast<size_t>(i)], false);
    if (Button* b = levelsLocksBtn[static_cast<size_t>(i)].Get()) b->interactable = true;
  }
}

// The first call settles on noon and records it in M::theGameHour, even with no sky to set; once
// hourSet is true, the recorded hour is applied instead.
void MainGarageManager::SetSkyHour() {
  TimeOfDaySky* s = sky.Get();
  if (hourSet) {
    if (s) s->SetHour(M::theGameHour);
    return;
  }
  if (s) s->SetHour(kNoonHour);
  M::theGameHour = kNoonHour;
  hourSet = true;
}

// Awake calls this while GameStatus is still 0. The starter car becomes owned and current even if
// its record is missing, but its defaults need the record, since SetCarPrefs reads scp. GameStatus
// is set last, after the other values.
void MainGarageManager::RunFirstTimeSetup() {
  ProfileStore profile(Store());
  profile.Set(keys::CurrentGraphicsLevel, 1);
  profile.SetForPlayer(M::currentPlayerName, keys::DistanceUnit, "KM");
  profile.SetForPlayer(M::currentPlayerName, keys::AudioVolume, 1.0f);
  profile.SetForPlayer(M::currentPlayerName, keys::CarViewDistanceMultiplier, 1.0f);

  StockCarProperties* starter = FindCatalogueRecord(engine().resources(), kStarterCarID);
  if (!starter) LogError("the starter car \"{}\" is missing; its defaults are not written", kStarterCarID);
  profile.Set(keys::CurrentCarID, kStarterCarID);
  Store().SetInt(CarOwnedKey(kStarterCarID), 1);
  currentCarID = std::string(kStarterCarID);
  if (starter) {
    scp = starter;
    SetCarPrefs();
  }
  profile.Set(keys::GameStatus, 1);
}

void MainGarageManager::ApplyStoredSettings() {
  ProfileStore profile(Store());
  // Applied without writing them back: opening the garage stores no setting.
  const std::string unit = profile.GetForPlayer(M::currentPlayerName, keys::DistanceUnit);
  if (unit != "KM" && unit != "Mile") LogWarning("unknown distance unit \"{}\"; showing kilometres", unit);
  // Only "Mile" selects miles; an unknown unit has been logged above and falls to kilometres.
  ApplyUnit(unit == "Mile");
  ApplyControllerType(profile.GetForPlayer(M::currentPlayerName, keys::CurrentControllerType));
  ApplyGraphicsLevel(profile.Get(keys::CurrentGraphicsLevel));
  // A stored volume out of range is limited for playback: 1.4 plays as 1, and the stored value
  // stays as it is.
  if (AudioSource* music = musicAudioSource.Get())
    music->volume = Clamp01(profile.GetForPlayer(M::currentPlayerName, keys::AudioVolume));
}

void MainGarageManager::ShowRatingPrompt() {
  GameObject* parent = askForEnyingParent.Get();
  if (!parent) return;
  SetUiAlpha(*parent, 0);
  M::AlphaTweener(parent);
  parent->SetActive(true);
  if (GameObject* pivot = askForEnyingPivot.Get()) {
    pivot->SetActive(true);
    M::PositionTweener(pivot);
  }
  SetBlur(true);
  if (BlurEffect* b = blur.Get()) b->blurSize = 0;
}

void MainGarageManager::FillStatisticsLabels() {
  ProfileStore profile(Store());
  // The car and unit come from the values shared through TheManager, not from this object's
  // currentCarID. Of the three figures, only the driven distance is scaled by mileMultiplier.
  const std::string& car = M::currentCarID;
  const std::string& unit = M::currentDistanceUnit;
  if (Label* l = totalDriveLabel.Get())
    l->text = garage_texts::Distance(profile.GetForCar(car, keys::TotalDrive) * mileMultiplier, unit);
  // Drift and jump bests are metres from the driving scene, shown as they were scored.
  if (Label* l = bestDriftLabel.Get()) l->text = garage_texts::Metres(profile.GetForCar(car, keys::BestDrift));
  if (Label* l = bestJumpLabel.Get()) l->text = garage_texts::Metres(profile.GetForCar(car, keys::BestJump));
}

void MainGarageManager::Start() {
  HideUnsetLinks();
  GameObject* market = M::marketParent.Get();
  // Noted before the Music routine starts, which closes the market after the intro only if it was
  // already open here.
  marketOpenAtLoad_ = market && market->activeSelf();
  StartRoutine(Music());
  if (InShop()) OpenShopScreens();
  SetShown(renderedTextureObject, false);
}

// Plays the intro once, then leaves the loop clip repeating. With no intro it goes straight to the
// loop after the first short wait.
Routine MainGarageManager::Music() {
  co_await Seconds{0.1f};
  AudioSource* source = backgroundMusicSource.Get();
  if (source && intro) {
    source->clip = intro;
    source->loop = false;
    source->Play();
    // Wakes 0.02 seconds before the intro ends, so the loop takes over without a silent gap: a 10
    // second intro waits 9.98 seconds.
    co_await Seconds{intro->length() - 0.02f};
  }
  // Fetched again because the source may have been destroyed during the wait; the old pointer must
  // not be used past a co_await.
  source = backgroundMusicSource.Get();
  if (source && loop) {
    source->clip = loop;
    source->loop = true;
    source->Play();
  }
  // Only a market that came in open with the scene: one the player opened since stays open.
  if (GameObject* market = M::marketParent.Get(); marketOpenAtLoad_ && market && market->activeSelf()) CloseMarket();
}

// Publishes readers, not copies: the lambdas take the value from the instance they are given when
// called, so later changes show. The strings are the published names.
void MainGarageManager::PublishState() {
  Inspector& inspector = engine().inspector();
  const InstanceFields publish(inspector, "MainGarageManager", _instance);
  publish("currentMenu", [](const MainGarageManager& g) { return g.currentMenu; });
  publish("shopScene", [](const MainGarageManager& g) { return g.shopScene; });
  publish("currentCustomizationMenu", [](const MainGarageManager& g) { return g.currentCustomizationMenu; });
  publish("currentAltMenu", [](const MainGarageManager& g) { return g.currentAltMenu; });
  publish("currentCarNumber", [](const MainGarageManager& g) { return g.currentCarNumber; });
  publish("currentCarID", [](const MainGarageManager& g) { return g.currentCarID; });
  publish("currentPrice", [](const MainGarageManager& g) { return g.currentPrice; });
  publish("currentCustomizationPrice", [](const MainGarageManager& g) { return g.currentCustomizationPrice; });
  publish("garageLoaded", [](const MainGarageManager& g) { return g.garageLoaded; });
  publish("mileMultiplier", [](const MainGarageManager& g) { return g.mileMultiplier; });
  PublishMapState();
  PublishRimsAndStanceState();
  publish("currentCustomizationName", [](const MainGarageManager& g) { return g.currentCustomizationName; });
  publish("currentTuningType", [](const MainGarageManager& g) { return g.currentTuningType; });
  publish("currentMetalPrice", [](const MainGarageManager& g) { return g.currentMetalPrice; });
  publish("currentArrayNumber", [](const MainGarageManager& g) { return g.currentArrayNumber; });
  publish("currentArrayNumberToRemember", [](const MainGarageManager& g) { return g.currentArrayNumberToRemember; });
  // Names are joined by commas, and a null texture adds an empty name: A, null, B gives "A,,B". A
  // null at the front leaves no comma, so null, B gives just "B".
  publish("currentShowingTextures", [](const MainGarageManager& g) {
    std::string names;
    for (const auto& t : g.currentShowingTextures) names += (names.empty() ? "" : ",") + (t ? t->name() : "");
    return names;
  });
  publish("currentTextureSelectingType", [](const MainGarageManager& g) { return g.currentTextureSelectingType; });
  // The colour setter's values, under its own name.
  auto publishSetter = [&inspector](std::string field, auto read) {
    // Looks up the garage and its setter again on each read and keeps no pointer to either; when
    // one of them is not there, the answer is an empty value.
    inspector.Publish("TuningColorSetter." + field, [read] {
      MainGarageManager* garage = _instance.Get();
      TuningColorSetter* setter = garage ? garage->tuningColorSetter.Get() : nullptr;
      return setter ? InspectValue(read(*setter)) : InspectValue{};
    });
  };
  publishSetter("softness", [](const TuningColorSetter& s) { return s.softness; });
  publishSetter("metallic", [](const TuningColorSetter& s) { return s.metallic; });
  publishSetter("paintingType", [](const TuningColorSetter& s) { return s.paintingType; });
  publishSetter("transparency", [](const TuningColorSetter& s) { return s.transparency; });
}

// Gathers the operations of the garage's concerns under one binder; a concern whose call is left
// out here cannot be reached by name.
void MainGarageManager::BindOperations(OperationBinder<MainGarageManager>& b) {
  BindFrameOperations(b);
  BindDialogOperations(b);
  BindMarketOperations(b);
  BindShowroomOperations(b);
  BindMapOperations(b);
  BindShopOperations(b);
  BindUpgradeOperations(b);
  BindSettingsOperations(b);
  BindCustomizationOperations(b);
  BindPaintOperations(b);
  BindVinylOperations(b);
  BindRimsAndStanceOperations(b);
  BindBodyPartOperations(b);
}

}  // namespace cw::game
