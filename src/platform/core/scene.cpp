#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace cw {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { roots_.clear(); }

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
  raw->transform_.SetPositionAndRotation(position, rotation);
  TouchStructure();
  raw->RefreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
  return raw;
}

namespace {
GameObject* FindIn(const GameObject& object, std::string_view name) {
  if (object.name() == name) return const_cast<GameObject*>(&object);
  for (auto& child : object.children())
    if (GameObject* g = FindIn(*child, name)) return g;
  return nullptr;
}
void CollectTag(const GameObject& object, std::string_view tag, std::vector<GameObject*>& out) {
  if (!object.activeInHierarchy()) return;
  if (object.tag() == tag) out.push_back(const_cast<GameObject*>(&object));
  for (auto& child : object.children()) CollectTag(*child, tag, out);
}
}  // namespace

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

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
  TouchStructure();
}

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
  if (ordered)
    std::stable_sort(snapshot_.begin(), snapshot_.end(),
                     [](const Entry& a, const Entry& b) { return a.component->ExecutionOrder() < b.component->ExecutionOrder(); });
  snapshotVersion_ = structureVersion_;
  return snapshot_;
}

template <typename Fn>
void Scene::ForEachLive(Fn&& fn) {
  walk_ = Snapshot();
  for (const Entry& e : walk_) {
    if (ObjectRegistry::Resolve(e.id) != e.component) continue;  // destroyed during this pass
    Component* c = e.component;
    if (c->destroyed_ || !c->IsActiveAndEnabled()) continue;
    fn(*c);
  }
}

void Scene::FinishLoading() {
  live_ = true;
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
    if (c->enabled_ && !c->enableNotified_ && o.activeInHierarchy() && !c->destroyed_) {
      c->enableNotified_ = true;
      c->OnEnable();
    }
  }
}

void Scene::StartPass() {
  ForEachLive([](Component& c) {
    if (!c.started_ && c.awoken_) {
      c.started_ = true;
      c.Start();
    }
  });
}

void Scene::FixedUpdatePass() {
  ForEachLive([](Component& c) {
    if (c.started_) c.FixedUpdate();
  });
}

void Scene::UpdatePass() {
  ForEachLive([](Component& c) {
    if (c.started_) c.Update();
  });
}

void Scene::LateUpdatePass() {
  ForEachLive([](Component& c) {
    if (c.started_) c.LateUpdate();
  });
}

void Scene::DestroyAll() {
  for (auto& r : roots_) r->DestroyTree();
  roots_.clear();
  TouchStructure();
}

}  // namespace cw
