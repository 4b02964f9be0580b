/*
 * Draws the card shown while a rewarded video counts as playing, and nothing for other formats.
 * Paint reads the total and remaining seconds from the ads service on each call and keeps no
 * state, so countdown and bar follow the service's clock. Layers go into the draw list back to
 * front: dimming, shadow, card, texts, bar.
 */
#include "platform/backend/ad_panel.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/services/service_interfaces.h"

namespace cw {

namespace {
// Measures the text first, then rounds its top-left corner to whole pixels so the glyphs stay
// sharp.
void CenteredText(ImDrawList& list, ImFont* font, float pixels, ImVec2 center, ImU32 color, const char* text) {
  ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, 0, text);
  list.AddText(font, pixels, {std::round(center.x - size.x * 0.5f), std::round(center.y - size.y * 0.5f)}, color, text);
}
}  // namespace

void AdPanel::Paint(const AdsService& ads, ImDrawList& list, ImFont* font, float width, float height) {
  if (ads.Showing() != AdFormat::RewardedVideo) return;
  // The floor keeps the division for the bar finite when the service reports a total of 0.
  const float total = std::max(ads.ShowingSecondsTotal(), 0.001f);
  const float left = std::clamp(ads.ShowingSecondsLeft(), 0.0f, total);
  // Sized for a 1920 x 1080 canvas, scaled by the shorter side so 4:3 windows fit too.
  const float unit = std::min(height / 1080.0f, width / 1920.0f);
  list.AddRectFilled({0, 0}, {width, height}, IM_COL32(6, 8, 14, 170));

  const ImVec2 c{width * 0.5f, height * 0.5f};
  const float w = 900 * unit, h = 440 * unit, r = 28 * unit;
  const ImVec2 a{c.x - w * 0.5f, c.y - h * 0.5f}, b{c.x + w * 0.5f, c.y + h * 0.5f};
  list.AddRectFilled({a.x, a.y + 10 * unit}, {b.x, b.y + 10 * unit}, IM_COL32(0, 0, 0, 110), r);
  list.AddRectFilled(a, b, IM_COL32(30, 34, 44, 248), r);
  list.AddRectFilled({a.x + 40 * unit, a.y + 36 * unit}, {a.x + 52 * unit, a.y + 104 * unit},
                     IM_COL32(255, 153, 20, 255), 6 * unit);

  CenteredText(list, font, 64 * unit, {c.x, a.y + 70 * unit}, IM_COL32(255, 255, 255, 255), "BONUS BREAK");
  CenteredText(list, font, 32 * unit, {c.x, a.y + 140 * unit}, IM_COL32(205, 210, 222, 255),
               "Your bonus has been paid. No adverts here:");
  CenteredText(list, font, 32 * unit, {c.x, a.y + 182 * unit}, IM_COL32(205, 210, 222, 255),
               "just a short rest, the game waits for you.");

  // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time is over.
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
  CenteredText(list, font, 96 * unit, {c.x, a.y + 280 * unit}, IM_COL32(255, 153, 20, 255), seconds.c_str());

  const float x0 = a.x + 70 * unit, x1 = b.x - 70 * unit, y = b.y - 60 * unit, bar = 14 * unit;
  list.AddRectFilled({x0, y}, {x1, y + bar}, IM_COL32(255, 255, 255, 40), bar * 0.5f);
  // With 12 of 30 seconds left, done is 0.6 and fills 456 of the bar's 760 units.
  const float done = (total - left) / total;
  if (done > 0) list.AddRectFilled({x0, y}, {x0 + (x1 - x0) * done, y + bar}, IM_COL32(255, 153, 20, 255), bar * 0.5f);
}

}  // namespace cw
