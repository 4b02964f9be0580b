/*
 * Answers permission requests from a table of preset answers on the Tick after they are queued.
 * Grants are remembered, so a mobile run sees a permission as granted only after asking for it.
 */
#include "platform/services/local_permissions.h"

#include "platform/core/log.h"

namespace cw {

bool LocalPermissions::Answer(const std::string& permission) const {
  auto it = answers_.find(permission);
  return it == answers_.end() || it->second;
}

bool LocalPermissions::IsGranted(const std::string& permission) const {
  return mobile_ ? granted_.count(permission) > 0 : Answer(permission);
}

void LocalPermissions::Request(const std::string& permission, std::function<void()> granted,
                               std::function<void()> denied) {
  pending_.push_back({permission, std::move(granted), std::move(denied)});
}

void LocalPermissions::Tick() {
  if (pending_.empty()) return;
  std::vector<Pending> answering = std::move(pending_);
  // A moved-from vector has no promised content. Emptied here, it can take requests made inside
  // the callbacks, which wait for the next Tick.
  pending_.clear();
  for (Pending& p : answering) {
    bool grant = Answer(p.permission);
    // Recorded before the callback, so IsGranted is already true inside it on mobile.
    if (grant) granted_.insert(p.permission);
    LogInfo("permission {} {}", p.permission, grant ? "granted" : "denied");
    auto& callback = grant ? p.granted : p.denied;
    if (callback) callback();
  }
}

}  // namespace cw
