/*
 * Moves pictures between the framebuffer, memory and PNG files as tightly packed 8-bit RGBA.
 * FromFramebuffer reads whichever framebuffer is bound for reading and stores its top row first,
 * the order WritePng passes on to the encoder. WritePng reports failure through its return value
 * and an error text, LoadPng through an empty optional.
 */
#include "platform/backend/rgba_image.h"

#include <epoxy/gl.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace cw {

RgbaImage RgbaImage::FromFramebuffer(int width, int height) {
  RgbaImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height * 4);
  // Rows must follow each other without padding to fit the buffer. Under an alignment of 8, a row
  // 3 pixels wide would take 16 bytes instead of 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // Flip to top row first; the alpha of the back buffer means nothing in a picture.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> swap(row);
  // Swaps rows from both ends towards the middle: height 5 swaps 0 with 4 and 1 with 3, and row 2
  // stays put.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &image.pixels[y * row];
    uint8_t* b = &image.pixels[(height - 1 - y) * row];
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

bool WritePng(const std::string& path, const RgbaImage& image, std::string& error) {
  // The encoder reads width * height * 4 bytes, so a shorter buffer would be read past its end.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
    error = "no picture to save";
    return false;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  // A bare file name has no parent path and goes to the current folder without this check.
  if (target.has_parent_path() && !fs::is_directory(target.parent_path(), ec)) {
    error = "folder " + target.parent_path().string() + " does not exist";
    return false;
  }
  // Writing beside the target and renaming at the end keeps an existing picture intact until the
  // new one is complete.
  std::string temporary = path + ".partial";
  if (!stbi_write_png(temporary.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
    fs::remove(temporary, ec);
    error = "cannot write " + path + " (disk full or no permission?)";
    return false;
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    // The message is built before the cleanup, because remove overwrites ec.
    error = "cannot write " + path + ": " + ec.message();
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

std::optional<RgbaImage> LoadPng(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count and
  // is not used.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) return std::nullopt;
  RgbaImage image;
  image.width = w;
  image.height = h;
  // The pixels are copied because the decoder's buffer has to be released with stbi_image_free.
  image.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return image;
}

}  // namespace cw
