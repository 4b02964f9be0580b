/*
 * Finds a spoiler and a hood by part number in the car's resource folders and mounts a copy of
 * each on the anchor. An empty or unmatched number is skipped, so the result holds from zero to
 * two copies.
 */
#include "game/car/body_part_mount.h"

#include "game/car/car_asset_paths.h"
#include "game/car/part_properties.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/resources/resources.h"

namespace cw::game {

GameObject* FindBodyPartModel(Engine& engine, std::string_view folder, std::string_view partNo) {
  if (partNo.empty()) return nullptr;
  // The first model whose part number matches wins; models without PartProperties are passed over.
  for (GameObject* model : engine.resources().LoadAll(folder)) {
    auto* part = model ? model->GetComponent<PartProperties>() : nullptr;
    if (part && part->partNo == partNo) return model;
  }
  return nullptr;
}

std::vector<Ref<GameObject>> MountBodyParts(Engine& engine, GameObject& anchor, std::string_view carId,
                                            std::string_view spoilerId, std::string_view hoodId) {
  std::vector<Ref<GameObject>> mounted;
  Transform& at = anchor.transform();
  for (auto [folder, partNo] : {std::pair{CarSpoilersFolder(carId), spoilerId}, {CarHoodsFolder(carId), hoodId}}) {
    GameObject* model = FindBodyPartModel(engine, folder, partNo);
    if (!model) continue;
    GameObject* copy = engine.Instantiate(*model, at.position(), at.rotation(), &at);
    // Zeroing the local pose puts the copy exactly on the anchor, whatever pose it was
    // instantiated with.
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalRotation(Quat::Identity());
    mounted.push_back(copy);
  }
  return mounted;
}

}  // namespace cw::game
