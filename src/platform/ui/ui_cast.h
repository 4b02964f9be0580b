#pragma once
#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"

namespace cw {

// Exact-type lookups of the UI's own final component classes by type name. The per-frame walks
// over every widget (layout, hit test, drawing) would otherwise spend most of their time in
// dynamic_cast, which compares type names through the whole class hierarchy.
template <typename T>
T* UiAs(Component* c) {
  return c->TypeName() == T::kTypeName ? static_cast<T*>(c) : nullptr;
}
template <typename T>
const T* UiAs(const Component* c) {
  return c->TypeName() == T::kTypeName ? static_cast<const T*>(c) : nullptr;
}

template <typename T>
T* FindUi(const GameObject& object) {
  for (auto& c : object.components())
    if (T* t = UiAs<T>(c.get())) return t;
  return nullptr;
}

inline Graphic* UiGraphic(Component* c) {
  std::string_view name = c->TypeName();
  if (name == Image::kTypeName) return static_cast<Image*>(c);
  if (name == Label::kTypeName) return static_cast<Label*>(c);
  if (name == RawImage::kTypeName) return static_cast<RawImage*>(c);
  return nullptr;
}
inline const Graphic* UiGraphic(const Component* c) { return UiGraphic(const_cast<Component*>(c)); }

inline Graphic* FindGraphic(const GameObject& object) {
  for (auto& c : object.components())
    if (Graphic* g = UiGraphic(c.get())) return g;
  return nullptr;
}

}  // namespace cw
