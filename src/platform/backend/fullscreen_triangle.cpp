#include "platform/backend/fullscreen_triangle.h"

namespace cw {

void FullscreenTriangle::Draw() const {
  glDisable(GL_CULL_FACE);  // the triangle winds counter-clockwise
  glBindVertexArray(vao_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
}

}  // namespace cw
