/*
 * Fails every capture; Resolve has already logged a bad name, so the warning here is for plain
 * names.
 */
#include "platform/services/null_screenshots.h"

#include "platform/core/log.h"

namespace cw {

bool NullScreenshots::Capture(const std::string& fileName) {
  if (!folder_.Resolve(fileName)) return false;
  LogWarning("screenshot {} not taken: there is no window to capture", fileName);
  return false;
}

}  // namespace cw
