#pragma once
#include <memory>
#include <string_view>

#include "platform/core/component.h"

namespace cw {

// Behaviour<T> for components that derive from a shared UI base (Graphic, Selectable, UiTween):
// the type name and copy-constructor cloning, on top of `Base`.
template <typename Derived, typename Base>
class UiBehaviour : public Base {
 public:
  std::string_view TypeName() const override { return Derived::kTypeName; }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  uint8_t FrameCallbacks() const override { return FrameCallbacksOf<Derived>(); }
};

}  // namespace cw
