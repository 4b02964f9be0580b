#pragma once

struct ImDrawList;
struct ImFont;

namespace cw {

class AdsService;

// The local stand-in for ads, drawn over the game: a full-screen "advertisement" panel while an
// interstitial or rewarded video shows, a strip across the top while a banner is up. Part of the
// picture, so screenshots show it too.
class AdPanel {
 public:
  void Paint(const AdsService& ads, ImDrawList& list, ImFont* font, float width, float height, float realSeconds);
};

}  // namespace cw
