#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// The maps the garage's map screen offers: "MapObjects/<id>" (title, price, scene) and their
// pictures "MapTextures/<id>", each drawn from above from the map's own scene on first use and
// kept for the run.
void RegisterMapContent(Engine& engine);

}  // namespace cw::content
