#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cw {

// 8-bit RGBA pixels, top row first (as image files store them; OpenGL reads bottom row first).
struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;

  // Reads the bound read framebuffer's colour, `width` x `height` from the lower-left corner.
  static RgbaImage FromFramebuffer(int width, int height);
  const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Writes through a temporary file and a rename, so a full disk never leaves half an image under
// the final name. Returns false with `error` filled.
bool WritePng(const std::string& path, const RgbaImage& image, std::string& error);
std::optional<RgbaImage> LoadPng(const std::string& path);

}  // namespace cw
