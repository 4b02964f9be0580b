#pragma once
#include <memory>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_behaviour.h"

namespace cw {

// A texture shown as it is over its rect: the frozen frame behind modal panels (a render texture,
// its rect stretched over the canvas), a map picture.
class RawImage final : public UiBehaviour<RawImage, Graphic> {
 public:
  static constexpr std::string_view kTypeName = "RawImage";

  std::shared_ptr<Texture> texture;
  Rect uvRect{{0, 0}, {1, 1}};

  Kind kind() const override { return Kind::RawImage; }
};

}  // namespace cw
