#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/ui/label.h"

namespace cw::game {

// The three labels of a speed-camera icon: name, purpose and cash. On its first frame, when its
// parent start is a speed camera, it writes "SPEED CAMERA", the required speed in the shown unit
// (rounded up) and the cash reward. Without labels of its own it takes a card from the HUD's
// WorldIconLabels, which draws them over the icon.
class EventIconKeeper : public Behaviour<EventIconKeeper> {
 public:
  static constexpr std::string_view kTypeName = "EventIconKeeper";

  Ref<Label> eventNameLabel;
  Ref<Label> eventPurposeLabel;
  Ref<Label> eventCashLabel;

  void Start() override;
};

}  // namespace cw::game
