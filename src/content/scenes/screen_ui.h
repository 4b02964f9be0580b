#pragma once
#include <string>

#include "platform/core/math.h"

namespace cw {
class GameObject;
class Image;
class Label;
class Scene;
}  // namespace cw

namespace cw::content {

// Small builders for the plain full-screen pages (start-up and loading screens).
GameObject* CreateCanvas(Scene& scene, std::string name);
// A solid colour over the whole parent.
Image* AddBackdrop(GameObject& parent, Color color);
// A label of `size` canvas units centred at `position` (canvas units from the parent's centre).
Label* AddLabel(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, float fontSize);

}  // namespace cw::content
