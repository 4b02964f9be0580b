/*
 * Smooths the unscaled frame time and writes it to a label.
 */
#include "game/props/fps.h"

#include "platform/core/engine.h"
#include "platform/ui/format.h"
#include "platform/ui/label.h"

namespace cw::game {

void Fps::Update() {
  // Moves a tenth of the way each frame: from 0, frames of 20 ms give 2, then 3.8 ms.
  smoothed += (TimeOf(*this).unscaledDeltaTime - smoothed) * kSmoothing;
  Label* target = label.Get();
  if (!target || smoothed <= 0) return;
  text_.clear();
  FormatTo(text_, "{0:0.0} ms ({1:0.} fps)", smoothed * 1000.0f, 1.0f / smoothed);
  if (text_ != target->text) target->text = text_;
}

}  // namespace cw::game
