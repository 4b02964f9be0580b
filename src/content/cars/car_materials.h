#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace cw {
class Resources;
}

namespace cw::content {

struct CarCatalogueEntry;

// Shared car materials, loaded by path so every car and every build shares one of each:
//   "CarMaterials/rim", "tire_side", "disk", "diskDiffuse", "WheelsLOD", "carled" (the wheels and
//   the underglow), "hood", "roof", "spoiler", "caliper", "window", "sideBackWindow" (the parts the
//   paint screens colour), "tire", "trim", "carbon", "chrome", "headlamp", "indicator", "reverse", "plate",
//   "seat", "skin", "shadow", "shadowPlane" (the rest of a car's look);
//   "BrakeLightMaterials/" + id and the body paint "CarPaint/" + id per car; "Misc/SkidMat".
// Property names are the car shader's: "_Color", "_MainTex", "_OverlayColor", "_Glossiness",
// "_ReflectionGlossiness", "_Metallic", "_Intensity", "_Alpha".
void RegisterCarMaterials(Resources& resources);
void RegisterCarOwnMaterials(Resources& resources, const CarCatalogueEntry& car);

std::string CarPaintPath(std::string_view carId);
inline constexpr std::string_view kSharedCarMaterials = "CarMaterials/";

// Textures the car materials and effects use ("Textures/…"): the blob shadow, the underglow and
// the light flare.
void RegisterCarTextures(Resources& resources);

}  // namespace cw::content
