#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// Every car asset of the catalogue: models, display parts, shadows, materials, rims, tyres,
// vinyls, add-on parts and effects; the "Arena" driving test scene; the car's published state.
void RegisterCarContent(Engine& engine);

}  // namespace cw::content
