/*
 * Packs a vector into comma-separated text and parses it back, independent of the locale.
 */
#include "platform/ui/point_arg.h"

#include <charconv>
#include <string>

namespace cw {

OpArg PointArg(Vec3 point) {
  // The shortest form of a float takes at most 15 characters, so three and two commas need 47.
  char text[64];
  char* end = text + sizeof text;
  char* p = std::to_chars(text, end, point.x).ptr;
  *p++ = ',';
  p = std::to_chars(p, end, point.y).ptr;
  *p++ = ',';
  p = std::to_chars(p, end, point.z).ptr;
  return std::string(text, p);
}

Vec3 ReadPointArg(const OpArg& argument) {
  if (auto* f = std::get_if<float>(&argument)) return {*f, 0, 0};
  Vec3 out;
  auto* s = std::get_if<std::string>(&argument);
  if (!s) return out;
  float* fields[3] = {&out.x, &out.y, &out.z};
  const char* p = s->data();
  const char* end = p + s->size();
  for (int i = 0; i < 3 && p < end; ++i) {
    auto r = std::from_chars(p, end, *fields[i]);
    // A field that fails to parse ends the loop, and it and the later ones keep their defaults.
    if (r.ec != std::errc{}) break;
    p = r.ptr;
    if (p < end && *p == ',') ++p;
  }
  return out;
}

}  // namespace cw
