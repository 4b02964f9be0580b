#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {

class Image;

// Shows how much of a scene load is done: fills `fill` with the share of the loading scene's
// resources built. With `shownWhileWaiting` set, that object shows only while a load waits for
// its resources (the splash shows its bar only when the garage is not ready at the end of its time).
class LoadProgressBar : public Behaviour<LoadProgressBar> {
 public:
  static constexpr std::string_view kTypeName = "LoadProgressBar";

  Ref<Image> fill;
  Ref<GameObject> shownWhileWaiting;

  void Start() override;
  void Update() override;
};

}  // namespace cw
