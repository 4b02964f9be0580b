#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace cw {

// Health of the persistent copy, shown to the player as a short warning when not Ok.
enum class StoreStatus { Ok, CommitFailing, RecoveredFromBackup, StartedFresh };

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
  virtual StoreStatus Status() const { return StoreStatus::Ok; }
};

}  // namespace cw
