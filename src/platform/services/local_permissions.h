#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/services/service_interfaces.h"

namespace cw {

// Runtime permissions as a desktop has them: nothing to ask, everything granted. Tests (and a
// phone-like run) can make it a mobile platform and choose what each request answers; answers
// come on the main thread a frame later (Tick), like a system dialog closing.
class LocalPermissions : public PermissionService {
 public:
  explicit LocalPermissions(bool mobile = false) : mobile_(mobile) {}

  // What asking for `permission` answers from now on (default: granted).
  void SetAnswer(const std::string& permission, bool grant) { answers_[permission] = grant; }

  bool IsMobilePlatform() const override { return mobile_; }
  // Desktop: as the answer would be. Mobile: only once a request granted it.
  bool IsGranted(const std::string& permission) const override;
  void Request(const std::string& permission, std::function<void()> granted, std::function<void()> denied) override;

  void Tick();

 private:
  bool Answer(const std::string& permission) const;
  struct Pending {
    std::string permission;
    std::function<void()> granted, denied;
  };
  bool mobile_;
  std::map<std::string, bool> answers_;
  std::set<std::string> granted_;
  std::vector<Pending> pending_;
};

}  // namespace cw
