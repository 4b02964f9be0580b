#pragma once
#include <filesystem>
#include <string>

#include "platform/services/screenshot_folder.h"
#include "platform/services/service_interfaces.h"

namespace cw {

// Screenshots where there is no picture (headless): every capture fails with a log line, while
// the existence checks look at the real folder, so the game's free-name search behaves as it
// would with a window.
class NullScreenshots : public ScreenshotService {
 public:
  explicit NullScreenshots(std::filesystem::path directory) : folder_(std::move(directory)) {}

  bool Capture(const std::string& fileName) override;
  bool FileExists(const std::string& fileName) const override { return folder_.Exists(fileName); }
  const ScreenshotFolder& folder() const { return folder_; }

 private:
  ScreenshotFolder folder_;
};

}  // namespace cw
