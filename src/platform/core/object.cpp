/*
 * Hands out generational ids to objects and resolves them back to pointers through one
 * process-wide slot table. Constructing an Object claims a slot, and destroying it bumps that
 * slot's generation, so ids held by old handles stop matching. Cloning goes in steps: a CloneScope
 * reserves an id per original, Seal sorts the pairs for lookup, and the Object copy constructor
 * then adopts the reserved ids while Remap redirects copied handles.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <cassert>

namespace cw {

namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
// Constant-initialised, so objects made during static initialisation find them ready.
constinit std::vector<Slot> g_slots;
constinit std::vector<uint32_t> g_free;
inline std::vector<Slot>& Slots() {
  if (g_slots.empty()) [[unlikely]] {
    g_slots.reserve(1024);
    g_slots.emplace_back();  // slot 0 is the null id
  }
  return g_slots;
}
inline std::vector<uint32_t>& FreeList() { return g_free; }
CloneScope*& CurrentScope() {
  static CloneScope* scope = nullptr;
  return scope;
}
}  // namespace

Object::Object() : id_(ObjectRegistry::Allocate(this)) {}
Object::Object(const Object& original) {
  CloneScope* scope = CloneScope::Current();
  ObjectId reserved = scope ? scope->TakeReserved(original.id_) : ObjectId{};
  // Adopt the reserved id only while its slot is still empty. TakeReserved hands back the
  // original's own id when nothing was reserved for it, and a second copy of one original finds
  // the slot occupied while the first copy lives; both cases get a fresh id instead of taking over
  // a live slot.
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
  // Releasing {5, 1} leaves slot 5 at generation 2, so the old id resolves to null and the next
  // Allocate returns {5, 2}. On wraparound the counter skips 0, the generation of a default
  // ObjectId.
  if (++s.generation == 0) s.generation = 1;
  FreeList().push_back(id.index);
}

namespace {
using RemapTable = std::vector<std::pair<uint64_t, ObjectId>>;
std::vector<RemapTable>& TablePool() {
  static std::vector<RemapTable> pool;
  return pool;
}
size_t& PoolDepth() {
  static size_t depth = 0;
  return depth;
}
}  // namespace

CloneScope::CloneScope() : previous_(CurrentScope()) {
  auto& pool = TablePool();
  size_t depth = PoolDepth()++;
  if (pool.size() < 2 * (depth + 1)) pool.resize(2 * (depth + 1));
  order_ = &pool[2 * depth];
  map_ = &pool[2 * depth + 1];
  order_->clear();
  map_->clear();
  CurrentScope() = this;
}

// An id whose copy was made and already destroyed also resolves to null, but its generation has
// moved on, so Release ignores it and the slot is not put on the free list twice.
CloneScope::~CloneScope() {
  // Reserved ids whose copy was never made (nothing adopted them) go back to the pool.
  for (auto& [from, to] : *order_)
    if (ObjectRegistry::Resolve(to) == nullptr) ObjectRegistry::Release(to);
  order_->clear();
  map_->clear();
  --PoolDepth();
  CurrentScope() = previous_;
}

void CloneScope::Reserve(ObjectId original) {
  order_->emplace_back(original.Packed(), ObjectRegistry::Allocate(nullptr));
}

void CloneScope::Seal() {
  *map_ = *order_;
  std::sort(map_->begin(), map_->end(), [](auto& a, auto& b) { return a.first < b.first; });
  cursor_ = 0;
}

ObjectId CloneScope::TakeReserved(ObjectId original) {
  // Only a match moves the cursor, so a copy made out of order falls back to the binary search
  // without losing the place.
  if (cursor_ < order_->size() && (*order_)[cursor_].first == original.Packed()) return (*order_)[cursor_++].second;
  return Remap(original);
}
CloneScope* CloneScope::Current() { return CurrentScope(); }

ObjectId CloneScope::Remap(ObjectId id) {
  CloneScope* scope = CurrentScope();
  // Until Seal fills the sorted table it is empty, and ids pass through unchanged.
  if (!scope || id.IsNull()) return id;
  uint64_t key = id.Packed();
  auto it = std::lower_bound(scope->map_->begin(), scope->map_->end(), key,
                             [](const auto& e, uint64_t k) { return e.first < k; });
  return it == scope->map_->end() || it->first != key ? id : it->second;
}

}  // namespace cw
