/*
 * Turns laid-out UI items into Dear ImGui draw-list geometry. Paint walks the items in order, so
 * later ones cover earlier ones, and hands each to the painter for its kind. The painters place
 * their points through At, which relies on the screen height Paint stores first. Labels get their
 * size from LabelPixels and their line breaks from a cache kept per label by LinesOf. RequestFonts
 * uses the same size calculation without drawing, so it can run before any Paint.
 */
#include "platform/backend/ui_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/backend/gpu_texture_cache.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace cw {

namespace {
ImU32 ToImColor(Color c) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}); }
ImTextureID ToId(GLuint texture) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)); }
ImVec2 ToIm(Vec2 v) { return {v.x, v.y}; }

bool WantsBold(const std::string& font) {
  // Case-blind search for "bold", without a copy (this runs for every label every frame).
  static constexpr char kBold[] = "bold";
  // Written as i + 4 because size() - 4 would wrap around for names shorter than four characters.
  for (size_t i = 0; i + 4 <= font.size(); ++i) {
    size_t k = 0;
    while (k < 4 && std::tolower(static_cast<unsigned char>(font[i + k])) == kBold[k]) ++k;
    if (k == 4) return true;
  }
  return false;
}

// Where the square's edge is hit from its centre at `degrees` (0 = +u, counter-clockwise, v up).
Vec2 EdgePoint(float degrees) {
  float a = degrees * kDeg2Rad;
  float dx = std::cos(a), dy = std::sin(a);
  // Stretches the direction until its larger part is 0.5, which lands on the square's edge: 0
  // degrees gives (1, 0.5), 45 degrees the corner (1, 1). Sine and cosine are never both zero, so
  // the division holds.
  float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * k, 0.5f + dy * k};
}
}  // namespace

// Only a pointer to the texture cache is kept, so the cache must outlive the painter.
UiPainter::UiPainter(GpuTextureCache& textures, FontSource fonts) : textures_(&textures), fonts_(std::move(fonts)) {}

void UiPainter::RequestFonts(const std::vector<UiDrawItem>& items) {
  for (const UiDrawItem& item : items) {
    if (!item.graphic || item.graphic->kind() != Graphic::Kind::Label) continue;
    const auto& label = static_cast<const Label&>(*item.graphic);
    if (float pixels = LabelPixels(label, item); pixels > 0 && !label.text.empty())
      fonts_(WantsBold(label.font), pixels, label.text);
  }
}

Vec2 UiPainter::At(const UiDrawItem& item, float u, float v) const {
  // Bilinear over the quad (bottom-left, bottom-right, top-right, top-left), then flipped.
  const Vec2* c = item.corners;
  // With a screen 1080 px high, a point 100 px above the bottom comes out at y 980.
  Vec2 bottom = c[0] + (c[1] - c[0]) * u, top = c[3] + (c[2] - c[3]) * u;
  Vec2 p = bottom + (top - bottom) * v;
  return {p.x, height_ - p.y};
}

void UiPainter::Paint(const std::vector<UiDrawItem>& items, ImDrawList& list, float screenHeight, int64_t frame) {
  height_ = screenHeight;
  for (const UiDrawItem& item : items) {
    if (!item.graphic) continue;
    if (item.clipped) {
      // The flip swaps the ends: y from 200 to 500 on a 1080 px screen becomes 580 to 880. The
      // final true intersects this with the clip already in force.
      list.PushClipRect({item.clipMin.x, screenHeight - item.clipMax.y},
                        {item.clipMax.x, screenHeight - item.clipMin.y}, true);
    }
    switch (item.graphic->kind()) {
      case Graphic::Kind::Image:
        PaintImage(static_cast<const Image&>(*item.graphic), item, list, frame);
        break;
      case Graphic::Kind::RawImage:
        PaintRawImage(static_cast<const RawImage&>(*item.graphic), item, list, frame);
        break;
      case Graphic::Kind::Label:
        PaintLabel(static_cast<const Label&>(*item.graphic), item, list, frame);
        break;
    }
    if (item.clipped) list.PopClipRect();
  }
  // Labels not drawn for a while (destroyed or hidden) give their lines back now and then.
  if (frame - prunedFrame_ > 600) {
    // Sweeps are more than 600 frames apart, so unused lines last between about 600 and 1200
    // frames.
    prunedFrame_ = frame;
    std::erase_if(lines_, [frame](const auto& entry) { return frame - entry.second.usedFrame > 600; });
  }
}

