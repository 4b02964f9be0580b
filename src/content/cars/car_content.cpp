/*
 * Registers the car content with the engine: shared textures, materials, vinyls, wheels and
 * effects, then a group of materials, vinyls and templates for each catalogue car, and finally the
 * scenes and the car state. Models are handed over as builder functions under their paths, not
 * built here.
 */
#include "content/cars/car_content.h"

#include <fmt/format.h>

#include <string>

#include "content/cars/arena_scene.h"
#include "content/cars/body_parts.h"
#include "content/cars/car_effects.h"
#include "content/cars/car_materials.h"
#include "content/cars/car_model.h"
#include "content/cars/car_photo_scenes.h"
#include "content/cars/car_state_publisher.h"
#include "content/cars/vinyl_textures.h"
#include "content/cars/wheel_templates.h"
#include "content/catalogue/car_catalogue.h"
#include "game/car/car_assembly.h"
#include "game/car/car_asset_paths.h"
#include "platform/core/engine.h"
#include "platform/render/layer_mask.h"

namespace cw::content {

void RegisterCarContent(Engine& engine) {
  Resources& r = engine.resources();
  LayerMask::SetLayerName(game::CarAssembly::kCarPartsLayer, "CarParts");
  RegisterCarTextures(r);
  RegisterCarMaterials(r);
  RegisterSharedVinyls(r);
  RegisterWheelTemplates(r);
  RegisterCarEffects(r);

  int index = 0;
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    // The builders keep this pointer and a reference to r, so the catalogue entries and the
    // Resources must outlive them; index and v are copied.
    const CarCatalogueEntry* entry = &car;
    const std::string id(car.carID);
    RegisterCarOwnMaterials(r, car);
    RegisterCamouflageVinyls(r, car);
    r.RegisterTemplate(game::CarPrefabPath(id), [&r, entry, index] { return BuildCarModel(r, *entry, index); });
    r.RegisterTemplate(game::CarPartsSimplePath(id),
                       [&r, entry, index] { return BuildCarPartsSimple(r, *entry, index); });
    r.RegisterTemplate(game::CarShadowPath(id), [&r, entry, index] { return BuildCarShadow(r, *entry, index); });
    for (int v = 0; v < kBodyPartVariants; ++v) {
      r.RegisterTemplate(SpoilerPath(id, v), [&r, entry, index, v] { return BuildSpoiler(r, *entry, index, v); });
      r.RegisterTemplate(HoodPath(id, v), [&r, entry, index, v] { return BuildHood(r, *entry, index, v); });
    }
    // Counts catalogue order from 0 and reaches the builders as their catalogue index, so
    // reordering the catalogue changes it.
    ++index;
  }
  RegisterArenaScene(engine);
  RegisterCarPhotoScenes(engine);
  PublishCarState(engine.inspector());
}

}  // namespace cw::content
