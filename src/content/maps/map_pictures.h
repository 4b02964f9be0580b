#pragma once
#include <functional>
#include <memory>
#include <string>

#include "content/driving/map_picture_frame.h"

namespace cw {
class Engine;
class Scene;
class Texture;
}  // namespace cw

namespace cw::content {

// A top-down picture of what `build` puts into a scene: the scene is built off to the side (never
// loaded, so nothing in it wakes up), its meshes are drawn from above on the CPU in their
// materials' colours with the sun's shading, and it is thrown away. The pixels are made on the
// picture's first use, and `frame` (when given) then says where the world lies on it.
std::shared_ptr<Texture> RenderMapPicture(Engine& engine, std::string name, std::function<void(Scene&)> build,
                                          int width = 480, int height = 270,
                                          std::shared_ptr<MapPictureFrame> frame = nullptr);

}  // namespace cw::content