void UiPainter::PaintImage(const Image& image, const UiDrawItem& item, ImDrawList& list, int64_t frame) {
  ImTextureID texture = ToId(textures_->Get(image.sprite, frame));
  ImU32 color = ToImColor(item.color);
  float fill = image.type == Image::Type::Filled ? image.fillAmount() : 1.0f;
  if (fill <= 0) return;
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  // A full radial fill skips the fan and is drawn as the plain quad at the end.
  if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Radial360 && fill < 1) {
    // A fan from the centre, sweeping from the origin side.
    static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kOriginAngle[std::clamp(image.fillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so clockwise is negative: a quarter fill from the top runs
    // from 90 to 0 degrees, its upper right quarter.
    float sweep = (image.fillClockwise ? -360.0f : 360.0f) * fill;
    // Room for the worst case: 60 steps of 6 degrees give 61 angles, and a sweep below 360 adds at
    // most 4 corners.
    float angles[72];
    int n = 0;
    int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 6.0f)));
    for (int i = 0; i <= steps; ++i) angles[n++] = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
    // The square's corners must be on the outline, or the fill would cut them off.
    float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    // Corners lie at 45 degrees plus multiples of 90. Start and sweep together stay within -450 to
    // 540, which this range covers.
    for (float corner = -495; corner < 630; corner += 90)
      if (corner > lo && corner < hi) angles[n++] = corner;
    // Puts the added corners in their place along the outline, since neighbouring angles form the
    // triangles.
    std::sort(angles, angles + n);
    list.PushTextureID(texture);
    // One centre vertex plus n outline points make n - 1 triangles; the quarter fill has 17
    // points, so 48 indices and 18 vertices.
    list.PrimReserve(3 * (n - 1), n + 1);
    // Read after PrimReserve, which may restart the index count, and before PrimWriteVtx, which
    // advances it.
    auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    list.PrimWriteVtx(ToIm(At(item, 0.5f, 0.5f)), {0.5f, 0.5f}, color);
    for (int i = 0; i < n; ++i) {
      Vec2 uv = EdgePoint(angles[i]);
      list.PrimWriteVtx(ToIm(At(item, uv.x, uv.y)), {uv.x, uv.y}, color);
    }
    for (int i = 0; i + 1 < n; ++i) {
      list.PrimWriteIdx(base);
      list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
      list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
    }
    list.PopTextureID();
    return;
  }
  if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Horizontal) {
    if (image.fillOrigin == 1) {
      u0 = 1 - fill;  // from the right
    } else {
      u1 = fill;
    }
  } else if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Vertical) {
    if (image.fillOrigin == 1) {
      v0 = 1 - fill;  // from the top
    } else {
      v1 = fill;
    }
  }
  // The same u and v give both position and texture coordinate, so a partial fill crops the
  // picture instead of squeezing it.
  list.AddImageQuad(texture, ToIm(At(item, u0, v1)), ToIm(At(item, u1, v1)), ToIm(At(item, u1, v0)),
                    ToIm(At(item, u0, v0)), {u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}, color);
}

void UiPainter::PaintRawImage(const RawImage& image, const UiDrawItem& item, ImDrawList& list, int64_t frame) {
  ImTextureID texture = ToId(textures_->Get(image.texture, frame));
  const Rect& r = image.uvRect;
  // The quad always covers the whole rect; uvRect only chooses which part of the texture it shows.
  list.AddImageQuad(texture, ToIm(At(item, 0, 1)), ToIm(At(item, 1, 1)), ToIm(At(item, 1, 0)), ToIm(At(item, 0, 0)),
                    {r.min.x, r.max.y}, {r.max.x, r.max.y}, {r.max.x, r.min.y}, {r.min.x, r.min.y},
                    ToImColor(item.color));
}

void UiPainter::BreakLines(const std::string& text, const ImFont* font, float pixels, float wrapWidth,
                           std::vector<std::pair<size_t, size_t>>& lines) const {
  // Ranges leave out the newline: "a\n\nb" gives 0-1, 2-2 and 3-4, the middle one being an empty
  // line. A newline at the very end adds no further line.
  lines.clear();
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  const char* s = begin;
  float scale = pixels / font->FontSize;
  while (s < end) {
    const char* eol = wrapWidth > 0 ? font->CalcWordWrapPositionA(scale, s, end, wrapWidth) : end;
    const char* newline = static_cast<const char*>(std::memchr(s, '\n', static_cast<size_t>(eol - s)));
    if (newline) eol = newline;
    // Where not even one character fits, the line still takes a byte, or the loop would never end.
    if (eol == s && !newline) eol = s + 1;
    lines.push_back({static_cast<size_t>(s - begin), static_cast<size_t>(eol - begin)});
    s = eol;
    // Also swallows a newline sitting exactly at the wrap point, which would otherwise add an
    // empty line.
    if (s < end && *s == '\n') {
      ++s;
    } else {
      while (s < end && (*s == ' ' || *s == '\t')) ++s;  // the blanks a wrap broke at
    }
  }
}

