#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/operations.h"
#include "platform/core/transform.h"

namespace cw {

class Scene;

// A node of the scene tree: a name, a tag, a layer, an active flag, a transform and components.
// A game object owns its children and its components; the scene owns its root objects.
class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // The scene this object is in; null for templates.
  Scene* scene() const { return scene_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (requires(OperationBinder<T> & b) { T::BindOperations(b); }) Operations::BindOnce<T>();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  // Depth first, this object first. Inactive objects are skipped unless asked for.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && scene_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // A new empty child at the local origin, in this object's scene (or template).
  GameObject* CreateChild(std::string name);
  GameObject* parentObject() const { return parent_; }

  // Calls the named operation on every component of this object that has it; Broadcast also goes
  // down to every active child. Returns how many components received it; when none did, logs
  // once per object and operation (a binding to a name nothing implements is a fault).
  // BroadcastMessageOptional is for the few receivers that may rightly be absent: it logs nothing.
  int SendMessage(std::string_view operation, const OpArg& arg = {});
  int BroadcastMessage(std::string_view operation, const OpArg& arg = {});
  int BroadcastMessageOptional(std::string_view operation, const OpArg& arg = {});

  // Deep copy of this tree (not attached anywhere, no callbacks run). Handles inside the tree are
  // remapped to the copy; handles to anything else, and shared assets, are kept.
  std::unique_ptr<GameObject> CloneTree() const;

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  void SetScene(Scene* scene);
  void RefreshActive(bool parentActive);
  void ActivateComponents();
  void DeactivateComponents();
  void DestroyTree();
  GameObject(const GameObject& original, int);  // the copy made by CloneTree
  std::unique_ptr<GameObject> CopyTree(GameObject* parent) const;
  void ReserveIds(CloneScope& scope) const;
  std::unique_ptr<GameObject> DetachFromOwner();
  void RemoveDestroyedComponents();
  int Deliver(std::string_view operation, const OpArg& arg);
  int DeliverDown(std::string_view operation, const OpArg& arg);
  void WarnNoReceiver(std::string_view how, std::string_view operation) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyQueued_ = false;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace cw
