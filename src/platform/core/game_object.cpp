/*
 * Keeps the object tree and decides when component callbacks run. Awake and OnEnable wait until
 * the owner is in a live scene and active in the hierarchy; awoken_ and enableNotified_ record
 * what was delivered, so Awake comes once and OnDisable follows only a delivered OnEnable.
 * Destruction marks and notifies first, and a separate step frees components. Cloning reserves ids
 * for the whole tree before it copies anything.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace cw {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then components, so no component outlives the objects below it.
  children_.clear();
  components_.clear();
}

Transform& Component::transform() const { return owner_->transform(); }
bool Component::InScene() const { return owner_ && owner_->scene(); }
// Needs an owner that is in a scene, since both pointers are followed unchecked; InScene() tells
// whether that holds.
Engine& Component::engine() const { return owner_->scene()->engine(); }
Component::~Component() = default;

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_ && owner_->scene_) owner_->scene_->Sync(*this);
  // A component that has not had Awake is left to ActivateComponents, which delivers Awake before
  // OnEnable.
  if (!owner_ || !owner_->scene_ || !owner_->scene_->IsLive() || !owner_->activeInHierarchy_ || !awoken_) return;
  if (enabled && !enableNotified_) {
    enableNotified_ = true;
    OnEnable();
  } else if (!enabled && enableNotified_) {
    enableNotified_ = false;
    OnDisable();
  }
}

GameObject* GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = child.get();
  raw->parent_ = this;
  // Plain assignments are enough: the new child has no components to Join, and its activeSelf_
  // starts true, so its hierarchy state equals the parent's.
  raw->scene_ = scene_;
  raw->activeInHierarchy_ = activeInHierarchy_;
  children_.push_back(std::move(child));
  if (scene_) scene_->TouchStructure();
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  if (!scene_) return;
  scene_->TouchStructure();
  scene_->Join(*c);
  if (scene_->IsLive() && activeInHierarchy_) ActivateComponents();
}

void GameObject::SetTag(std::string tag) {
  tag_ = std::move(tag);
  Scene::TouchSearch();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = activeSelf_ && parentActive;
  // An unchanged state ends the walk, as the subtree already agrees with it: when a parent is
  // switched off, a child whose activeSelf_ is false was inactive before and needs no callbacks.
  if (now == activeInHierarchy_) return;
  // Stored before the callbacks so that they see the new state. A callback may call SetActive and
  // change it again, so the children are handed the field, not `now`.
  activeInHierarchy_ = now;
  bool live = scene_ && scene_->IsLive();
  if (live) {
    if (now) {
      ActivateComponents();
    } else {
      DeactivateComponents();
    }
  }
  if (scene_)
    for (size_t i = 0; i < components_.size(); ++i) scene_->Sync(*components_[i]);
  // Index loop: a callback above may add children.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::ActivateComponents() {
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (!c->awoken_) {
      // Set before the call, because Awake may add a component and so re-enter this loop; the
      // inner pass must not run the same Awake again.
      c->awoken_ = true;
      c->Awake();
    }
    // Awake may have disabled or destroyed the component or switched the object off, so each
    // condition is read afresh.
    if (c->enabled_ && !c->enableNotified_ && activeInHierarchy_ && !c->destroyed_) {
      c->enableNotified_ = true;
      c->OnEnable();
    }
  }
}

void GameObject::DeactivateComponents() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->enableNotified_) {
      c->enableNotified_ = false;
      c->OnDisable();
    }
    // Routines end with the object's activity; named calls only pause (see RoutineScheduler).
    if (scene_) scene_->engine().routines().StopOwnedBy(c->Id(), false);
  }
}

void GameObject::SetScene(Scene* scene) {
  if (scene_ != scene) {
    for (auto& c : components_)
      if (scene_) scene_->Unlist(*c);
    // Changes between the two loops because Unlist must go to the old scene and Join to the new
    // one.
    scene_ = scene;
    for (auto& c : components_)
      if (scene_) scene_->Join(*c);
  }
  for (auto& child : children_) child->SetScene(scene);
}

// Marks components destroyed, deepest objects first, without freeing them. OnDestroy goes only to
// components that had Awake, and a repeated call skips what is already marked.
void GameObject::DestroyTree() {
  for (auto& child : children_) child->DestroyTree();
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    if (c->enableNotified_) {
      c->enableNotified_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    if (scene_) scene_->Sync(*c);
    if (scene_) scene_->engine().routines().StopOwnedBy(c->Id());
  }
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    // Ownership moves out before the erase, which would otherwise delete this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
  }
  if (scene_) return scene_->ReleaseRoot(this);
  return nullptr;
}

void GameObject::RemoveDestroyedComponents() {
  std::erase_if(components_, [](auto& c) { return c->destroyed_; });
}

int GameObject::Deliver(std::string_view operation, const OpArg& arg) {
  int received = 0;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Neither enabled_ nor the active state is checked, so SendMessage reaches inactive objects
    // too.
    if (c->destroyed_ || !Operations::Has(c->TypeName(), operation)) continue;
    ++received;
    Operations::Call(*c, operation, arg);
  }
  return received;
}

int GameObject::DeliverDown(std::string_view operation, const OpArg& arg) {
  // The flag counts only inside a scene, because copies made by CopyTree start with it false.
  if (scene_ && !activeInHierarchy_) return 0;
  int received = Deliver(operation, arg);
  for (size_t i = 0; i < children_.size(); ++i) received += children_[i]->DeliverDown(operation, arg);
  return received;
}

void GameObject::WarnNoReceiver(std::string_view how, std::string_view operation) const {
  // Built from the name, not the id, so objects sharing a name share one warning per operation.
  std::string key = fmt::format("{} {} {}", how, name_, operation);
  LogOnce(LogLevel::Warning, key, "{} {} on {}: nothing receives it", how, operation, name_);
}

int GameObject::SendMessage(std::string_view operation, const OpArg& arg) {
  int received = Deliver(operation, arg);
  if (received == 0) WarnNoReceiver("SendMessage", operation);
  return received;
}

int GameObject::BroadcastMessage(std::string_view operation, const OpArg& arg) {
  if (scene_ && !activeInHierarchy_) return 0;
  int received = DeliverDown(operation, arg);
  if (received == 0) WarnNoReceiver("BroadcastMessage", operation);
  return received;
}

int GameObject::BroadcastMessageOptional(std::string_view operation, const OpArg& arg) {
  return DeliverDown(operation, arg);
}

// Skips destroyed components just as CopyTree does; the two walks must agree on what gets copied.
void GameObject::ReserveIds(CloneScope& scope) const {
  scope.Reserve(Id());
  scope.Reserve(transform_.Id());
  for (auto& c : components_)
    if (!c->destroyed_) scope.Reserve(c->Id());
  for (auto& child : children_) child->ReserveIds(scope);
}

std::unique_ptr<GameObject> GameObject::CopyTree(GameObject* parent) const {
  // The copy adopts the id reserved for this object (Object's copy constructor does that), so
  // the handles copied below already point at it.
  auto copy = std::unique_ptr<GameObject>(new GameObject(*this, 0));
  copy->parent_ = parent;
  copy->components_.reserve(components_.size());
  copy->children_.reserve(children_.size());
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    auto cc = c->Clone();
    cc->owner_ = copy.get();
    copy->components_.push_back(std::move(cc));
  }
  for (auto& child : children_) copy->children_.push_back(child->CopyTree(copy.get()));
  return copy;
}

// The copy starts inactive in the hierarchy, so a later RefreshActive(true) sees a change and
// activates it. Scene and parent keep their null defaults.
GameObject::GameObject(const GameObject& o, int)
    : Object(o),
      name_(o.name_),
      tag_(o.tag_),
      layer_(o.layer_),
      activeSelf_(o.activeSelf_),
      activeInHierarchy_(false),
      transform_(o.transform_, *this) {}

// All ids are reserved before the first copy, since a component may hold a handle to an object
// that is copied later. The scope has to stay alive until CopyTree returns.
std::unique_ptr<GameObject> GameObject::CloneTree() const {
  CloneScope scope;
  ReserveIds(scope);
  scope.Seal();
  return CopyTree(nullptr);
}

}  // namespace cw
