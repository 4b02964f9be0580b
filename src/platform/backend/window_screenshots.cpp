/*
 * Queues the path of each requested capture and later writes the whole queue from the window's
 * picture; a save that fails is logged and dropped, because the queue is emptied either way.
 */
#include "platform/backend/window_screenshots.h"

#include "platform/backend/window_backend.h"
#include "platform/core/log.h"

namespace cw {

bool WindowScreenshots::Capture(const std::string& fileName) {
  auto path = folder_.Resolve(fileName);
  if (!path) return false;
  pending_.push_back(*path);
  return true;
}

void WindowScreenshots::SavePending() {
  for (auto& path : pending_) {
    std::string error;
    if (backend_->SaveScreenshot(path.string(), error)) {
      LogInfo("screenshot saved: {}", path.filename().string());
    } else {
      LogWarning("screenshot {} not saved: {}", path.filename().string(), error);
    }
  }
  pending_.clear();
}

}  // namespace cw
