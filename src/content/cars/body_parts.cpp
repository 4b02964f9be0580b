/*
 * Generates spoilers and hoods as meshes fitted to a car's design, in three variants each, and
 * wraps them as priced part objects. A build function derives the car's measurements, fills a
 * MeshAssembler with boxes or a profile solid, and passes the finished mesh to PartObject.
 * Geometry is sorted into a paint and a trim submesh, which is how one mesh gets two materials.
 * The variant number selects shape, price and part number alike, so it must lie from 0 to 2.
 */
#include "content/cars/body_parts.h"

#include <fmt/format.h>

#include <cmath>

#include "content/cars/car_body.h"
#include "content/cars/car_design.h"
#include "content/cars/mesh_assembler.h"
#include "content/cars/profile_solid.h"
#include "content/catalogue/car_catalogue.h"
#include "game/car/car_material_paths.h"
#include "game/car/part_properties.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {

constexpr int kSpoilerPrices[kBodyPartVariants] = {0, 3500, 8000};
constexpr int kHoodPrices[kBodyPartVariants] = {2500, 4000, 6500};
// The order is that of sharedMaterials in PartObject: paint first, carbon second. Swapping one
// without the other swaps the looks.
enum PartSubMesh : int { kPartPaint, kPartTrim, kPartSubMeshCount };

// The part is returned outside any scene and belongs to the caller. `name` and `marker` differ in
// word order: the object is called id_Spoiler_010, the marker Spoiler_id_010.
std::unique_ptr<GameObject> PartObject(Resources& r, std::string name, std::string partNo, int price,
                                       std::string marker, std::shared_ptr<Mesh> mesh, std::string_view paintPath) {
  auto root = std::make_unique<GameObject>(std::move(name));
  auto* part = root->AddComponent<game::PartProperties>();
  part->partNo = std::move(partNo);
  part->price = price;
  part->name = std::move(marker);
  root->AddComponent<MeshFilter>(std::move(mesh));
  root->AddComponent<MeshRenderer>()->sharedMaterials = {r.LoadAsset<Material>(paintPath),
                                                         r.LoadAsset<Material>("CarMaterials/carbon")};
  return root;
}

// More than 0.3 between the cabin's rear and the tail counts as a boot; on a shorter tail the
// spoiler goes on the roof instead.
bool HasBoot(const CarDesign& d) { return d.ZAt(d.cabinRear) - d.RearZ() > 0.3f; }

}  // namespace

// Variants 0, 1 and 2 become "010", "020" and "030".
std::string BodyPartNo(int variant) { return fmt::format("{:03d}", (variant + 1) * 10); }
// The last part of the path equals the name BuildSpoiler gives its object, so the two formats have
// to agree.
std::string SpoilerPath(std::string_view carId, int variant) {
  return fmt::format("CarParts/{}/Spoilers/{}_Spoiler_{}", carId, carId, BodyPartNo(variant));
}
std::string HoodPath(std::string_view carId, int variant) {
  return fmt::format("CarParts/{}/Hoods/{}_Hood_{}", carId, carId, BodyPartNo(variant));
}

std::unique_ptr<GameObject> BuildSpoiler(Resources& r, const CarCatalogueEntry& car, int catalogueIndex, int variant) {
  const CarDesign d = DesignForCar(car.carID, catalogueIndex);
  MeshAssembler out(kPartSubMeshCount);
  const float w = d.width;
  if (HasBoot(d)) {
    // On the boot lid's trailing edge.
    const float z = d.RearZ() + 0.17f, y = d.deckHeight;
    if (variant == 0) {
      out.AddBox(kPartPaint, {w * 0.78f, 0.03f, 0.12f}, {0, y + 0.012f, z}, Quat::Euler(-10, 0, 0));
    } else if (variant == 1) {
      out.AddBox(kPartPaint, {w * 0.86f, 0.08f, 0.24f}, {0, y + 0.03f, z + 0.04f}, Quat::Euler(-14, 0, 0));
    } else {
      // The wing stands 0.34 above the deck. Each strut is as tall as that gap and centred
      // halfway, so it reaches from deck to wing. The end plates at 0.48 of the width meet the
      // tips of a wing 0.96 wide.
      const float top = y + 0.34f;
      out.AddBox(kPartPaint, {w * 0.96f, 0.03f, 0.3f}, {0, top, z - 0.02f}, Quat::Euler(-9, 0, 0));
      for (float side : {-1.0f, 1.0f}) {
        out.AddBox(kPartTrim, {0.04f, top - y, 0.1f}, {side * w * 0.3f, (y + top) * 0.5f, z + 0.02f});
        out.AddBox(kPartTrim, {0.015f, 0.16f, 0.34f}, {side * w * 0.48f, top + 0.02f, z - 0.02f});
      }
    }
  } else {
    // On the roof's trailing edge.
    const float z = d.ZAt(d.roofRear) - 0.02f, y = d.height;
    // The roof is narrower than the body, so roof spoilers are scaled by its share of the width.
    const float rw = w * d.roofWidthShare;
    if (variant == 0) {
      out.AddBox(kPartPaint, {rw * 0.9f, 0.03f, 0.16f}, {0, y - 0.005f, z}, Quat::Euler(8, 0, 0));
    } else if (variant == 1) {
      out.AddBox(kPartPaint, {rw * 0.95f, 0.04f, 0.26f}, {0, y + 0.02f, z - 0.04f}, Quat::Euler(10, 0, 0));
      for (float side : {-1.0f, 1.0f}) out.AddBox(kPartPaint, {0.02f, 0.12f, 0.28f}, {side * rw * 0.47f, y, z - 0.04f});
    } else {
      // The supports, 0.13 tall and centred 0.055 above the roof, run from 0.01 below its surface
      // to the wing's middle, so no gap shows at either end.
      const float top = y + 0.12f;
      out.AddBox(kPartPaint, {rw * 1.05f, 0.03f, 0.3f}, {0, top, z - 0.08f}, Quat::Euler(-6, 0, 0));
      for (float side : {-1.0f, 1.0f})
        out.AddBox(kPartTrim, {0.04f, 0.13f, 0.08f}, {side * rw * 0.35f, y + 0.055f, z - 0.05f});
    }
  }
  std::string id(car.carID), no = BodyPartNo(variant);
  return PartObject(r, id + "_Spoiler_" + no, no, kSpoilerPrices[variant], "Spoiler_" + id + "_" + no,
                    out.Finish(id + "_Spoiler_" + no), game::car_materials::kSpoiler);
}

