#pragma once
#include "platform/core/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"

namespace cw::game {

inline constexpr float kPedalTweenSeconds = 0.1f;

// Turns a pedal or lever image to `euler` (local degrees) the way every pedal moves.
inline void TurnPivot(const Ref<Transform>& pivot, Vec3 euler) {
  if (Transform* t = pivot.Get()) Tweens::RotateLocal(t->gameObject(), euler, kPedalTweenSeconds).SetEase(Ease::InQuad);
}

}  // namespace cw::game
