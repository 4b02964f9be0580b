#pragma once
// Shows, hides and writes the scene objects a component holds by reference. A reference whose
// object is gone (unwired, or destroyed with its scene) is skipped: a screen missing a piece still
// runs.
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace cw::game {

inline void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}
inline void SetAllShown(const std::vector<Ref<GameObject>>& objects, bool shown) {
  for (const Ref<GameObject>& o : objects) SetShown(o, shown);
}
// Nothing when `index` is past the list.
inline void SetShownAt(const std::vector<Ref<GameObject>>& objects, size_t index, bool shown) {
  if (index < objects.size()) SetShown(objects[index], shown);
}
inline void ShowSlider(const Ref<Slider>& slider, bool shown) {
  if (Slider* s = slider.Get()) s->gameObject().SetActive(shown);
}
inline void Write(const Ref<Label>& label, std::string text) {
  if (Label* l = label.Get()) l->text = std::move(text);
}
inline void SetInteractable(const Ref<Button>& button, bool on) {
  if (Button* b = button.Get()) b->interactable = on;
}

}  // namespace cw::game
