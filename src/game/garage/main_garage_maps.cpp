// The drive choice and the map screen. The drive choice's operations are implemented with the
// screens (main_garage_screens.cpp); the map carousel, its purchases and the way into a map are here.
#include <algorithm>
#include <cmath>

#include "game/car/stock_car_properties.h"
#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/core/wallet.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "game/garage/map_keeper.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"

namespace cw::game {

namespace {
using M = TheManager;
namespace S = garage_states;

// An asset's name in this folder becomes the card's mapID, which picks the picture in MapTextures
// and builds the store keys for unlocking and scores. Renaming a map asset therefore cuts it off
// from its picture and from the player's saved progress.
constexpr std::string_view kMapObjectsFolder = "MapObjects/";
constexpr std::string_view kMapTexturesFolder = "MapTextures/";
constexpr std::string_view kFreeMapID = "010";  // never sold
constexpr float kCardSpacingCanvas = 729;       // canvas units between cards: 1.35 world units
constexpr float kOpenFadeSeconds = 0.25f;
constexpr float kBackFadeSeconds = 0.35f;
constexpr float kCentringMomentum = 6;

// A flash of the fader: in and out again, then hidden (the fader's own tween only fades in).
Routine FlashFade(Engine& engine, Ref<GameObject> fader, float seconds) {
  // The fader is fetched again after each wait because it may be destroyed between frames.
  // Unscaled time keeps the flash running when game time is slowed or stopped.
  if (!fader.Get()) co_return;
  fader.Get()->SetActive(true);
  for (float t = 0; t < 2 * seconds; t += engine.time().unscaledDeltaTime) {
    GameObject* f = fader.Get();
    if (!f) co_return;
    // A triangle that peaks at t = seconds. With 0.25 the alpha is 0 at the start, 1 at 0.25 s and
    // 0 again at 0.5 s, so callers wait exactly `seconds` and swap screens while the fader is
    // opaque.
    SetUiAlpha(*f, 1 - std::abs(t - seconds) / seconds);
    co_await NextFrame{};
  }
  if (GameObject* f = fader.Get()) f->SetActive(false);
}
}  // namespace

// ---- Cards ----------------------------------------------------------------------------------------

float MapParentSizeSetter::CardScale(float offset) {
  // Offsets are in world units. Up to 0.25 the clamp gives 1 and the card keeps full size; at 1.0
  // it gives 1.6, a scale of 0.625; from 1.25 on it stays at 1.8, about 0.56, so a neighbour 1.35
  // away is at the minimum.
  const float b = std::clamp((std::abs(offset) + 1) / 1.25f, 1.0f, 1.8f);
  return 1 / b;
}

// Scales the cards by their distance from the scroll view's centre and makes the largest one the
// current map. As this overwrites currentMapArrayNo on every update, a value set elsewhere lasts
// only until the next one, unless the row really stands there.
void MapParentSizeSetter::Update() {
  MainGarageManager* g = mgm.Get();
  if (!g || g->mapParents.empty()) return;
  const ScrollView* scroll = g->mapScroll.Get();
  const float centre = scroll ? scroll->transform().position().x : 0;
  float best = -1;
  int bestIndex = 0;
  for (size_t i = 0; i < g->mapParents.size(); ++i) {
    GameObject* card = g->mapParents[i].Get();
    if (!card) continue;
    const float s = CardScale(card->transform().position().x - centre);
    card->transform().SetLocalScale({s, s, s});
    // The comparison is strict, so among cards of equal scale the lowest index wins. Starting from
    // -1 lets the first existing card win, since no scale is below zero.
    if (s > best) {
      best = s;
      bestIndex = static_cast<int>(i);
    }
  }
  g->currentMapArrayNo = bestIndex;
  // The same index is valid here because BuildMapCards pushes to mapParents and mapKeepers
  // together; keep the two the same length.
  const MapKeeper* keeper = g->mapKeepers[static_cast<size_t>(bestIndex)].Get();
  SetInteractable(g->nextMapButton, keeper && keeper->unlocked);
  g->SetActiveMapArrows();
}

void MapButton::OnClick() {
  MainGarageManager* g = mgm.Get();
  if (!g || index != g->currentMapArrayNo) return;  // only the centred card sells
  // This changes currentPrice even if UnlockMap then declines, as it does for card 0. BackCars
  // puts the price of the car on show back.
  if (const MapKeeper* keeper = g->mapKeepers[static_cast<size_t>(index)].Get()) g->currentPrice = keeper->mapPrice;
  g->UnlockMap();
}

MapKeeper* MainGarageManager::MapAt(int index) const {
  // The negative test comes before the cast, which would turn -1 into a huge index. UnlockMapYes
  // relies on this: its cleared tappedMapNo of -1 yields null here.
  if (index < 0 || static_cast<size_t>(index) >= mapKeepers.size()) return nullptr;
  return mapKeepers[static_cast<size_t>(index)].Get();
}

bool MainGarageManager::IsMapUnlocked(const MapKeeper& map) const {
  // The free map needs no store entry. For the others a missing key reads as 0, which means
  // locked, and only the exact value 1 unlocks.
  return map.mapID == kFreeMapID || Store().GetInt(MapUnlockedKey(map.mapID), 0) == 1;
}

void MainGarageManager::ShowMapUnlocked(MapKeeper& map) {
  // Changes only the card's flag and widgets; recording the purchase in the store is left to
  // UnlockMapYes. MapParentSizeSetter reads this flag, not the store, to enable the next button.
  map.unlocked = true;
  SetShown(map.unlockedParent, true);
  SetShown(map.lockedParent, false);
  Write(map.bestScoreLabel, garage_texts::Amount(Store().GetInt(MapBestScoreKey(map.mapID), 0)));
  // The drift total is converted first and rounded down afterwards, so a converted 7.9 shows as 7.
  Write(map.totalDriftLabel, garage_texts::Amount(static_cast<long long>(
                                 std::floor(Store().GetFloat(MapTotalDriftKey(map.mapID), 0) * mileMultiplier))));
}

// Copies the template card once for each map asset, fills it in and sets its locked or unlocked
// look from the store. If the pivot, the row or the template is gone it returns before touching
// the lists.
void MainGarageManager::BuildMapCards() {
  GameObject* pivot = mapMenuPivot.Get();
  GameObject* row = mapScrollContent.Get();
  GameObject* card = mapMenuObject.Get();
  if (!pivot || !row || !card) return;
  Resources& resources = engine().resources();
  std::vector<GameObject*> maps = resources.LoadAll(kMapObjectsFolder);
  // Dropping null entries and assets without a MapKeeper here is what allows the unchecked
  // dereference at the top of the loop.
  std::erase_if(maps, [](GameObject* m) { return !m || !m->GetComponent<MapKeeper>(); });
  mapObjects.assign(maps.begin(), maps.end());
  mapParents.clear();
  mapKeepers.clear();
  mapKMLabels.clear();
  const std::string lastMap = ProfileStore(Store()).Get(keys::LastMap);
  for (size_t i = 0; i < maps.size(); ++i) {
    const MapKeeper& asset = *maps[i]->GetComponent<MapKeeper>();
    GameObject* copy = engine().Instantiate(*card, &row->transform());
    // Cards stand in asset order from the row's origin: the third, i = 2, is placed at x = 1458.
    copy->transform().SetLocalPosition({static_cast<float>(i) * kCardSpacingCanvas, 0, 0});
    copy->SetName("MapCard" + maps[i]->name());
    copy->SetActive(true);
    auto* keeper = copy->GetComponent<MapKeeper>();
    // The copies share one template, so either all of them have a MapKeeper or none has. That
    // keeps i equal to the card's position in the lists, which the button index and
    // currentMapArrayNo depend on.
    if (!keeper) continue;
    keeper->mapID = maps[i]->name();
    keeper->mapTitle = asset.mapTitle;
    keeper->mapPrice = asset.mapPrice;
    keeper->mapSceneName = asset.mapSceneName;
    Write(keeper->titleLabel, keeper->mapTitle);
    Write(keeper->costLabel, garage_texts::Amount(keeper->mapPrice));
    if (RawImage* picture = keeper->mapTexture.Get())
      picture->texture = resources.LoadAsset<Texture>(std::string(kMapTexturesFolder) + keeper->mapID);
    if (auto* button = copy->GetComponentInChildren<MapButton>(true)) {
      button->mgm = this;
      button->index = static_cast<int>(i);
    }
    mapParents.push_back(copy);
    mapKeepers.push_back(keeper);
    mapKMLabels.push_back(keeper->totalDriftKMLabel);
    if (IsMapUnlocked(*keeper)) {
      ShowMapUnlocked(*keeper);
    } else {
      keeper->unlocked = false;
      SetShown(keeper->lockedParent, true);
      SetShown(keeper->unlockedParent, false);
    }
    // With no match, for instance before a map was ever chosen, the 0 set by OpenMaps stands and
    // the first card is opened.
    if (keeper->mapID == lastMap) currentMapArrayNo = static_cast<int>(i);
  }
  // Destroying the pivot also marks the cards as built: OpenMaps builds only while mapMenuPivot
  // still refers to an object.
  engine().Destroy(pivot);
  UpdateKMLabels();
  if (mapParents.empty()) LogWarning("no maps under \"{}\": the map screen has nothing to choose", kMapObjectsFolder);
}

// ---- Opening and leaving --------------------------------------------------------------------------

void MainGarageManager::OpenMapsScreen() {
  // OpenMaps sets currentMenu before its first wait, so a second press during the fade is ignored.
  if (currentMenu == S::kMaps) return;
  StartRoutine(OpenMaps());
}

Routine MainGarageManager::OpenMaps() {
  currentMenu = std::string(S::kMaps);
  StartRoutine(FlashFade(engine(), nextFade, kOpenFadeSeconds));
  // Waits for half of the flash, so the menus and the camera below are switched behind the opaque
  // fader.
  co_await RealSeconds{kOpenFadeSeconds};
  // Stays -1 on later openings, which leaves the row where the player last scrolled it.
  int centre = -1;
  if (mapMenuPivot.Get()) {
    // The cards are built once per garage visit and opened on the map chosen last.
    currentMapArrayNo = 0;
    BuildMapCards();
    centre = currentMapArrayNo;
    if (ScrollView* scroll = mapScroll.Get()) {
      // Momentum is taken away while the new row is positioned; UiCenterMap restores it once the
      // card is centred.
      scroll->momentumAmount = 0;
      scroll->currentMomentum = {};
    }
  }
  SetShown(carsMenuParent, false);
  SetShown(mainMenuParent, false);
  SetShown(mapsMenuParent, true);
  SetShown(carPosition, false);
  if (Camera* camera = mainCamera.Get()) camera->SetEnabled(false);
  // MapParentSizeSetter returns early when there are no cards, so the next button and the arrows
  // have to be switched off here.
  if (mapParents.empty()) {
    SetInteractable(nextMapButton, false);
    for (const Ref<Button>& arrow : {leftMapArrow, rightMapArrow})
      if (Button* b = arrow.Get()) b->gameObject().SetActive(false);
  }
  if (centre >= 0 && !mapParents.empty()) StartRoutine(UiCenterMap(centre));
}

// Centres the card captured when the screen opened: by the next frame the size setter has
// already re-picked the centred card from where the row stands.
Routine MainGarageManager::UiCenterMap(int index) {
  co_await NextFrame{};
  ScrollView* scroll = mapScroll.Get();
  if (index >= 0 && static_cast<size_t>(index) < mapParents.size() && scroll)
    if (GameObject* card = mapParents[static_cast<size_t>(index)].Get()) scroll->CenterOn(*card, true);
  // Puts the wanted index back in case the size setter picked another card during the wait.
  currentMapArrayNo = index;
  co_await RealSeconds{0.1f};
  if (ScrollView* s = mapScroll.Get()) s->momentumAmount = kCentringMomentum;
}

void MainGarageManager::BackToCarsButton() {
  // BackCars leaves the maps state before it waits, so pressing back twice starts only one return.
  if (currentMenu != S::kMaps) return;
  StartRoutine(BackCars());
}

Routine MainGarageManager::BackCars() {
  StartRoutine(FlashFade(engine(), nextFade, kBackFadeSeconds));
  for (const Ref<Button>& arrow : {leftMapArrow, rightMapArrow})
    if (Button* b = arrow.Get()) b->gameObject().SetActive(false);
  ChangeTitle(std::string(garage_texts::kGarageTitle));
  currentMenu = std::string(S::kGarage);
  // The dealership's price is the car on show again, not the last map tapped.
  if (const StockCarProperties* record = scp.Get()) currentPrice = record->price;
  // As in OpenMaps, the screens are swapped at the peak of the flash, here after 0.35 s.
  co_await RealSeconds{kBackFadeSeconds};
  SetActiveMapArrows();
  SetShown(mapsMenuParent, false);
  SetShown(mainMenuParent, true);
  SetShown(carPosition, true);
  if (Camera* camera = mainCamera.Get()) camera->SetEnabled(true);
  OpenCars();
}

// ---- Arrows ---------------------------------------------------------------------------------------

void MainGarageManager::SetActiveMapArrows() {
  // With three cards, index 0 shows only the right arrow, index 1 both and index 2 only the left.
  // An empty list gives last = -1, which hides both whatever the index is.
  const int last = static_cast<int>(mapParents.size()) - 1;
  const bool right = currentMapArrayNo<last, left = currentMapArrayNo> 0 && last >= 0;
  // Each arrow is shown only where there is a card to go to (switched only when it must change).
  for (auto [arrow, on] : {std::pair{rightMapArrow.Get(), right}, {leftMapArrow.Get(), left}})
    if (arrow && arrow->gameObject().activeSelf() != on) arrow->gameObject().SetActive(on);
}

void MainGarageManager::CenterMapCard(int index) {
  // An arrow pressed at either end asks for -1 or the size of the list and is ignored here.
  // currentMapArrayNo is not set; the size setter updates it as the row moves.
  if (index < 0 || static_cast<size_t>(index) >= mapParents.size()) return;
  if (ScrollView* scroll = mapScroll.Get())
    if (GameObject* card = mapParents[static_cast<size_t>(index)].Get()) scroll->CenterOn(*card);
  SetActiveMapArrows();
}

void MainGarageManager::ClickedMapArrowRight() { CenterMapCard(currentMapArrayNo + 1); }
void MainGarageManager::ClickedMapArrowLeft() { CenterMapCard(currentMapArrayNo - 1); }

// ---- Buying and choosing --------------------------------------------------------------------------

void MainGarageManager::UnlockMap() {
  MapKeeper* map = MapAt(currentMapArrayNo);
  // The first card is refused by position, apart from the mapID test that IsMapUnlocked makes for
  // the free map.
  if (!map || currentMapArrayNo == 0 || IsMapUnlocked(*map)) return;
  // Remembers the card for UnlockMapYes, because currentMapArrayNo can change while the dialog is
  // open.
  tappedMapNo = currentMapArrayNo;
  currentPrice = map->mapPrice;
  Wallet wallet(Store(), M::currentPlayerName);
  if (!wallet.CanAfford(Wallet::kCash, map->mapPrice)) {
    NotEnoughCash();
    return;
  }
  if (GameObject* dialog = buyConfirmationParent.Get()) {
    dialog->SetActive(true);
    if (GameObject* pivot = buyConfirmationPivot.Get()) M::ScaleTweener(pivot);
  }
  // The confirmation dialog is shared with car and customisation purchases, so their parts are
  // hidden and the map's part and the cash price are shown.
  SetShown(buyconfirmcaryes, false);
  SetShown(customizationDialogPart, false);
  SetShown(buyMapPart, true);
  Write(buyMapNameLabel, map->mapTitle);
  SetShown(cashPriceConfirmationParent, true);
  SetShown(diamondPriceConfirmationParent, false);
  Write(buyPriceLabel, garage_texts::Amount(map->mapPrice));
  Write(buyBankLabel, garage_texts::Amount(wallet.Balance(Wallet::kCash)));
}

// Buys the card that was tapped, whatever the carousel has glided to since, and only if it is
// still locked and still affordable.
void MainGarageManager::UnlockMapYes() {
  MapKeeper* map = MapAt(tappedMapNo);
  // Cleared before any early return, so a second confirmation finds no map and cannot charge
  // again.
  tappedMapNo = -1;
  SetShown(buyMapPart, false);
  if (!map || IsMapUnlocked(*map)) return;
  // The balance is tested again because it may have changed since the dialog opened. The unlock is
  // stored only after payment succeeds, so a failed purchase leaves the map locked.
  if (!Wallet(Store(), M::currentPlayerName).TryPurchase(Wallet::kCash, map->mapPrice)) {
    NotEnoughCash();
    return;
  }
  Store().SetInt(MapUnlockedKey(map->mapID), 1);
  ShowMapUnlocked(*map);
  // Takes effect at once; the size setter's next update decides again for whichever card is
  // centred by then.
  SetInteractable(nextMapButton, true);
  if (GameObject* parent = mapUnlockedParent.Get()) {
    // Made transparent before it is activated, so the window does not appear at full strength
    // before its fade begins.
    SetUiAlpha(*parent, 0);
    parent->SetActive(true);
    M::AlphaTweener(parent);
  }
  if (GameObject* pivot = mapUnlockedPivot.Get()) M::ScaleTweener(pivot);
  if (GameObject* background = mapUnlockedBackground.Get()) M::ColorTweener(background);
  if (GameObject* vortex = mapUnlockedVortex.Get()) {
    M::AlphaTweener(vortex);
    M::ScaleTweener(vortex);
    M::RotationTweener(vortex);
  }
}

void MainGarageManager::CloseMapUnlocked() { SetShown(mapUnlockedParent, false); }

void MainGarageManager::SelectMap() {
  MapKeeper* map = MapAt(currentMapArrayNo);
  // The button is off on a locked card; a call by name is held to the same rule.
  if (!map || !IsMapUnlocked(*map)) return;
  // Checked before anything is stored, so a map whose scene is not registered does not become the
  // last map and the player stays on this screen.
  if (!engine().scenes().Has(map->mapSceneName)) {
    LogError("map \"{}\" names scene \"{}\", which is not registered", map->mapID, map->mapSceneName);
    return;
  }
  ProfileStore(Store()).Set(keys::LastMap, map->mapID);
  M::currentMapID = map->mapID;
  ChangeTitle("START");
  StartRoutine(LeaveThroughLoader(map->mapSceneName));
}

void MainGarageManager::PublishMapState() {
  Inspector& inspector = engine().inspector();
  // The readers look up the current instance on each call instead of capturing `this`, so the
  // published names outlive one garage and give an empty value while there is none.
  auto garage = [] { return _instance.Get(); };
  inspector.Publish("MainGarageManager.currentMapArrayNo", [garage] {
    MainGarageManager* g = garage();
    return g ? InspectValue(g->currentMapArrayNo) : InspectValue{};
  });
  inspector.Publish("MainGarageManager.mapCount", [garage] {
    MainGarageManager* g = garage();
    return g ? InspectValue(static_cast<int>(g->mapKeepers.size())) : InspectValue{};
  });
  // One name per map the game offers, readable once the screen has built its cards.
  const int maps = static_cast<int>(engine().resources().LoadAll(kMapObjectsFolder).size());
  // The count includes assets that BuildMapCards filters out. MapAt returns null for an index
  // without a card, and such a name reads as empty.
  for (int i = 0; i < maps; ++i) {
    // Wraps a member reader in the instance and card lookup, so each line below names only the
    // value it publishes.
    auto field = [garage, i](auto read) {
      return [garage, i, read] {
        MainGarageManager* g = garage();
        const MapKeeper* map = g ? g->MapAt(i) : nullptr;
        return map ? InspectValue(read(*map)) : InspectValue{};
      };
    };
    inspector.PublishInstance("MapCard", i, "mapID", field([](const MapKeeper& m) { return m.mapID; }));
    inspector.PublishInstance("MapCard", i, "mapTitle", field([](const MapKeeper& m) { return m.mapTitle; }));
    inspector.PublishInstance("MapCard", i, "mapPrice", field([](const MapKeeper& m) { return m.mapPrice; }));
    inspector.PublishInstance("MapCard", i, "mapSceneName", field([](const MapKeeper& m) { return m.mapSceneName; }));
    inspector.PublishInstance("MapCard", i, "unlocked", field([](const MapKeeper& m) { return m.unlocked; }));
  }
}

void BindMapOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("DriveButton", &MainGarageManager::DriveButton);
  b.Add("FreeModeButton", &MainGarageManager::FreeModeButton);
  b.Add("TrafficModeButton", &MainGarageManager::TrafficModeButton);
  b.Add("StuntModeButton", &MainGarageManager::StuntModeButton);
  b.Add("SelectStuntLevels", &MainGarageManager::SelectStuntLevels);
  b.Add("OpenMapsButton", &MainGarageManager::OpenMapsButton);
  // The name is bound to OpenMapsScreen because OpenMaps is a routine that has to be started, and
  // because this route includes the check against opening twice.
  b.Add("OpenMaps", &MainGarageManager::OpenMapsScreen);
  b.Add("BackToCarsButton", &MainGarageManager::BackToCarsButton);
  b.Add("ClickedMapArrowLeft", &MainGarageManager::ClickedMapArrowLeft);
  b.Add("ClickedMapArrowRight", &MainGarageManager::ClickedMapArrowRight);
  b.Add("SetActiveMapArrows", &MainGarageManager::SetActiveMapArrows);
  b.Add("UnlockMap", &MainGarageManager::UnlockMap);
  b.Add("UnlockMapYes", &MainGarageManager::UnlockMapYes);
  b.Add("CloseMapUnlocked", &MainGarageManager::CloseMapUnlocked);
  b.Add("SelectMap", &MainGarageManager::SelectMap);
}

}  // namespace cw::game
