#include "platform/backend/ad_panel.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/services/service_interfaces.h"

namespace cw {

namespace {
void CenteredText(ImDrawList& list, ImFont* font, float pixels, ImVec2 center, ImU32 color, const char* text) {
  ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, 0, text);
  list.AddText(font, pixels, {std::round(center.x - size.x * 0.5f), std::round(center.y - size.y * 0.5f)}, color, text);
}
}  // namespace

void AdPanel::Paint(const AdsService& ads, ImDrawList& list, ImFont* font, float width, float height,
                    float realSeconds) {
  AdFormat showing = ads.Showing();
  if (showing == AdFormat::Interstitial || showing == AdFormat::RewardedVideo) {
    list.AddRectFilledMultiColor({0, 0}, {width, height}, IM_COL32(24, 28, 44, 255), IM_COL32(40, 24, 60, 255),
                                 IM_COL32(16, 40, 56, 255), IM_COL32(20, 20, 30, 255));
    float unit = height / 1080.0f;
    CenteredText(list, font, 96 * unit, {width * 0.5f, height * 0.42f}, IM_COL32(255, 255, 255, 255), "advertisement");
    CenteredText(list, font, 40 * unit, {width * 0.5f, height * 0.52f}, IM_COL32(190, 190, 210, 255),
                 showing == AdFormat::RewardedVideo ? "rewarded video" : "interstitial");
    // A moving bar, so a frozen picture and a playing ad look different.
    float barWidth = width * 0.4f, x0 = width * 0.3f, y = height * 0.62f;
    float t = std::fmod(realSeconds, 1.5f) / 1.5f;
    list.AddRectFilled({x0, y}, {x0 + barWidth, y + 10 * unit}, IM_COL32(255, 255, 255, 40));
    list.AddRectFilled({x0, y}, {x0 + barWidth * t, y + 10 * unit}, IM_COL32(255, 210, 60, 230));
  }
  if (ads.IsBannerVisible() && showing == AdFormat::None) {
    // A smart banner: 32, 50 or 90 points tall by the screen's height, across the top.
    float points = height <= 400 ? 32 : height <= 720 ? 50 : 90;
    float h = points * std::max(1.0f, height / 1080.0f);
    list.AddRectFilled({0, 0}, {width, h}, IM_COL32(250, 250, 250, 235));
    CenteredText(list, font, h * 0.45f, {width * 0.5f, h * 0.5f}, IM_COL32(60, 60, 60, 255), "advertisement");
  }
}

}  // namespace cw
