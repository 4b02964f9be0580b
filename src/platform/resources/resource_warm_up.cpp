/*
 * Flattens the requested paths into one list up front, then walks it with a single index. Step and
 * Finish both advance that index through BuildNext, so a few timed slices can be followed by a
 * Finish that picks up where they stopped. The Resources object is held by pointer and must
 * outlive the warm-up.
 */
#include "platform/resources/resource_warm_up.h"

#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace cw {

ResourceWarmUp::ResourceWarmUp(Resources& resources, const std::vector<std::string>& paths, Clock clock,
                               bool makeContent)
    : resources_(&resources), clock_(std::move(clock)), makeContent_(makeContent) {
  if (!clock_) clock_ = [] { return std::chrono::steady_clock::now(); };
  for (const std::string& path : paths) {
    if (!path.empty() && path.back() == '/') {
      std::vector<std::string> entries = resources.List(path);
      if (entries.empty()) LogWarning("warm-up: folder {} has nothing in it", path);
      paths_.insert(paths_.end(), entries.begin(), entries.end());
    } else {
      paths_.push_back(path);
    }
  }
}

void ResourceWarmUp::BuildNext() {
  // The index moves on before the build, so a path that fails still counts towards progress and
  // cannot stall the loops.
  const std::string& path = paths_[next_++];
  // A missing resource is skipped, as a scene's load would skip it; the rest still warm up.
  if (!resources_->Build(path, makeContent_))
    LogOnce(LogLevel::Warning, "warm-up " + path, "warm-up: no resource at {}", path);
}

bool ResourceWarmUp::Step(std::chrono::microseconds slice) {
  if (done()) return true;
  const auto start = clock_();
  do {
    BuildNext();
  } while (!done() && clock_() - start < slice);
  return done();
}

void ResourceWarmUp::Finish() {
  while (!done()) BuildNext();
}

float ResourceWarmUp::progress() const {
  // With 3 of 12 paths done this gives 0.25; an empty list would otherwise divide 0 by 0.
  return paths_.empty() ? 1.0f : static_cast<float>(next_) / static_cast<float>(paths_.size());
}

}  // namespace cw
