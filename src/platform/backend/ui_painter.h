#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui_draw_item.h"

struct ImDrawList;
struct ImFont;

namespace cw {

class GpuTextureCache;
class Image;
class Label;
class RawImage;

// Draws the UI toolkit's graphics with a Dear ImGui draw list, exactly as the toolkit holds them:
// images (solid or sprite; filled horizontally, vertically or round), raw images (render textures
// included) with their uv rect, and labels with their font, size, alignment and wrapping. Rotated
// and scaled rects keep their shape; text follows the rect's scale but stays upright.
class UiPainter {
 public:
  // `fonts` gives the font to draw a label of a given pixel size with (regular or bold); given
  // the text, it also makes sure its characters get baked.
  using FontSource = std::function<ImFont*(bool bold, float pixels, std::string_view text)>;
  UiPainter(GpuTextureCache& textures, FontSource fonts);

  // `items` in screen pixels from the bottom-left; `screenHeight` flips them to ImGui's top-left.
  void Paint(const std::vector<UiDrawItem>& items, ImDrawList& list, float screenHeight, int64_t frame);
  // Asks the font source for every label's size without drawing, so the sizes a new screen
  // needs are ready for its first picture.
  void RequestFonts(const std::vector<UiDrawItem>& items);

 private:
  // A label's lines as last broken: kept until its text, font, size or width changes, so a
  // label at rest costs no allocation.
  struct Lines {
    std::string text;
    const ImFont* font = nullptr;
    float pixels = 0, wrapWidth = 0;
    std::vector<std::pair<size_t, size_t>> ranges;  // byte ranges
    std::vector<float> widths;                      // px
    int64_t usedFrame = 0;
  };
  const Lines& LinesOf(const Label& label, const ImFont* font, float pixels, float wrapWidth, int64_t frame);
  // The label's size in pixels as the item is drawn now (0: too small to draw).
  float LabelPixels(const Label& label, const UiDrawItem& item) const;
  // Byte ranges of the lines of `text` drawn at `pixels` and wrapped at `wrapWidth` (0: only at
  // newlines).
  void BreakLines(const std::string& text, const ImFont* font, float pixels, float wrapWidth,
                  std::vector<std::pair<size_t, size_t>>& lines) const;
  void PaintImage(const Image& image, const UiDrawItem& item, ImDrawList& list, int64_t frame);
  void PaintRawImage(const RawImage& image, const UiDrawItem& item, ImDrawList& list, int64_t frame);
  void PaintLabel(const Label& label, const UiDrawItem& item, ImDrawList& list, int64_t frame);
  // Top-left based pixel position of a point of the item's quad at (u, v) in 0..1 (v up).
  Vec2 At(const UiDrawItem& item, float u, float v) const;

  GpuTextureCache* textures_;
  FontSource fonts_;
  float height_ = 0;
  std::unordered_map<uint64_t, Lines> lines_;  // by label id
  int64_t prunedFrame_ = 0;
};

}  // namespace cw
