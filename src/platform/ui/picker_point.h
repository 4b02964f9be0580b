#pragma once
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_event.h"

namespace cw {

// Where a touch is across a picker piece's rect, each axis 0..1; false if it has no rect.
bool PickerPointOf(const GameObject& piece, const PointerEvent& e, Vec2& point);
// Moves `marker` (a child of the piece) to `point` across the piece's rect.
void PlacePickerMarker(const GameObject& piece, GameObject* marker, Vec2 point, bool moveY);

}  // namespace cw
