#pragma once
#include <cstdint>
#include <string>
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
  UiPainter(GpuTextureCache& textures, ImFont* regular, ImFont* bold);

  // `items` in screen pixels from the bottom-left; `screenHeight` flips them to ImGui's top-left.
  void Paint(const std::vector<UiDrawItem>& items, ImDrawList& list, float screenHeight, int64_t frame);

 private:
  // A label's lines as last broken: kept until its text, font, size or width changes, so a
  // label at rest costs no allocation.
  struct Lines {
    std::string text;
    bool bold = false;
    float pixels = 0, wrapWidth = 0;
    std::vector<std::pair<size_t, size_t>> ranges;  // byte ranges
    std::vector<float> widths;                      // px
    int64_t usedFrame = 0;
  };
  const Lines& LinesOf(const Label& label, bool bold, float pixels, float wrapWidth, int64_t frame);
  // Byte ranges of the lines of `text` drawn at `pixels` and wrapped at `wrapWidth` (0: only at
  // newlines).
  void BreakLines(const std::string& text, bool bold, float pixels, float wrapWidth,
                  std::vector<std::pair<size_t, size_t>>& lines) const;
  void PaintImage(const Image& image, const UiDrawItem& item, ImDrawList& list, int64_t frame);
  void PaintRawImage(const RawImage& image, const UiDrawItem& item, ImDrawList& list, int64_t frame);
  void PaintLabel(const Label& label, const UiDrawItem& item, ImDrawList& list, int64_t frame);
  // Top-left based pixel position of a point of the item's quad at (u, v) in 0..1 (v up).
  Vec2 At(const UiDrawItem& item, float u, float v) const;

  GpuTextureCache* textures_;
  ImFont* regular_;
  ImFont* bold_;
  float height_ = 0;
  std::unordered_map<uint64_t, Lines> lines_;  // by label id
  int64_t prunedFrame_ = 0;
};

}  // namespace cw
