/*
 * Registers factories that build rim and tyre objects by path. Each factory loads its materials,
 * builds the mesh for its design or size and passes both to WheelPart, which assembles the object.
 * Nothing is built while registering.
 */
#include "content/cars/wheel_templates.h"

#include <string>

#include "content/cars/car_model_paths.h"
#include "content/cars/wheel_models.h"
#include "content/catalogue/car_catalogue.h"
#include "game/car/car_assembly.h"
#include "game/car/car_asset_paths.h"
#include "game/car/car_material_paths.h"
#include "game/car/part_properties.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {

// The caller owns the result. The marker goes into the part's name field, separate from the
// object's own name, and the materials must be in the mesh's submesh order.
std::unique_ptr<GameObject> WheelPart(std::string name, std::shared_ptr<Mesh> mesh,
                                      std::vector<std::shared_ptr<Material>> materials, std::string partNo, int price,
                                      std::string marker) {
  auto root = std::make_unique<GameObject>(std::move(name));
  auto* part = root->AddComponent<game::PartProperties>();
  part->partNo = std::move(partNo);
  part->price = price;
  part->name = std::move(marker);
  root->AddComponent<MeshFilter>(std::move(mesh));
  auto* renderer = root->AddComponent<MeshRenderer>();
  renderer->sharedMaterials = std::move(materials);
  root->SetLayer(game::CarAssembly::kCarPartsLayer);
  return root;
}

}  // namespace

void RegisterWheelTemplates(Resources& r) {
  for (const RimDesign& rim : kRimDesigns) {
    std::string partNo(rim.partNo);
    int price = rim.price;
    // Part number and price are captured by value, since the loop's variables are gone when the
    // factory runs. The resources are held by reference and must outlive it.
    r.RegisterTemplate(RimPath(partNo), [&r, partNo, price] {
      std::vector<std::shared_ptr<Material>> m(kRimSubMeshCount);
      m[kRimMetal] = r.LoadAsset<Material>(game::car_materials::kRim);
      m[kRimDisc] = r.LoadAsset<Material>(game::car_materials::kDisk);
      m[kRimDiscHat] = r.LoadAsset<Material>(game::car_materials::kDiskDiffuse);
      return WheelPart(partNo, BuildRimMesh(partNo), std::move(m), partNo, price, RimMarkerName(partNo));
    });
  }
  for (std::string_view size : kTireSizeIDs) {
    std::string id(size);
    r.RegisterTemplate(game::TirePath(kTireType, id), [&r, id] {
      std::vector<std::shared_ptr<Material>> m(kTyreSubMeshCount);
      m[kTyreTread] = r.LoadAsset<Material>("CarMaterials/tire");
      m[kTyreSide] = r.LoadAsset<Material>(game::car_materials::kTireSide);
      // The rim size sets only the tyre's bore. Tyres carry their size as part number, a price of
      // 0 and an empty marker.
      return WheelPart(id + "_Tire", BuildTyreMesh(id, game::CarAssembly::CurrentRimSize(id)), std::move(m), id, 0, "");
    });
  }
}

}  // namespace cw::content
