#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace cw {

// The one folder screenshots are saved in and looked up in, so the free-name search and the
// save agree. Only plain file names are accepted: nothing that climbs out of the folder.
class ScreenshotFolder {
 public:
  explicit ScreenshotFolder(std::filesystem::path directory) : directory_(std::move(directory)) {}

  const std::filesystem::path& directory() const { return directory_; }
  static bool IsPlainFileName(const std::string& name);
  // The full path for `fileName`, or nullopt (logged) when it is not a plain file name.
  std::optional<std::filesystem::path> Resolve(const std::string& fileName) const;
  bool Exists(const std::string& fileName) const;

 private:
  std::filesystem::path directory_;
};

}  // namespace cw
