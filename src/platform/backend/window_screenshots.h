#pragma once
#include <string>
#include <vector>

#include "platform/services/screenshot_folder.h"
#include "platform/services/service_interfaces.h"

namespace cw {

class WindowBackend;

// The game's screenshots with a window: a capture asked for during a frame is saved once that
// frame is complete, in the same folder the game's free-name search looks in.
class WindowScreenshots : public ScreenshotService {
 public:
  WindowScreenshots(WindowBackend& backend, std::filesystem::path directory)
      : backend_(&backend), folder_(std::move(directory)) {}

  bool Capture(const std::string& fileName) override;
  bool FileExists(const std::string& fileName) const override { return folder_.Exists(fileName); }
  // Called by the window once the frame is drawn.
  void SavePending();
  bool HasPending() const { return !pending_.empty(); }

 private:
  WindowBackend* backend_;
  ScreenshotFolder folder_;
  std::vector<std::filesystem::path> pending_;
};

}  // namespace cw
