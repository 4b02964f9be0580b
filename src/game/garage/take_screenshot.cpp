/*
 * Polls the key each frame and saves under the first free numbered name, counting on from the last
 * number tried rather than from 1 again.
 */
#include "game/garage/take_screenshot.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/services/service_interfaces.h"

namespace cw::game {

namespace {
constexpr int kMaxNamesTried = 100000;  // a folder that claims every name must not hang the game
}

void TakeScreenshot::Update() {
  const InputSystem* input = engine().GetSystem<InputSystem>();
  if (input && input->GetKeyDown(kKey)) Capture();
}

bool TakeScreenshot::Capture() {
  ScreenshotService* screenshots = engine().services().screenshots;
  if (!screenshots) return false;
  std::string name;
  for (int tries = 0; tries < kMaxNamesTried; ++tries) {
    // Raised before use, so numbering starts at 1: with screenshot1.png and screenshot2.png
    // present, the third try takes screenshot3.png.
    ++counter_;
    name = "screenshot" + std::to_string(counter_) + ".png";
    if (!screenshots->FileExists(name)) return screenshots->Capture(name);
  }
  LogWarning("no free screenshot name found");
  return false;
}

}  // namespace cw::game
