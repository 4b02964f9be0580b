#pragma once
#include <string>

namespace cw {

// A shared, loaded asset (material, texture, clip...). Loading one path always gives the same
// instance, so edits to it last for the rest of the run.
class Asset {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  virtual ~Asset() = default;
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Makes what the asset makes on first use (a deferred texture's pixels, a clip's samples), for a
  // warm-up that wants it ready before it is first drawn or heard.
  virtual void MakeContent() {}

 private:
  std::string name_;
};

}  // namespace cw
