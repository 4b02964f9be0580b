/*
 * Keeps each object's local pose and works out the world pose only when it is read. Setters store
 * local values and call MarkDirty, which flags the whole subtree; Refresh later climbs to the
 * nearest clean ancestor and recomputes on the way back. World-space setters convert through the
 * parent and end in the local ones. The tree itself lives in GameObject, so SetParent has to move
 * ownership there and keep scene, pose and activity in step.
 */
#include "platform/core/transform.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace cw {

// Only the local pose is taken over, because the copy may hang under a different parent.
Transform::Transform(const Transform& other, GameObject& owner)
    : Object(other),
      owner_(&owner),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::MarkDirty() {
  if (dirty_) return;  // descendants of a dirty transform are dirty already
  dirty_ = true;
  // Clean to dirty: the pose may have changed since it was last read.
  if (watchers_) ++watchedChanges_;
  for (auto& child : owner_->children_) child->transform_.MarkDirty();
}

void Transform::Refresh() const {
  if (!dirty_) return;
  if (GameObject* p = owner_->parent_) {
    const Transform& pt = p->transform_;
    // The parent must be current before its world values are used. Children are left dirty until
    // they are read.
    pt.Refresh();
    worldRotation_ = pt.worldRotation_ * localRotation_;
    worldScale_ = Scale(pt.worldScale_, localScale_);
    // Under an unrotated parent at x = 10 with scale 2, a local x of 3 lands at 10 + 2 * 3 = 16.
    worldPosition_ = pt.worldPosition_ + pt.worldRotation_ * Scale(pt.worldScale_, localPosition_);
  } else {
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    worldPosition_ = localPosition_;
  }
  dirty_ = false;
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  // Cleared so that MarkDirty does not return early: a watched transform then counts every set,
  // even if the pose was not read in between.
  dirty_ = false;
  MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
  // Normalizing stops rounding errors from building up over repeated rotations.
  localRotation_ = q.Normalized();
  dirty_ = false;
  MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  dirty_ = false;
  MarkDirty();
}

Vec3 Transform::position() const {
  Refresh();
  return worldPosition_;
}
Quat Transform::rotation() const {
  Refresh();
  return worldRotation_;
}
Vec3 Transform::lossyScale() const {
  Refresh();
  return worldScale_;
}

namespace {
// An axis with zero scale gives 0 instead of infinity or NaN, which would spread to every pose
// below.
Vec3 SafeDivide(Vec3 a, Vec3 b) {
  auto d = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
}  // namespace

void Transform::SetPosition(Vec3 p) {
  if (GameObject* parent = owner_->parent_) {
    SetLocalPosition(parent->transform_.InverseTransformPoint(p));
  } else {
    SetLocalPosition(p);
  }
}

void Transform::SetRotation(Quat q) {
  if (GameObject* parent = owner_->parent_) {
    SetLocalRotation(parent->transform_.rotation().Inverse() * q);
  } else {
    SetLocalRotation(q);
  }
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Refresh();
  return worldPosition_ + worldRotation_ * Scale(worldScale_, local);
}

// Undoes TransformPoint in reverse order: with the parent at x = 10 and scale 2, world 16 becomes
// 6, then 3.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Refresh();
  return SafeDivide(worldRotation_.Inverse() * (world - worldPosition_), worldScale_);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat q = Quat::AngleAxis(degrees, axis);
  // Turns the offset from the point, then the object itself: 180 degrees about the y axis through
  // the origin takes (2, 0, 0) to (-2, 0, 0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::Rotate(Vec3 e, bool worldSpace) {
  Quat q = Quat::Euler(e);
  if (worldSpace) {
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    SetRotation(q * rotation());
  } else {
    SetLocalRotation(localRotation_ * q);
  }
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
  Vec3 d = worldPoint - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
  if (d.SqrLength() < 1e-12f) return;
  SetRotation(Quat::LookRotation(d, up));
}

Mat4 Transform::localToWorldMatrix() const {
  Refresh();
  return Mat4::TRS(worldPosition_, worldRotation_, worldScale_);
}

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_->children_[index]->transform_;
}

// Goes down one level per path part and takes the first child of that name, without going back to
// try a namesake. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    Transform* next = nullptr;
    for (auto& child : current->owner_->children_)
      if (child->name() == part) {
        next = &child->transform_;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (auto& child : owner_->children_) {
    if (child->name() == name) return &child->transform_;
    if (Transform* t = child->transform_.FindDeep(name)) return t;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  GameObject* p = owner_->parent_;
  // A parentless object without a scene searches its own children, where it cannot be, and so gets
  // 0.
  const auto& siblings = p ? p->children_ : owner_->scene_ ? owner_->scene_->roots() : owner_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

// A transform counts as its own child, so SetParent also refuses to parent an object to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const GameObject* o = owner_; o; o = o->parent_)
    if (&o->transform_ == &ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* target = newParent ? &newParent->gameObject() : nullptr;
  if (target == owner_->parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // Read before detaching, while the old parent still defines the world pose.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();

  // Without a new parent the object becomes a root of the scene it is in.
  Scene* scene = target ? target->scene_ : owner_->scene_;
  std::unique_ptr<GameObject> self = owner_->DetachFromOwner();
  if (target) {
    owner_->parent_ = target;
    target->children_.push_back(std::move(self));
  } else if (scene) {
    scene->AdoptRoot(std::move(self));
  } else {
    self.release();  // a template root without owner would leak; callers never do this
  }
  owner_->SetScene(scene);
  dirty_ = false;
  MarkDirty();
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    // A world scale of 2 under a parent of scale 4 gives a local scale of 0.5.
    Vec3 ps = target ? target->transform_.lossyScale() : Vec3::One();
    SetLocalScale(SafeDivide(ws, ps));
  }
  if (scene) scene->TouchStructure();
  // Last, so that callbacks set off by a change of activity see the new parent, scene and pose.
  owner_->RefreshActive(target ? target->activeInHierarchy_ : true);
}

}  // namespace cw
