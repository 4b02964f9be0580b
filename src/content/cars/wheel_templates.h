#pragma once

namespace cw {
class Resources;
}

namespace cw::content {

// The rim designs of the catalogue at "Wheels/Rims/" + part number, with their PartProperties,
// and the standard tyres at "Wheels/Tires/Standard/" + size + "_Tire" for every size ID.
void RegisterWheelTemplates(Resources& resources);

}  // namespace cw::content
