#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace cw {

class GameObject;

// Position, rotation and scale of a game object relative to its parent. The tree itself (who owns
// whom) is kept by GameObject; Transform gives the familiar parent/child view of it.
class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform& other, GameObject& owner);

  GameObject& gameObject() const { return *owner_; }

  // Local pose.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
  void SetLocalScale(Vec3 s);

  // World pose (scale is the lossy product of the parents' scales).
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  void SetPositionAndRotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return rotation().Inverse() * world; }
  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  // Rotates about `axis` (world) through the world point `point`.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void Rotate(Vec3 eulerDegrees, bool worldSpace = false);
  void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());
  Mat4 localToWorldMatrix() const;

  // Hierarchy.
  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  // Direct child by name, or a path "a/b/c" of names.
  Transform* Find(std::string_view path) const;
  // First descendant of that name, depth first.
  Transform* FindDeep(std::string_view name) const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  bool IsChildOf(const Transform& ancestor) const;

  // Watched transforms (static colliders): any change of a watched transform's world pose, by
  // itself or through an ancestor or a new parent, bumps one process-wide count, so a watcher
  // reads their poses only after the count moved. Counted, for several watchers of one transform.
  void Watch() const { ++watchers_; }
  void Unwatch() const {
    if (watchers_ > 0) --watchers_;
  }
  static uint64_t WatchedChanges() { return watchedChanges_; }

 private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();
  void Refresh() const;

  GameObject* owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  mutable bool dirty_ = true;
  mutable uint16_t watchers_ = 0;
  static inline uint64_t watchedChanges_ = 0;
  mutable Vec3 worldPosition_{};
  mutable Quat worldRotation_{};
  mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace cw
