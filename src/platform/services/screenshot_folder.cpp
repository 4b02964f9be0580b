/*
 * Tests a screenshot name against a list of allowed characters before joining it to the folder.
 * Exists goes through Resolve as well, so a refused name counts as absent.
 */
#include "platform/services/screenshot_folder.h"

#include <system_error>

#include "platform/core/log.h"

namespace cw {

bool ScreenshotFolder::IsPlainFileName(const std::string& name) {
  // "." and ".." would pass the character test below, yet they name directories.
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  for (char c : name) {
    // Path separators are not in the list: "shot 1.png" passes, "a/b.png" does not.
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
              c == '-' || c == ' ';
    if (!ok) return false;
  }
  return true;
}

std::optional<std::filesystem::path> ScreenshotFolder::Resolve(const std::string& fileName) const {
  if (!IsPlainFileName(fileName)) {
    LogWarning("screenshot: refused file name of {} characters that is not a plain file name", fileName.size());
    return std::nullopt;
  }
  return directory_ / fileName;
}

bool ScreenshotFolder::Exists(const std::string& fileName) const {
  auto path = Resolve(fileName);
  std::error_code ec;
  // With the error_code overload a failed lookup gives false instead of throwing.
  return path && std::filesystem::exists(*path, ec);
}

}  // namespace cw
