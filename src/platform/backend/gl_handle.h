/*
 * Ties the lifetime of OpenGL objects to C++ scopes: GlGen makes a name, a GlHandle alias takes it
 * over, and the handle's destructor deletes it with the function chosen by its template argument.
 * Name 0 stands for "nothing owned", which is how moved-from and reset handles end up. Deleting
 * needs the GL context current, so handles must go before it does.
 */
#pragma once
#include <epoxy/gl.h>

#include <utility>

namespace cw {

// Owns one OpenGL object name; moving hands it over, copying is not allowed.
template <void (*Delete)(GLuint)>
class GlHandle {
 public:
  GlHandle() = default;
  explicit GlHandle(GLuint id) : id_(id) {}
  GlHandle(GlHandle&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
  GlHandle& operator=(GlHandle&& o) noexcept {
    // Without this test a self-move would delete the object it is meant to keep.
    if (this != &o) {
      Reset();
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  GlHandle(const GlHandle&) = delete;
  GlHandle& operator=(const GlHandle&) = delete;
  ~GlHandle() { Reset(); }

  GLuint get() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void Reset() {
    if (id_) Delete(id_);
    id_ = 0;
  }

 private:
  GLuint id_ = 0;
};

namespace gl_delete {
// These give every kind of object the single-argument form that GlHandle's template parameter
// requires.
inline void Buffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void VertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void Texture(GLuint id) { glDeleteTextures(1, &id); }
inline void Framebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
inline void Renderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
inline void Program(GLuint id) { glDeleteProgram(id); }
inline void Shader(GLuint id) { glDeleteShader(id); }
}  // namespace gl_delete

using GlBuffer = GlHandle<gl_delete::Buffer>;
using GlVertexArray = GlHandle<gl_delete::VertexArray>;
using GlTexture = GlHandle<gl_delete::Texture>;
using GlFramebuffer = GlHandle<gl_delete::Framebuffer>;
using GlRenderbuffer = GlHandle<gl_delete::Renderbuffer>;
using GlProgram = GlHandle<gl_delete::Program>;
using GlShader = GlHandle<gl_delete::Shader>;

inline GLuint GlGen(void (*gen)(GLsizei, GLuint*)) {
  GLuint id = 0;
  gen(1, &id);
  return id;
}

// A 2-D texture to draw into: `width` x `height` of `internalFormat`, no pixels yet, clamped at its
// edges, sampled with `filter`. Left bound.
inline GlTexture NewTargetTexture(GLint internalFormat, GLsizei width, GLsizei height, GLenum format, GLenum type,
                                  GLint filter) {
  GlTexture texture(GlGen(glGenTextures));
  glBindTexture(GL_TEXTURE_2D, texture.get());
  // Only level 0 is allocated, so `filter` must be GL_NEAREST or GL_LINEAR; a mipmap filter would
  // leave the texture incomplete, and it is no valid magnification filter either.
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace cw
