/*
 * Holds one typed value per key, plus a flag for writes since the last Commit. Reads go straight
 * to the map, so they see a write before it is committed.
 */
#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/store/key_value_store.h"

namespace cw {

// A profile that lives only as long as the process: tests and `--profile :memory:`.
class MemoryStore : public KeyValueStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  bool Commit() override;
  bool HasPendingWrites() const override { return pending_; }

  // Refers to the live map: later writes show through it, and it must not be used after the store
  // is gone.
  const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

 private:
  // std::less<> lets find take a string_view without building a std::string first.
  std::map<std::string, Value, std::less<>> values_;
  // Raised by each setter, even when the value stays the same.
  bool pending_ = false;
};

}  // namespace cw
