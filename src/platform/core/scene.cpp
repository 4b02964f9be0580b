/*
 * Owns the object tree of one loaded scene and calls its components, one pass at a time. Tree
 * edits made here bump structureVersion_, which tells Snapshot and PrepareList that their stored
 * order is out of date. Sync keeps the callback lists current through two masks on the component:
 * listed_ says it belongs to a list, present_ that an entry still sits there. When Sync takes a
 * component out it only leaves a hole, which PrepareList clears before the next pass. RunList then
 * walks a copy and checks each id with ObjectRegistry before it touches the pointer.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace cw {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {
  TouchSearch();
}

// Emptying the roots here destroys the objects while the scene's other members still exist. The
// count is bumped afterwards so that no kept search result still passes as exact.
Scene::~Scene() {
  roots_.clear();
  TouchSearch();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  if (parent) return parent->gameObject().CreateChild(std::move(name));
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  raw->scene_ = this;
  roots_.push_back(std::move(object));
  TouchStructure();
  return raw;
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent) {
  std::unique_ptr<GameObject> copy = original.CloneTree();
  GameObject* raw = copy.get();
  if (parent) {
    raw->parent_ = &parent->gameObject();
    parent->gameObject().children_.push_back(std::move(copy));
  } else {
    roots_.push_back(std::move(copy));
  }
  // The scene is set only once the copy hangs in the tree, and activation comes last, so creation
  // callbacks find parent, scene and roots in place.
  raw->SetScene(this);
  raw->transform_.MarkDirty();
  TouchStructure();
  // The copy starts inactive, so activating it runs every creation callback, depth first.
  raw->RefreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
  return raw;
}

GameObject* Scene::Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
  std::unique_ptr<GameObject> copy = original.CloneTree();
  GameObject* raw = copy.get();
  if (parent) {
    raw->parent_ = &parent->gameObject();
    parent->gameObject().children_.push_back(std::move(copy));
  } else {
    roots_.push_back(std::move(copy));
  }
  raw->SetScene(this);
  raw->transform_.MarkDirty();
  // The pose is in world space and is converted through the parent, so parent_ must be linked by
  // now. It is set before RefreshActive so that creation callbacks already see the final place.
  raw->transform_.SetPositionAndRotation(position, rotation);
  TouchStructure();
  raw->RefreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
  return raw;
}

namespace {
// Tests an object before its children and includes inactive ones, unlike CollectTag.
GameObject* FindIn(const GameObject& object, std::string_view name) {
  if (object.name() == name) return const_cast<GameObject*>(&object);
  for (auto& child : object.children())
    if (GameObject* g = FindIn(*child, name)) return g;
  return nullptr;
}
void CollectTag(const GameObject& object, std::string_view tag, std::vector<GameObject*>& out) {
  // An inactive object ends the descent, so nothing below it is tested.
  if (!object.activeInHierarchy()) return;
  if (object.tag() == tag) out.push_back(const_cast<GameObject*>(&object));
  for (auto& child : object.children()) CollectTag(*child, tag, out);
}
}  // namespace

// For "A/B/C" the roots named "A" are tried in turn, each searching "B/C" from its own transform;
// "A/" gives the root itself. Without a slash the name may match at any depth.
GameObject* Scene::Find(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view root = nameOrPath.substr(0, slash);
    for (auto& r : roots_)
      if (r->name() == root)
        if (Transform* t = r->transform().Find(nameOrPath.substr(slash + 1))) return &t->gameObject();
    return nullptr;
  }
  for (auto& r : roots_)
    if (GameObject* g = FindIn(*r, nameOrPath)) return g;
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  auto all = FindObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) CollectTag(*r, tag, out);
  return out;
}

// Sets the ownership and parent link only; the caller must still call SetScene, as
// Transform::SetParent does.
void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
  TouchStructure();
}

// Returns null when the object is not a root of this scene. The erase keeps the order of the other
// roots, but those after it move down one index.
std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [object](auto& p) { return p.get() == object; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  roots_.erase(it);
  TouchStructure();
  return out;
}

namespace {
void Collect(GameObject& object, std::vector<Component*>& out) {
  for (auto& c : object.components()) out.push_back(c.get());
  for (auto& child : object.children()) Collect(*child, out);
}
}  // namespace

const std::vector<Scene::Entry>& Scene::Snapshot() {
  // The versions start at 0 and 1, so the first call always builds.
  if (snapshotVersion_ == structureVersion_) return snapshot_;
  static thread_local std::vector<Component*> scratch;
  scratch.clear();
  for (auto& r : roots_) Collect(*r, scratch);
  snapshot_.clear();
  bool ordered = false;
  for (Component* c : scratch) {
    snapshot_.push_back({c, c->Id()});
    ordered |= c->ExecutionOrder() != 0;
  }
  // The sort must be stable: components with equal execution order keep the depth-first order
  // Collect gave them.
  if (ordered)
    std::stable_sort(snapshot_.begin(), snapshot_.end(), [](const Entry& a, const Entry& b) {
      return a.component->ExecutionOrder() < b.component->ExecutionOrder();
    });
  snapshotVersion_ = structureVersion_;
  return snapshot_;
}

namespace {
// Shared by all scenes and raised by each Join, so a larger number means a later arrival.
uint64_t g_joinSerial = 0;
// A component with only a frame callback (list 2, bit 4) wants 4 | 1 = 5 until it starts and 4
// afterwards. One that only has Start wants 1, then 0, and so leaves the lists.
uint8_t WantedLists(uint8_t callbacks, bool started) {
  // The start list holds everything with a frame callback until it starts (it gates the others).
  // Lists 1..3 share their bit with the callback they run; list 0 is the start list.
  uint8_t want = callbacks & static_cast<uint8_t>(~kCallsStart);
  if (callbacks && !started) want |= 1;
  return want;
}
}  // namespace

void Scene::Join(Component& c) {
  // Stamped before Sync, because Sync can reach AddToRunningPass, which compares this number with
  // the pass's.
  c.joined_ = ++g_joinSerial;
  Sync(c);
}

// Compares the lists the component should be in with those it is in and changes only the
// difference, so repeated calls do no harm. Without an owner in this scene, or while inactive or
// disabled, it wants none.
void Scene::Sync(Component& c) {
  TouchSearch();
  uint8_t want = 0;
  if (c.owner_ && c.owner_->scene_ == this && c.IsActiveAndEnabled())
    want = WantedLists(c.FrameCallbacks(), c.started_);
  for (int k = 0; k < kLists; ++k) {
    uint8_t bit = static_cast<uint8_t>(1u << k);
    bool listed = c.listed_ & bit;
    if ((want & bit) && !listed) {
      c.listed_ |= bit;
      // A component switched off and on again between two passes still has its old entry; pushing
      // another would have it visited twice.
      if (!(c.present_ & bit)) {
        c.present_ |= bit;
        lists_[k].entries.push_back({&c, c.Id()});
        lists_[k].unsorted = true;
      }
      if (running_ == k) AddToRunningPass(c);
    } else if (!(want & bit) && listed) {
      // Erasing here would cost a search of the list on each change. The entry stays and present_
      // stays set until PrepareList sweeps the list.
      c.listed_ &= static_cast<uint8_t>(~bit);
      lists_[k].holesLeft = true;
    }
  }
}

void Scene::Unlist(Component& c) {
  TouchSearch();
  // Rare (an object moving to another scene), so the entries go at once: the other scene's lists
  // must be free to take the component.
  for (int k = 0; k < kLists; ++k)
    if (c.present_ & (1u << k)) std::erase_if(lists_[k].entries, [&c](const Entry& e) { return e.component == &c; });
  // With a bit left set, the next Sync would take the component as already listed and push no
  // entry.
  c.listed_ = 0;
  c.present_ = 0;
}

size_t Scene::ListedCount(int k) const {
  uint8_t bit = static_cast<uint8_t>(1u << k);
  // The id is resolved first, since a stale entry's pointer must not be read. Holes are not
  // counted.
  return static_cast<size_t>(std::count_if(lists_[k].entries.begin(), lists_[k].entries.end(), [bit](const Entry& e) {
    return ObjectRegistry::Resolve(e.id) == e.component && (e.component->listed_ & bit);
  }));
}

// Scene order as a key: execution order, then the sibling index of each object from the root
// down, then the component's index on its object. Keys compare lexicographically.
void Scene::AppendOrderKey(const Component& c, std::vector<uint32_t>& out) const {
  size_t start = out.size();
  // Flipping the top bit makes signed orders compare correctly as unsigned: -1 becomes 0x7fffffff,
  // 0 becomes 0x80000000 and 1 becomes 0x80000001.
  out.push_back(static_cast<uint32_t>(c.ExecutionOrder()) ^ 0x80000000u);
  const GameObject* o = c.owner_;
  auto& comps = o->components_;
  uint32_t ci = 0;
  while (ci < comps.size() && comps[ci].get() != &c) ++ci;
  out.push_back(ci);
  for (; o; o = o->parent_) {
    auto& siblings = o->parent_ ? o->parent_->children_ : roots_;
    uint32_t i = 0;
    while (i < siblings.size() && siblings[i].get() != o) ++i;
    out.push_back(i);
  }
  // The climb pushed the indexes from the component upwards, so all but the execution order is
  // turned round. Component 1 on the third child of the first root is pushed as order, 1, 2, 0 and
  // ends as order, 0, 2, 1.
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start) + 1, out.end());
}

// Packs the keys of all entries into keys_, each found by its start and length in keySpans_, and
// sorts indexes instead of entries, so each key is built once. Every entry's component is read,
// which is why PrepareList removes holes first. The buffers are members to keep their capacity
// between sorts.
void Scene::SortList(List& list) {
  keys_.clear();
  keySpans_.clear();
  keyOrder_.clear();
  for (const Entry& e : list.entries) {
    auto begin = static_cast<uint32_t>(keys_.size());
    AppendOrderKey(*e.component, keys_);
    keySpans_.push_back({begin, static_cast<uint32_t>(keys_.size()) - begin});
    keyOrder_.push_back(static_cast<uint32_t>(keyOrder_.size()));
  }
  auto less = [this](uint32_t a, uint32_t b) {
    auto [ab, al] = keySpans_[a];
    auto [bb, bl] = keySpans_[b];
    return std::lexicographical_compare(keys_.begin() + ab, keys_.begin() + ab + al, keys_.begin() + bb,
                                        keys_.begin() + bb + bl);
  };
  std::sort(keyOrder_.begin(), keyOrder_.end(), less);
  sorted_.clear();
  for (uint32_t i : keyOrder_) sorted_.push_back(list.entries[i]);
  list.entries.swap(sorted_);
}

void Scene::PrepareList(int k) {
  List& list = lists_[k];
  uint8_t bit = static_cast<uint8_t>(1u << k);
  if (list.holesLeft) {
    // A stale entry's component may be gone: only a resolving one is read.
    std::erase_if(list.entries, [bit](const Entry& e) {
      if (ObjectRegistry::Resolve(e.id) != e.component) return true;
      if (e.component->listed_ & bit) return false;
      // The entry is going, so the bit must go too, or a later Sync would not push a new one.
      e.component->present_ &= static_cast<uint8_t>(~bit);
      return true;
    });
    list.holesLeft = false;
  }
  // Keys are made of sibling indexes, so any change of structure can alter the order even when no
  // entry was added.
  if (list.unsorted || list.sortedVersion != structureVersion_) {
    SortList(list);
    list.unsorted = false;
    list.sortedVersion = structureVersion_;
  }
}

// A component that was already in the scene when the pass began and joins the list mid-pass is
// visited in this pass if its place comes after the one being visited, as a walk of the whole
// scene would have done.
void Scene::AddToRunningPass(Component& c) {
  // If the pass began at serial 40, a component created by one of its callbacks gets 41 or more
  // and waits for the next pass.
  if (c.joined_ > passSerial_) return;
  // It may have left the list and come back while its entry was still ahead; that entry will do.
  for (size_t i = cursor_ + 1; i < walk_.size(); ++i)
    if (walk_[i].component == &c && ObjectRegistry::Resolve(walk_[i].id) == &c) return;
  otherKey_.clear();
  AppendOrderKey(c, otherKey_);
  std::vector<uint32_t>& mine = otherKey_;
  size_t at = walk_.size();
  if (cursor_ < walk_.size() && ObjectRegistry::Resolve(walk_[cursor_].id) == walk_[cursor_].component) {
    // Before the current one: too late for this pass.
    keys_.clear();
    AppendOrderKey(*walk_[cursor_].component, keys_);
    if (!std::lexicographical_compare(keys_.begin(), keys_.end(), mine.begin(), mine.end())) return;
  }
  for (size_t i = cursor_ + 1; i < walk_.size(); ++i) {
    if (ObjectRegistry::Resolve(walk_[i].id) != walk_[i].component) continue;
    keys_.clear();
    AppendOrderKey(*walk_[i].component, keys_);
    // Goes in before the first live entry with a larger key, or at the end if there is none.
    if (std::lexicographical_compare(mine.begin(), mine.end(), keys_.begin(), keys_.end())) {
      at = i;
      break;
    }
  }
  walk_.insert(walk_.begin() + static_cast<std::ptrdiff_t>(at), Entry{&c, c.Id()});
}

// Walks a copy of list k and calls fn for each component still alive, active and enabled at its
// turn. The scene has a single walk_, cursor_ and running_, so a callback must not start another
// pass on it.
template <typename Fn>
void Scene::RunList(int k, Fn&& fn) {
  PrepareList(k);
  if (lists_[k].entries.empty()) return;
  walk_ = lists_[k].entries;
  running_ = k;
  passSerial_ = g_joinSerial;
  for (cursor_ = 0; cursor_ < walk_.size(); ++cursor_) {
    // Copied by value, because AddToRunningPass may insert into walk_ during fn and move its
    // elements.
    const Entry e = walk_[cursor_];
    if (ObjectRegistry::Resolve(e.id) != e.component) continue;  // destroyed during this pass
    Component* c = e.component;
    if (c->destroyed_ || !c->IsActiveAndEnabled()) continue;
    fn(*c);
  }
  running_ = -1;
}

// Runs Awake and OnEnable back to back for each component before going on to the next. Components
// on inactive objects are passed over with awoken_ still unset.
void Scene::FinishLoading() {
  live_ = true;
  // A copy, so a callback that rebuilds the snapshot cannot disturb the loop. With running_ at -1,
  // Sync does not insert into walk_ either.
  walk_ = Snapshot();
  for (const Entry& e : walk_) {
    if (ObjectRegistry::Resolve(e.id) != e.component) continue;
    Component* c = e.component;
    GameObject& o = c->gameObject();
    if (c->destroyed_ || !o.activeInHierarchy()) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    // Tested afresh, because Awake may have disabled the component, deactivated its object or
    // destroyed it.
    if (c->enabled_ && !c->enableNotified_ && o.activeInHierarchy() && !c->destroyed_) {
      c->enableNotified_ = true;
      c->OnEnable();
    }
  }
}

void Scene::StartPass() {
  RunList(0, [this](Component& c) {
    if (!c.started_ && c.awoken_) {
      // Set before Sync, so that the component drops out of list 0, and before Start, so that
      // nothing done there can start it twice. Components without Start pass through here too,
      // since the later passes skip them until started_ is set.
      c.started_ = true;
      Sync(c);
      if (c.FrameCallbacks() & kCallsStart) c.Start();
    }
  });
}

void Scene::FixedUpdatePass() {
  RunList(1, [](Component& c) {
    if (c.started_) c.FixedUpdate();
  });
}

void Scene::UpdatePass() {
  RunList(2, [](Component& c) {
    if (c.started_) c.Update();
  });
}

void Scene::LateUpdatePass() {
  RunList(3, [](Component& c) {
    if (c.started_) c.LateUpdate();
  });
}

void Scene::DestroyAll() {
  // Every tree gets DestroyTree before the first root is freed.
  for (auto& r : roots_) r->DestroyTree();
  roots_.clear();
  for (List& list : lists_) list.entries.clear();
  // The snapshot still holds pointers to the freed components; the new version forces a rebuild
  // before they are used.
  TouchStructure();
}

}  // namespace cw
