#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace cw {

// Health of the persistent copy, shown to the player as a short warning when not Ok.
// Ok: saving. CommitFailing: nothing is being saved (see the reason). RecoveredFromBackup and
// StartedFresh: the profile was recovered at start; saving works.
enum class StoreStatus { Ok, CommitFailing, RecoveredFromBackup, StartedFresh };

// What the game shows about saving, cheap to read every frame. `generation` grows whenever status
// or reason changes, so a banner can tell a new state (saving again after failing included) from
// the one it already showed.
struct StoreHealth {
  StoreStatus status = StoreStatus::Ok;
  std::string reason;  // why saving fails, or how the profile was recovered; empty when saving
  uint64_t generation = 0;
};

// The profile: a typed key-value map (int32, float32, string). Reads of a missing key, or of a key
// that holds another kind, return the caller's default. Writes are visible at once; Commit() makes
// everything written since the last commit durable in one transaction (the engine calls it at the
// end of each frame, at scene change and at quit).
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;

  // Makes pending writes durable. Returns false (and keeps them pending) when the write failed.
  virtual bool Commit() = 0;
  virtual bool HasPendingWrites() const = 0;

  // Asks for the committed frames to be made durable on disk soon (after a purchase); the store
  // does it without making a frame wait.
  virtual void CheckpointSoon() {}

  const StoreHealth& Health() const { return health_; }
  StoreStatus Status() const { return health_.status; }

 protected:
  void SetHealth(StoreStatus status, std::string_view reason = {}) {
    if (status == health_.status && reason == health_.reason) return;
    health_.status = status;
    health_.reason.assign(reason);
    ++health_.generation;
  }

 private:
  StoreHealth health_;
};

}  // namespace cw
