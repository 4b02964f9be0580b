#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace cw {

// A generational id: index 0 is null, and a stale id (its object destroyed) never resolves.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool IsNull() const { return index == 0; }
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr uint64_t Packed() const { return (uint64_t(generation) << 32) | index; }
};

// Base of everything a handle can point at: game objects, transforms, components.
class Object {
 public:
  Object();
  Object(const Object&);  // a copy is a new object with its own id
  Object& operator=(const Object&) = delete;
  virtual ~Object();
  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

// Maps ids to live objects. Handles outlive scenes (statics keep them), so this lives as long as
// the process; all access is on the main thread.
class ObjectRegistry {
 public:
  static Object* Resolve(ObjectId id);

 private:
  friend class Object;
  friend class CloneScope;
  static ObjectId Allocate(Object* object);
  static void Adopt(ObjectId id, Object* object);
  static void Release(ObjectId id);
};

// While a template is being cloned, handles copied inside it are redirected to the clone's
// objects; handles to anything outside the template are kept as they are.
class CloneScope {
 public:
  CloneScope();
  ~CloneScope();
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;

  // Reserves the id the copy of `original` will take, so handles to it can be remapped before
  // the copy exists. Call for every object of the template before copying any of them.
  void Reserve(ObjectId original);
  // Call once every id is reserved, before copying.
  void Seal();
  static ObjectId Remap(ObjectId id);
  // The id reserved for the copy of `original`. Copies are made in the order ids were reserved,
  // so this is usually the next entry and needs no search.
  ObjectId TakeReserved(ObjectId original);
  static CloneScope* Current();

 private:
  // In reservation order, and sorted by original id once sealed; both are reused between clones
  // so cloning does not allocate.
  std::vector<std::pair<uint64_t, ObjectId>>* order_;
  std::vector<std::pair<uint64_t, ObjectId>>* map_;
  size_t cursor_ = 0;
  CloneScope* previous_;
};

// A non-owning reference that reads as null once its object is destroyed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
  Ref(const Ref& other) : id_(CloneScope::Remap(other.id_)) {}
  Ref& operator=(const Ref& other) {
    id_ = other.id_;
    return *this;
  }
  Ref& operator=(T* object) { return *this = Ref(object); }
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return id_.IsNull() ? nullptr : static_cast<T*>(ObjectRegistry::Resolve(id_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

}  // namespace cw
