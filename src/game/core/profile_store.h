/*
 * Reads and writes a key-value store through key descriptors that carry a value's kind, name,
 * scope and fallback. The public methods assert the scope, build the full name and pass it to Read
 * or Write, where the kind, a template parameter, picks the store call at compile time. An
 * instance holds only a reference, so the store must outlive it.
 */
#pragma once
#include <cassert>
#include <string>
#include <string_view>

#include "game/core/profile_arrays.h"
#include "game/core/profile_keys.h"
#include "game/core/stored_keys.h"
#include "platform/store/key_value_store.h"

namespace cw::game {

// Typed access to the named keys of stored_keys.h: the key decides the kind, the default and how
// its name is built.
//   profile.Get(keys::Cash)                               "Cash"
//   profile.GetForPlayer(player_prefix, keys::Cash)       player_prefix + "Cash"
//   profile.GetForCar("010", keys::CurrentRimID)          "010CurrentRimID"
// Composite keys (maps, events, pickups) come from profile_keys.h and go through Raw().
class ProfileStore {
 public:
  explicit ProfileStore(KeyValueStore& store) : store_(store) {}

  template <KeyKind K>
  auto Get(const StoredKey<K>& key) const {
    // Player keys are accepted too: the bare name equals the one GetForPlayer builds from an empty
    // prefix. Like the other scope checks, this one vanishes when NDEBUG is defined.
    assert(key.scope != KeyScope::Car && "car keys need a car ID: use GetForCar");
    return Read(key, key.name);
  }
  // K is deduced from the key alone, because StoredKey<K>::Type cannot take part in deduction; the
  // value then converts to that type.
  template <KeyKind K>
  void Set(const StoredKey<K>& key, typename StoredKey<K>::Type value) {
    assert(key.scope != KeyScope::Car && "car keys need a car ID: use SetForCar");
    Write<K>(key.name, value);
  }

  template <KeyKind K>
  auto GetForPlayer(std::string_view player_prefix, const StoredKey<K>& key) const {
    assert(key.scope == KeyScope::Player && "this key is not kept per player");
    return Read(key, PlayerKey(player_prefix, key.name));
  }
  template <KeyKind K>
  void SetForPlayer(std::string_view player_prefix, const StoredKey<K>& key, typename StoredKey<K>::Type value) {
    assert(key.scope == KeyScope::Player && "this key is not kept per player");
    Write<K>(PlayerKey(player_prefix, key.name), value);
  }

  template <KeyKind K>
  auto GetForCar(std::string_view car_id, const StoredKey<K>& key) const {
    assert(key.scope == KeyScope::Car && "this key is not kept per car");
    return Read(key, CarKey(car_id, key.name));
  }
  template <KeyKind K>
  void SetForCar(std::string_view car_id, const StoredKey<K>& key, typename StoredKey<K>::Type value) {
    assert(key.scope == KeyScope::Car && "this key is not kept per car");
    Write<K>(CarKey(car_id, key.name), value);
  }

  // Access through this reference bypasses the scope checks and the keys' fallbacks.
  KeyValueStore& Raw() { return store_; }
  const KeyValueStore& Raw() const { return store_; }

 private:
  // The branches not chosen are discarded, so auto sees one return type for each kind.
  template <KeyKind K>
  auto Read(const StoredKey<K>& key, std::string_view name) const {
    if constexpr (K == KeyKind::Int) {
      return store_.GetInt(name, key.fallback);
    } else if constexpr (K == KeyKind::Float) {
      return store_.GetFloat(name, key.fallback);
    } else if constexpr (K == KeyKind::String) {
      return store_.GetString(name, key.fallback);
    } else {
      // GetColor takes no fallback, so absence is tested first. A colour that is present but
      // malformed gives transparent black, not the fallback.
      return store_.HasKey(name) ? ProfileArrays::GetColor(store_, name) : key.fallback;
    }
  }

  // K can't be deduced from these parameters, so callers spell out Write<K>.
  template <KeyKind K>
  void Write(std::string_view name, typename StoredKey<K>::Type value) {
    if constexpr (K == KeyKind::Int) {
      store_.SetInt(name, value);
    } else if constexpr (K == KeyKind::Float) {
      store_.SetFloat(name, value);
    } else if constexpr (K == KeyKind::String) {
      store_.SetString(name, value);
    } else {
      ProfileArrays::SetColor(store_, name, value);
    }
  }

  KeyValueStore& store_;
};

}  // namespace cw::game
