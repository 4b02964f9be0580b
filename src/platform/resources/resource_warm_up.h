#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace cw {

class Resources;

// Builds the templates and assets a scene will load before it loads them, a bounded slice of work
// per call, so the scene on screen meanwhile keeps its frame rate. Progress is the share of listed
// resources built, so a loading bar shows the work done, not the time gone by.
class ResourceWarmUp {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::microseconds kDefaultSlice{4000};

  ResourceWarmUp() = default;
  // Each path names a template or an asset; a path ending in '/' stands for every entry directly in
  // that folder (listed now, so the total is known from the start). `clock` is for tests.
  // With `makeContent`, assets also make what they would make on first use (a window warms the
  // garage's music and pictures; a headless run leaves them unmade, as it never plays or draws them).
  ResourceWarmUp(Resources& resources, const std::vector<std::string>& paths, Clock clock = {},
                 bool makeContent = false);

  // Builds resources until `slice` has passed: at least one per call, none once all are built (a
  // single resource is not split, so a slice overruns by at most one). True when all are built.
  bool Step(std::chrono::microseconds slice = kDefaultSlice);
  // Builds everything left at once.
  void Finish();

  bool done() const { return next_ >= paths_.size(); }
  size_t total() const { return paths_.size(); }
  size_t built() const { return next_; }
  // Built over listed, from 0 to 1; 1 when nothing was listed.
  float progress() const;

 private:
  void BuildNext();

  Resources* resources_ = nullptr;
  std::vector<std::string> paths_;
  size_t next_ = 0;
  Clock clock_;
  bool makeContent_ = false;
};

}  // namespace cw
