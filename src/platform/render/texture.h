#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/resources/asset.h"

namespace cw {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;
};
Color32 ToColor32(Color c);
Color ToColor(Color32 c);

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear, Trilinear };

// A named image. Procedural textures keep their RGBA8 pixels on the CPU and are readable; a
// texture made only to be drawn (or a render texture) has no readable pixels. Rows go bottom to
// top: pixel (0, 0) is the bottom-left corner, as uv (0, 0).
class Texture : public Asset {
 public:
  // A readable texture filled with `fill`.
  Texture(std::string name, int width, int height, Color fill = Color::Clear());
  // A readable texture whose pixels `paint` makes on their first use (a read, an edit or an
  // upload), so textures that may never be shown cost nothing up front.
  using PixelSource = std::function<std::vector<Color32>()>;
  static std::shared_ptr<Texture> Deferred(std::string name, int width, int height, PixelSource paint);
  // Whether the pixels are in memory (always, for a texture that is not deferred).
  bool pixelsMade() const { return !paint_ || painted_; }
  void MakeContent() override { MakePixels(); }
  // Lets the pixels go when they can be painted again exactly (a deferred texture nobody has
  // edited), as the window does once it holds them: a software renderer's copy is in our memory
  // too. The next read or upload paints them again. Returns whether they went.
  bool ReleasePixels();
  ~Texture() override = default;

  int width() const { return width_; }
  int height() const { return height_; }
  bool isReadable() const { return readable_; }
  // Keeps the pixels for drawing but makes reads fail, as for an image imported without CPU access.
  void MarkUnreadable() { readable_ = false; }

  TextureWrap wrapMode = TextureWrap::Repeat;
  TextureFilter filterMode = TextureFilter::Bilinear;

  // Reads log once and give transparent black on an unreadable texture.
  Color GetPixel(int x, int y) const;
  // uv in [0, 1] (wrapped or clamped beyond); texel centres at (i + 0.5) / width.
  Color GetPixelBilinear(float u, float v) const;
  void SetPixel(int x, int y, Color c);
  const std::vector<Color32>& pixels() const {
    MakePixels();
    return pixels_;
  }
  void SetPixels(std::vector<Color32> pixels);
  // Marks CPU-side edits for upload (the backend compares revisions).
  void Apply() { ++revision_; }
  uint64_t revision() const { return revision_; }

 protected:
  // For textures without CPU pixels (render targets).
  Texture(std::string name, int width, int height, bool readable);

 private:
  int Wrap(int i, int size) const;
  void MakePixels() const;
  Color32 Texel(int x, int y) const;

  int width_;
  int height_;
  bool readable_;
  mutable std::vector<Color32> pixels_;
  PixelSource paint_;  // kept after painting until an edit, so released pixels can come back
  mutable bool painted_ = false;
  uint64_t revision_ = 1;
};

}  // namespace cw
