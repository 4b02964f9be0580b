/*
 * Holds an image's pixels on the CPU, converts between float and 8-bit colours, and samples and
 * edits the pixels. A deferred texture starts with only a paint function; MakePixels runs it
 * before the first read or edit, and ReleasePixels frees the result while the function is still
 * there to run again. An edit drops that function, so from then on the pixels cannot be released.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace cw {

Color32 ToColor32(Color c) {
  // Round half up by hand: lroundf dominated the painting of procedural art. NaN gives 0.
  auto q = [](float v) {
    // The cast below truncates, so adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    float f = Clamp01(v) * 255.0f + 0.5f;
    return f >= 1.0f ? static_cast<uint8_t>(f) : uint8_t{0};
  };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

Texture::Texture(std::string name, int width, int height, Color fill)
    : Asset(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)), readable_(true) {
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), ToColor32(fill));
}

Texture::Texture(std::string name, int width, int height, bool readable)
    : Asset(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)), readable_(readable) {}

std::shared_ptr<Texture> Texture::Deferred(std::string name, int width, int height, PixelSource paint) {
  auto t = std::shared_ptr<Texture>(new Texture(std::move(name), width, height, true));
  t->paint_ = std::move(paint);
  return t;
}

void Texture::MakePixels() const {
  if (!paint_ || painted_) return;
  // Set before painting, so a paint function that reads this same texture does not start painting
  // again.
  painted_ = true;
  std::vector<Color32> made = paint_();
  size_t want = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  if (made.size() != want) {
    LogError("texture {}: {} pixels made for {} x {}; left clear", name(), made.size(), width_, height_);
    made.assign(want, Color32{});
  }
  pixels_ = std::move(made);
}

bool Texture::ReleasePixels() {
  if (!paint_ || !painted_) return false;
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<Color32>().swap(pixels_);
  painted_ = false;
  return true;
}

int Texture::Wrap(int i, int size) const {
  if (wrapMode == TextureWrap::Clamp) return std::clamp(i, 0, size - 1);
  // The remainder keeps the sign of i: with size 4, -1 gives -1, which is then moved up to 3.
  int m = i % size;
  return m < 0 ? m + size : m;
}

Color32 Texture::Texel(int x, int y) const {
  return pixels_[static_cast<size_t>(Wrap(y, height_)) * static_cast<size_t>(width_) +
                 static_cast<size_t>(Wrap(x, width_))];
}

Color Texture::GetPixel(int x, int y) const {
  MakePixels();
  if (!readable_ || pixels_.empty()) {
    LogOnce(LogLevel::Error, "unreadable texture " + name(),
            "texture {} is not readable; pixel reads give (0, 0, 0, 0)", name());
    return Color::Clear();
  }
  return ToColor(Texel(x, y));
}

Color Texture::GetPixelBilinear(float u, float v) const {
  MakePixels();
  if (!readable_ || pixels_.empty()) return GetPixel(0, 0);
  // Texel centres sit at half steps, hence the - 0.5: with width 4, u = 0.5 gives x = 1.5, an even
  // mix of texels 1 and 2. At u = 0 the left neighbour is column -1, which Wrap turns into the
  // last column for Repeat or column 0 for Clamp.
  float x = u * static_cast<float>(width_) - 0.5f, y = v * static_cast<float>(height_) - 0.5f;
  float fx = std::floor(x), fy = std::floor(y);
  int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  Color a = ToColor(Texel(x0, y0)), b = ToColor(Texel(x0 + 1, y0));
  Color c = ToColor(Texel(x0, y0 + 1)), d = ToColor(Texel(x0 + 1, y0 + 1));
  return Lerp(Lerp(a, b, tx), Lerp(c, d, tx), ty);
}

void Texture::SetPixel(int x, int y, Color c) {
  MakePixels();
  // Unlike reads, writes outside the image are dropped, not wrapped.
  if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  paint_ = nullptr;  // edited: painting again would lose the edit
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = ToColor32(c);
}

void Texture::SetPixels(std::vector<Color32> pixels) {
  if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
    LogError("texture {}: {} pixels for {} x {}; ignored", name(), pixels.size(), width_, height_);
    return;
  }
  paint_ = nullptr;
  pixels_ = std::move(pixels);
}

}  // namespace cw
