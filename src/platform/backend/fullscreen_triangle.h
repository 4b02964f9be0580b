#pragma once
#include "platform/backend/gl_handle.h"

namespace cw {

// One triangle over the whole viewport, its corners made in the vertex shader (sky, blur).
class FullscreenTriangle {
 public:
  FullscreenTriangle() : vao_(GlGen(glGenVertexArrays)) {}
  void Draw() const;

 private:
  GlVertexArray vao_;
};

}  // namespace cw
