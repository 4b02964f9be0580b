/*
 * Keeps the fill fraction within 0..1 and decides whether a touch inside the rect counts, by
 * sampling the sprite's alpha at the matching point.
 */
#include "platform/ui/image.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/rect_transform.h"

namespace cw {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount); }

bool Image::HitsAt(Vec2 local) const {
  if (alphaHitTestMinimumThreshold <= 0 || !sprite) return true;
  if (!sprite->isReadable()) {
    LogOnce(LogLevel::Error, "image alpha hit test", "image \"{}\": alpha hit testing needs a readable sprite",
            gameObject().name());
    return true;
  }
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return true;
  Rect r = rt->rect();
  Vec2 s = r.size();
  if (s.x <= 0 || s.y <= 0) return false;
  // Shifts out the pivot: in a rect 100 wide with a centred pivot, x = 25 gives (25 + 50) / 100 =
  // 0.75.
  float u = (local.x - r.min.x) / s.x;
  float v = (local.y - r.min.y) / s.y;
  return sprite->GetPixelBilinear(u, v).a > alphaHitTestMinimumThreshold;
}

}  // namespace cw
