/*
 * Serves the profile from a map in memory. The getters share one typed lookup, while the setters
 * replace the whole entry and raise a flag that Commit lowers without writing anything.
 */
#include "platform/store/memory_store.h"

namespace cw {

namespace {
template <typename T, typename Map>
const T* Find(const Map& values, std::string_view key) {
  auto it = values.find(key);
  // get_if gives null when the entry holds another type: after SetInt("a", 1), GetFloat("a", 2)
  // returns the fallback 2.
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

int32_t MemoryStore::GetInt(std::string_view key, int32_t fallback) const {
  const auto* v = Find<int32_t>(values_, key);
  return v ? *v : fallback;
}

float MemoryStore::GetFloat(std::string_view key, float fallback) const {
  const auto* v = Find<float>(values_, key);
  return v ? *v : fallback;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* v = Find<std::string>(values_, key);
  return v ? *v : std::string(fallback);
}

void MemoryStore::SetInt(std::string_view key, int32_t value) {
  // Replaces the type along with the value, so a key that held a string reads as an int from here
  // on.
  values_.insert_or_assign(std::string(key), value);
  pending_ = true;
}

void MemoryStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  pending_ = true;
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  pending_ = true;
}

// True for a value of whatever type, so a typed getter may still return its fallback for this key.
bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool MemoryStore::Commit() {
  pending_ = false;
  return true;
}

}  // namespace cw
