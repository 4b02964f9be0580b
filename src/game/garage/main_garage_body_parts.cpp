// The body parts screen: the car's spoilers or hoods previewed one at a time on its parts anchor,
// stepped through with arrows and installed. A part is bought once (its marker, as rims are) and
// can be put back on for free; the choice is stored as the car's "CurrentSpoilerID"/"CurrentHoodID"
// and mounted on every car built from then on.
#include <algorithm>

#include "game/car/body_part_mount.h"
#include "game/car/car_asset_paths.h"
#include "game/car/part_properties.h"
#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/core/wallet.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "platform/core/engine.h"
#include "platform/resources/resources.h"
#include "platform/ui/label.h"

namespace cw::game {

namespace {
using M = TheManager;
constexpr std::string_view kSpoilers = "Spoilers";
constexpr std::string_view kHoods = "Hoods";
constexpr std::string_view kBoughtMarker = "Buy";

PartProperties* PartOf(const Ref<GameObject>& object) {
  GameObject* o = object.Get();
  return o ? o->GetComponent<PartProperties>() : nullptr;
}
// The car's mounted part of that kind (not a preview): named "<car>_Spoiler_<no>" or "<car>_Hood_<no>".
bool IsPartOfType(const GameObject& o, std::string_view type) {
  return o.name().rfind("Preview", 0) != 0 &&
         o.name().find(type == kSpoilers ? "_Spoiler_" : "_Hood_") != std::string::npos;
}
}  // namespace

void MainGarageManager::ClearPartPreviews() {
  for (auto* list : {&spoilers, &hoods})
    for (const Ref<GameObject>& copy : *list)
      if (GameObject* c = copy.Get()) engine().Destroy(c);
  spoilers.clear();
  hoods.clear();
  // The mounted parts come back.
  if (GameObject* anchor = partsPivot.Get())
    for (int i = 0; i < anchor->transform().childCount(); ++i) {
      GameObject& child = anchor->transform().GetChild(i)->gameObject();
      if (IsPartOfType(child, kSpoilers) || IsPartOfType(child, kHoods)) child.SetActive(true);
    }
  currentPartType.clear();
  currentPartNumber = shownPartNumber = -1;
}

void MainGarageManager::LoadPartPreviews(std::string type) {
  ClearPartPreviews();
  GameObject* anchor = partsPivot.Get();
  if (!anchor) return;
  // The mounted part of this kind makes way for the previews.
  for (int i = 0; i < anchor->transform().childCount(); ++i) {
    GameObject& child = anchor->transform().GetChild(i)->gameObject();
    if (IsPartOfType(child, type)) child.SetActive(false);
  }
  const bool isSpoiler = type == kSpoilers;
  const std::string folder = isSpoiler ? CarSpoilersFolder(currentCarID) : CarHoodsFolder(currentCarID);
  std::vector<Ref<GameObject>>& list = isSpoiler ? spoilers : hoods;
  const std::string stored = isSpoiler ? M::currentSpoilerID : M::currentHoodID;
  Transform& at = anchor->transform();
  for (GameObject* model : engine().resources().LoadAll(folder)) {
    if (!model || !model->GetComponent<PartProperties>()) continue;
    GameObject* copy = engine().Instantiate(*model, at.position(), at.rotation(), &at);
    copy->SetName("Preview" + model->name());
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalRotation(Quat::Identity());
    copy->SetActive(false);
    if (PartOf(copy)->partNo == stored) currentPartNumber = static_cast<int>(list.size());
    list.push_back(copy);
  }
  currentPartType = type;
  if (list.empty()) return;
  currentPartNumber = std::max(currentPartNumber, 0);
  UpdateShowingPart();
}

void MainGarageManager::InstantiateSpoilers() { LoadPartPreviews(std::string(kSpoilers)); }
void MainGarageManager::InstantiateHoods() { LoadPartPreviews(std::string(kHoods)); }

// Hides the entry shown last (remembered, so a jump or a list change never leaves two on show)
// and shows the current one.
void MainGarageManager::UpdateShowingPart() {
  std::vector<Ref<GameObject>>& list = currentPartType == kSpoilers ? spoilers : hoods;
  if (list.empty()) return;
  currentPartNumber = std::clamp(currentPartNumber, 0, static_cast<int>(list.size()) - 1);
  if (shownPartNumber >= 0 && static_cast<size_t>(shownPartNumber) < list.size())
    SetShown(list[static_cast<size_t>(shownPartNumber)], false);
  SetShown(list[static_cast<size_t>(currentPartNumber)], true);
  shownPartNumber = currentPartNumber;
  RefreshPartLabels();
}

void MainGarageManager::NextPart() {
  ++currentPartNumber;
  UpdateShowingPart();
}
void MainGarageManager::PreviousPart() {
  --currentPartNumber;
  UpdateShowingPart();
}

void MainGarageManager::RefreshPartLabels() {
  const std::vector<Ref<GameObject>>& list = currentPartType == kSpoilers ? spoilers : hoods;
  const PartProperties* part = currentPartNumber >= 0 && static_cast<size_t>(currentPartNumber) < list.size()
                                   ? PartOf(list[currentPartNumber])
                                   : nullptr;
  if (!part) return;
  const bool fitted = part->partNo == (currentPartType == kSpoilers ? M::currentSpoilerID : M::currentHoodID);
  const bool bought = part->price <= 0 || Store().GetString(part->name) == kBoughtMarker;
  currentCustomizationPrice = bought ? 0 : part->price;
  if (Label* l = partNameLabel.Get())
    l->text = std::string(currentPartType == kSpoilers ? "SPOILER " : "HOOD ") + part->partNo;
  if (Label* l = partPriceLabel.Get())
    l->text = fitted ? "FITTED" : bought ? "OWNED · FREE" : garage_texts::Amount(part->price);
  SetShown(partInstallButton, !fitted);
  SetShown(partInstalledBadge, fitted);
}

void MainGarageManager::InstallPart() {
  const bool isSpoiler = currentPartType == kSpoilers;
  const std::vector<Ref<GameObject>>& list = isSpoiler ? spoilers : hoods;
  if (currentPartNumber < 0 || static_cast<size_t>(currentPartNumber) >= list.size()) return;
  const PartProperties* part = PartOf(list[static_cast<size_t>(currentPartNumber)]);
  if (!part) return;
  const bool bought = part->price <= 0 || Store().GetString(part->name) == kBoughtMarker;
  if (!bought && !Wallet(Store(), M::currentPlayerName).TryPurchase(Wallet::kCash, part->price)) {
    NotEnoughCash();
    return;
  }
  if (part->price > 0) Store().SetString(part->name, kBoughtMarker);
  ProfileStore profile(Store());
  profile.SetForCar(currentCarID, isSpoiler ? keys::CurrentSpoilerID : keys::CurrentHoodID, part->partNo);
  (isSpoiler ? M::currentSpoilerID : M::currentHoodID) = part->partNo;
  // The car wears the new part: the old mounted one goes, the new one is mounted hidden behind the
  // preview and shown when the screen is left.
  if (GameObject* anchor = partsPivot.Get()) {
    for (int i = anchor->transform().childCount() - 1; i >= 0; --i) {
      GameObject& child = anchor->transform().GetChild(i)->gameObject();
      if (IsPartOfType(child, currentPartType)) engine().Destroy(&child);
    }
    for (const Ref<GameObject>& mounted :
         MountBodyParts(engine(), *anchor, currentCarID, isSpoiler ? part->partNo : "", isSpoiler ? "" : part->partNo))
      if (GameObject* m = mounted.Get()) m->SetActive(false);
  }
  UpdateMainLabels();
  RefreshPartLabels();
}

void BindBodyPartOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("InstantiateSpoilers", &MainGarageManager::InstantiateSpoilers);
  b.Add("InstantiateHoods", &MainGarageManager::InstantiateHoods);
  b.Add("UpdateShowingPart", &MainGarageManager::UpdateShowingPart);
  b.Add("NextPart", &MainGarageManager::NextPart);
  b.Add("PreviousPart", &MainGarageManager::PreviousPart);
  b.Add("InstallPart", &MainGarageManager::InstallPart);
}

}  // namespace cw::game
