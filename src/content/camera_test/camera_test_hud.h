#pragma once
#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/operations.h"
#include "platform/render/texture.h"
#include "platform/ui/label.h"

namespace cw::content {

// Widgets of the camera test scene's HUD, authored against the canvas's 1920 × 1080 reference.
namespace hud {

// A widget filling the whole canvas (the touch areas the cameras are worked with).
GameObject* FullScreen(GameObject& canvas, std::string name);
// A button along the top edge at `x` (from the centre) that calls `operation` on `target`.
GameObject* TopButton(GameObject& canvas, std::string text, float x, float width, GameObject& target,
                      std::string operation, OpArg argument = {});
// A line of text under the buttons.
Label* TopLabel(GameObject& canvas, std::string name, float y);
// A picture of `texture` centred `centre` away from the `anchor` point of the screen (0..1), and
// kept there when the screen changes shape.
GameObject* Picture(GameObject& canvas, std::string name, std::shared_ptr<Texture> texture, Vec2 anchor, Vec2 centre,
                    Vec2 size);

}  // namespace hud
}  // namespace cw::content
