#include "platform/core/object.h"

#include <cassert>

namespace cw {

namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);  // slot 0 is the null id
  return slots;
}
std::vector<uint32_t>& FreeList() {
  static std::vector<uint32_t> free;
  return free;
}
CloneScope*& CurrentScope() {
  static CloneScope* scope = nullptr;
  return scope;
}
}  // namespace

Object::Object() : id_(ObjectRegistry::Allocate(this)) {}
Object::Object(const Object& original) {
  CloneScope* scope = CloneScope::Current();
  ObjectId reserved = scope ? CloneScope::Remap(original.id_) : ObjectId{};
  if (!reserved.IsNull() && reserved != original.id_ && ObjectRegistry::Resolve(reserved) == nullptr) {
    id_ = reserved;
    ObjectRegistry::Adopt(id_, this);
  } else {
    id_ = ObjectRegistry::Allocate(this);
  }
}
Object::~Object() { ObjectRegistry::Release(id_); }

Object* ObjectRegistry::Resolve(ObjectId id) {
  auto& slots = Slots();
  if (id.index == 0 || id.index >= slots.size()) return nullptr;
  const Slot& s = slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

ObjectId ObjectRegistry::Allocate(Object* object) {
  auto& slots = Slots();
  auto& free = FreeList();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = object;
  return {index, slots[index].generation};
}

void ObjectRegistry::Adopt(ObjectId id, Object* object) {
  auto& slots = Slots();
  assert(id.index < slots.size() && slots[id.index].generation == id.generation);
  slots[id.index].object = object;
}

void ObjectRegistry::Release(ObjectId id) {
  auto& slots = Slots();
  if (id.index == 0 || id.index >= slots.size()) return;
  Slot& s = slots[id.index];
  if (s.generation != id.generation) return;
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  FreeList().push_back(id.index);
}

CloneScope::CloneScope() : previous_(CurrentScope()) { CurrentScope() = this; }
CloneScope::~CloneScope() {
  // Reserved ids whose copy was never made (nothing adopted them) go back to the pool.
  for (auto& [from, to] : map_)
    if (ObjectRegistry::Resolve(to) == nullptr) ObjectRegistry::Release(to);
  CurrentScope() = previous_;
}

void CloneScope::Reserve(ObjectId original) { map_[original.Packed()] = ObjectRegistry::Allocate(nullptr); }
CloneScope* CloneScope::Current() { return CurrentScope(); }

ObjectId CloneScope::Remap(ObjectId id) {
  CloneScope* scope = CurrentScope();
  if (!scope || id.IsNull()) return id;
  auto it = scope->map_.find(id.Packed());
  return it == scope->map_.end() ? id : it->second;
}

}  // namespace cw
