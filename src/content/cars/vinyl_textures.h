#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace cw {
class Resources;
}

namespace cw::content {

struct CarCatalogueEntry;

// Vinyls are full-body textures: their alpha says where they cover the paint, their colour is
// tinted by the vinyl colour. On the body, u runs from the tail to the nose and v up the sides
// (across the top surfaces, from left to right). Entry 0 of every list is clear: no vinyl.
inline constexpr int kPlainVinylCount = 6;
inline constexpr int kColorfulVinylCount = 6;
inline constexpr int kVinylSize = 256;  // pixels square

std::string PlainVinylPath(int index);     // "Vinyls/Plain/Vinyl_Plain_0"
std::string ColorfulVinylPath(int index);  // "Vinyls/Colorful/Vinyl_Colorful_0"
// A car's own camouflage vinyls, named as the catalogue names them (its `texture` list).
std::string CamouflageVinylPath(std::string_view carId, int index);

void RegisterSharedVinyls(Resources& resources);
void RegisterCamouflageVinyls(Resources& resources, const CarCatalogueEntry& car);

}  // namespace cw::content