std::unique_ptr<GameObject> BuildHood(Resources& r, const CarCatalogueEntry& car, int catalogueIndex, int variant) {
  const CarDesign d = DesignForCar(car.carID, catalogueIndex);
  MeshAssembler out(kPartSubMeshCount);
  // z grows towards the front: the panel runs from 0.05 ahead of the cowl to 0.14 short of the
  // nose.
  const float z0 = d.ZAt(d.cowl) + 0.05f, z1 = d.FrontZ() - 0.14f;
  // A panel laid over the stock hood, following its crown.
  ProfileSolid panel;
  const int steps = 8;
  // Nine points along the top from front to back, then nine along the underside from back to
  // front, which closes the outline without crossing it. At 0.022 and 0.006 above the stock hood,
  // the panel is 0.016 thick and clears the surface below, which avoids flicker between the two.
  for (int i = 0; i <= steps; ++i) {
    float z = z1 + (z0 - z1) * static_cast<float>(i) / steps;
    panel.profile.push_back({z, HoodHeightAt(d, z) + 0.022f});
  }
  for (int i = steps; i >= 0; --i) {
    float z = z1 + (z0 - z1) * static_cast<float>(i) / steps;
    panel.profile.push_back({z, HoodHeightAt(d, z) + 0.006f});
  }
  // Half widths: 0.39 to each side covers 78% of the car's width.
  panel.halfWidthBottom = panel.halfWidthTop = d.width * 0.39f;
  panel.bevel = 0.003f;
  panel.sideSubMesh = variant == 2 ? kPartTrim : kPartPaint;
  // The whole outline gets one submesh, whatever segment is asked about; variant 2 is set apart by
  // being all carbon, with no boxes added.
  panel.classify = [variant](Vec2, Vec2) {
    return variant == 2 ? static_cast<int>(kPartTrim) : static_cast<int>(kPartPaint);
  };
  AddProfileSolid(out, panel);
  const float zm = (z0 + z1) * 0.5f;
  if (variant == 0) {
    // Two rows of vents either side of the centre.
    for (float side : {-1.0f, 1.0f})
      for (int i = 0; i < 4; ++i) {
        // The rows run backwards from 0.05 ahead of the middle to 0.16 behind it. Each vent, 0.012
        // high and centred at 0.028, rests on the panel's top at 0.022.
        float z = zm + 0.05f - 0.07f * static_cast<float>(i);
        out.AddBox(kPartTrim, {0.3f, 0.012f, 0.03f}, {side * d.width * 0.18f, HoodHeightAt(d, z) + 0.028f, z});
      }
  } else if (variant == 1) {
    // The scoop's underside lies about 0.01 above the stock hood, within the panel's thickness, so
    // it looks joined on. The trim plate stands slightly proud of its front face to show as the
    // opening.
    float y = HoodHeightAt(d, zm) + 0.02f;
    out.AddBox(kPartPaint, {0.5f, 0.1f, 0.55f}, {0, y + 0.04f, zm}, Quat::Euler(-4, 0, 0));
    out.AddBox(kPartTrim, {0.4f, 0.06f, 0.02f}, {0, y + 0.05f, zm + 0.28f});
  }
  std::string id(car.carID), no = BodyPartNo(variant);
  return PartObject(r, id + "_Hood_" + no, no, kHoodPrices[variant], "Hood_" + id + "_" + no,
                    out.Finish(id + "_Hood_" + no), game::car_materials::kHood);
}

}  // namespace cw::content
