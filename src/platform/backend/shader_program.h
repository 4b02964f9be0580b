#pragma once
#include <string>
#include <string_view>

#include "platform/backend/gl_handle.h"
#include "platform/core/math.h"

namespace cw {

// A linked vertex + fragment program. A compile or link failure is logged once with the driver's
// message and leaves the program invalid; drawing with it then does nothing.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  // `fragmentPrefix` (defines, shared functions) goes between the version line and the fragment.
  bool Build(std::string_view name, std::string_view vertex, std::string_view fragment,
             std::string_view fragmentPrefix = {});
  bool valid() const { return static_cast<bool>(program_); }
  GLuint id() const { return program_.get(); }
  void Use() const { glUseProgram(program_.get()); }
  GLint Location(const char* uniform) const { return glGetUniformLocation(program_.get(), uniform); }
  // Binds the named sampler uniform to a texture unit (once, after Build).
  void SetSampler(const char* uniform, int unit) const;

  static void Set(GLint loc, float v) { glUniform1f(loc, v); }
  static void Set(GLint loc, int v) { glUniform1i(loc, v); }
  static void Set(GLint loc, Vec2 v) { glUniform2f(loc, v.x, v.y); }
  static void Set(GLint loc, Vec3 v) { glUniform3f(loc, v.x, v.y, v.z); }
  static void Set(GLint loc, Vec4 v) { glUniform4f(loc, v.x, v.y, v.z, v.w); }
  static void Set(GLint loc, Color c) { glUniform4f(loc, c.r, c.g, c.b, c.a); }
  static void Set(GLint loc, const Mat4& m) { glUniformMatrix4fv(loc, 1, GL_FALSE, m.m); }

 private:
  GlProgram program_;
};

}  // namespace cw