const UiPainter::Lines& UiPainter::LinesOf(const Label& label, const ImFont* font, float pixels, float wrapWidth,
                                           int64_t frame) {
  Lines& cached = lines_[label.Id().Packed()];
  // Marked before the cache check, so a label that never changes is not pruned while it is still
  // drawn.
  cached.usedFrame = frame;
  if (cached.text == label.text && cached.font == font && cached.pixels == pixels && cached.wrapWidth == wrapWidth &&
      !cached.ranges.empty())
    return cached;
  cached.text = label.text;
  fonts_(WantsBold(label.font), pixels, label.text);  // characters it lacks come next frame
  cached.font = font;
  cached.pixels = pixels;
  cached.wrapWidth = wrapWidth;
  BreakLines(label.text, font, pixels, wrapWidth, cached.ranges);
  const char* text = cached.text.c_str();
  cached.widths.clear();
  // One width per range, in the same order; PaintLabel indexes both together.
  for (auto [b, e] : cached.ranges)
    cached.widths.push_back(font->CalcTextSizeA(pixels, FLT_MAX, 0, text + b, text + e).x);
  return cached;
}

float UiPainter::LabelPixels(const Label& label, const UiDrawItem& item) const {
  if (label.fontSize <= 0) return 0;
  const RectTransform* rect = label.gameObject().GetComponent<RectTransform>();
  Vec2 size = rect ? rect->size() : Vec2{100, 100};
  float widthPx = (item.corners[1] - item.corners[0]).Length();
  float heightPx = (item.corners[3] - item.corners[0]).Length();
  // Canvas units to pixels as the rect is drawn now (canvas scale and any scale tween).
  float sx = size.x > 1e-3f ? widthPx / size.x : 0, sy = size.y > 1e-3f ? heightPx / size.y : 0;
  // Averages the two axes, or uses the one that is not flat. A 200x50 rect drawn at 400x100 px
  // scales by 2, so font size 14 becomes 28 px.
  float scale = sx > 0 && sy > 0 ? 0.5f * (sx + sy) : std::max(sx, sy);
  float pixels = label.fontSize * scale;
  return pixels < 1 ? 0 : pixels;
}

void UiPainter::PaintLabel(const Label& label, const UiDrawItem& item, ImDrawList& list, int64_t frame) {
  if (label.text.empty()) return;
  float pixels = LabelPixels(label, item);
  if (pixels <= 0) return;
  float widthPx = (item.corners[1] - item.corners[0]).Length();
  // Asks for the font alone with an empty text; LinesOf passes the characters, and only when it
  // breaks the lines anew.
  ImFont* font = fonts_(WantsBold(label.font), pixels, {});
  const Lines& lines = LinesOf(label, font, pixels, label.wrap ? widthPx : 0, frame);

  // Text stays upright, so a rotated rect is replaced by the box around its four corners. Wrapping
  // still uses the length of the rect's own bottom edge.
  float left = std::min({At(item, 0, 0).x, At(item, 1, 0).x, At(item, 0, 1).x, At(item, 1, 1).x});
  float right = std::max({At(item, 0, 0).x, At(item, 1, 0).x, At(item, 0, 1).x, At(item, 1, 1).x});
  float top = std::min({At(item, 0, 0).y, At(item, 1, 0).y, At(item, 0, 1).y, At(item, 1, 1).y});
  float bottom = std::max({At(item, 0, 0).y, At(item, 1, 0).y, At(item, 0, 1).y, At(item, 1, 1).y});
  int a = static_cast<int>(label.alignment);
  // Alignments count row by row: 5 gives column 2 and row 1, the middle right.
  int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  float total = pixels * static_cast<float>(lines.ranges.size());
  // Each line is as high as the font size: three 20 px lines centred between 100 and 200 start at
  // 120.
  float y = row == 0 ? top : row == 1 ? 0.5f * (top + bottom) - 0.5f * total : bottom - total;
  ImU32 color = ToImColor(item.color);
  const char* text = label.text.c_str();
  for (size_t i = 0; i < lines.ranges.size(); ++i) {
    auto [b, e] = lines.ranges[i];
    float w = lines.widths[i];
    float x = column == 0 ? left : column == 1 ? 0.5f * (left + right) - 0.5f * w : right - w;
    // Only the drawn position is rounded to whole pixels; y keeps its fraction, so rounding does
    // not add up over the lines.
    list.AddText(font, pixels, {std::round(x), std::round(y)}, color, text + b, text + e);
    y += pixels;
  }
}

}  // namespace cw
