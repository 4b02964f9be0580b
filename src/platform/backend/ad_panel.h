#pragma once

struct ImDrawList;
struct ImFont;

namespace cw {

class AdsService;

// What the desktop draws for ads: nothing for banners and interstitials, and for a rewarded
// video a modal "bonus break" card over the dimmed game, with its countdown and a progress bar.
// Part of the picture, so screenshots show it too.
class AdPanel {
 public:
  void Paint(const AdsService& ads, ImDrawList& list, ImFont* font, float width, float height);
};

}  // namespace cw
