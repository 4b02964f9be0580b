/*
 * Applies the current car's saved look to its materials once, in Awake. It finds the car's
 * catalogue record, puts the saved vinyl on the body material, then walks a table that pairs part
 * materials with their profile keys. Values found in the store win, and the record supplies the
 * stock ones. Without a store or a record nothing is changed.
 */
#include "content/cars/stored_part_paint.h"

#include "game/car/car_material_paths.h"
#include "game/car/catalogue_record.h"
#include "game/car/stock_car_properties.h"
#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/the_manager.h"
#include "platform/core/engine.h"

namespace cw::content {

namespace {

using game::KeyKind;
using game::ProfileStore;
using game::StoredKey;

// A null softness marks a window: it selects the stock window colour and skips the gloss values.
// Metallic is dereferenced only under the softness check, so an entry must set both or neither.
struct Paint {
  std::string_view material;
  const StoredKey<KeyKind::Color>& color;
  const StoredKey<KeyKind::Float>* softness;
  const StoredKey<KeyKind::Float>* metallic;
};

}  // namespace

void StoredPartPaint::Awake() {
  KeyValueStore* store = engine().services().store;
  if (!store) return;
  ProfileStore profile(*store);
  const std::string car = game::CarIDToBuild(engine().resources(), profile.Get(game::keys::CurrentCarID));
  game::StockCarProperties* record = game::FindCatalogueRecord(engine().resources(), car);
  if (!record) return;
  namespace k = game::keys;
  namespace m = game::car_materials;
  const Paint paints[] = {
      {m::kHood, k::CurrentHoodColor, &k::CurrentHoodSoftness, &k::CurrentHoodMetallic},
      {m::kRoof, k::CurrentRoofColor, &k::CurrentRoofSoftness, &k::CurrentRoofMetallic},
      {m::kSpoiler, k::CurrentSpoilerColor, &k::CurrentSpoilerSoftness, &k::CurrentSpoilerMetallic},
      {m::kCaliper, k::CurrentCaliperColor, &k::CurrentCaliperSoftness, &k::CurrentCaliperMetallic},
      {m::kRim, k::CurrentRimColor, &k::CurrentRimSoftness, &k::CurrentRimMetallic},
      {m::kWindow, k::CurrentWindowColor, nullptr, nullptr},
      {m::kSideBackWindow, k::CurrentWindowColor, nullptr, nullptr},
  };
  // The body wears the stored vinyl, as the garage leaves its material.
  std::string type = profile.GetForCar(car, k::CurrentVinylType), name = profile.GetForCar(car, k::CurrentVinylName);
  // An empty name leaves the body's texture as it is.
  if (record->mat && !name.empty()) {
    // These folders must match the paths the shared vinyls are registered under. Other types give
    // an empty folder and are looked up by name in the record's own textures, as is a shared vinyl
    // that fails to load.
    std::string folder = type == "Plain" ? "Vinyls/Plain/" : type == "Colorful" ? "Vinyls/Colorful/" : "";
    std::shared_ptr<Texture> vinyl = folder.empty() ? nullptr : engine().resources().LoadAsset<Texture>(folder + name);
    for (const auto& own : record->texture)
      if (!vinyl && own && own->name() == name) vinyl = own;
    if (vinyl) record->mat->SetMainTexture(vinyl);
  }
  for (const Paint& p : paints) {
    auto material = engine().resources().LoadAsset<Material>(p.material);
    if (!material) continue;
    // Order matters: calipers and rims have a softness key too, so they must be picked out before
    // the softness test hands the body's stock colour to hood, roof and spoiler.
    Color stock = p.material == m::kCaliper ? record->stockCaliperColor
                  : p.material == m::kRim   ? record->stockRimColor
                  : p.softness              ? record->stockColor
                                            : record->stockWindowColor;
    // Testing for the key itself lets any saved colour count, whatever its value.
    bool stored = store->HasKey(game::CarKey(car, p.color.name));
    material->SetColor(stored ? profile.GetForCar(car, p.color) : stock);
    // The softness key decides for the whole group; metallic is read along with it.
    if (p.softness && store->HasKey(game::CarKey(car, p.softness->name))) {
      float softness = profile.GetForCar(car, *p.softness);
      material->SetFloat("_Glossiness", softness * game::TheManager::softnessMultiplier);
      material->SetFloat("_ReflectionGlossiness", softness);
      material->SetFloat("_Metallic", profile.GetForCar(car, *p.metallic));
    } else if (p.material == m::kRim) {
      // Only the rims return to stock gloss here; other parts without a saved softness keep what
      // their material holds.
      material->SetFloat("_Glossiness", record->stockRimSoftness * game::TheManager::softnessMultiplier);
      material->SetFloat("_Metallic", record->stockRimMetallic);
    }
  }
}

}  // namespace cw::content
