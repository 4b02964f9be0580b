/*
 * Steps through a sorted list of tagged objects by moving the camera, not by hiding the others.
 * Start fills the list, builds the overlay, publishes the read-outs and shows the first object.
 * Next and Previous go through Show, which recomputes the size and counts; Update then turns the
 * shown object and eases the camera towards a point that depends on that size.
 */
#include "game/props/viewer.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace cw::game {
namespace {

// Pins both anchors to one point and works out the local position by hand. In an 800×600 parent
// with a centred pivot, anchor (0.5, 1) and position (0, -20) give (0, 0.5 × 600 - 20) = (0, 280).
// An existing RectTransform is reused, so LayOutButtons can call this again on the same button.
RectTransform* Place(GameObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 sizeDelta) {
  auto* rt = object.GetComponent<RectTransform>();
  if (!rt) rt = object.AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = pivot;
  rt->sizeDelta = sizeDelta;
  // From the anchor, relative to the parent's pivot (the canvas: its centre).
  GameObject* parent = object.transform().parent() ? &object.transform().parent()->gameObject() : nullptr;
  Vec2 parentSize = parent ? RectTransform::SizeOf(*parent) : Vec2{};
  Vec2 parentPivot = parent ? RectTransform::PivotOf(*parent) : Vec2{0.5f, 0.5f};
  object.transform().SetLocalPosition({(anchor.x - parentPivot.x) * parentSize.x + position.x,
                                       (anchor.y - parentPivot.y) * parentSize.y + position.y, 0});
  return rt;
}

// `y` is the distance below the canvas's top edge; it is negated because positions grow upwards.
Label* TopLabel(GameObject& canvas, const char* name, float y, bool bold) {
  GameObject* object = canvas.CreateChild(name);
  Place(*object, {0.5f, 1}, {0.5f, 1}, {0, -y}, {900, 44});
  auto* label = object->AddComponent<Label>();
  label->fontSize = bold ? 40 : 30;
  if (bold) label->font = "bold";
  label->color = Color::White();
  label->wrap = false;
  return label;
}

}  // namespace

GameObject* Viewer::shown() const { return current >= 0 ? objects_[static_cast<size_t>(current)].Get() : nullptr; }

void Viewer::Start() {
  for (GameObject* o : gameObject().scene()->FindObjectsWithTag(kTag)) objects_.emplace_back(o);
  // The stable sort keeps objects with equal x in the order the tag search returned them.
  std::stable_sort(objects_.begin(), objects_.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
    return a->transform().position().x < b->transform().position().x;
  });
  // The list must be filled before this, since the overlay is enabled only if there are objects.
  // Show comes last because it writes to the labels made here.
  BuildOverlay();
  PublishState(engine());
  if (!objects_.empty()) Show(0);
}

void Viewer::BuildOverlay() {
  GameObject* root = gameObject().scene()->CreateObject("ViewerOverlay");
  canvas_ = root->AddComponent<Canvas>();
  title_ = TopLabel(*root, "Name", 20, true);
  lods_ = TopLabel(*root, "LodCount", 70, false);
  meshes_ = TopLabel(*root, "MeshCount", 110, false);
  tris_ = TopLabel(*root, "TotalTris", 150, false);
  // The name serves as child name, caption and click action, so it must match an operation
  // registered in BindOperations.
  auto makeButton = [&](const char* name) {
    GameObject* object = root->CreateChild(name);
    Place(*object, {0.5f, 0}, {0.5f, 0}, {}, {100, 50});
    auto* image = object->AddComponent<Image>();
    image->color = {0.12f, 0.14f, 0.18f, 0.85f};
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = image;
    button->onClick.AddAction(gameObject(), name);
    button->interactable = !objects_.empty();
    GameObject* caption = object->CreateChild("Caption");
    caption->AddComponent<RectTransform>()->StretchToParent();
    auto* label = caption->AddComponent<Label>();
    label->text = name;
    label->fontSize = 28;
    label->font = "bold";
    label->color = Color::White();
    return button;
  };
  next_ = makeButton("Next");
  previous_ = makeButton("Previous");
  // Nothing to show: no overlay at all, the buttons stay inert.
  root->SetActive(!objects_.empty());
  LayOutButtons();
}

// Each button is 10 % of the screen wide and 5 % high, 2.5 % of the height either side of the
// centre line and 5 % of the height above the bottom.
void Viewer::LayOutButtons() {
  Canvas* canvas = canvas_.Get();
  if (!canvas || !next_ || !previous_) return;
  Vec2 s = canvas->size();
  // Update calls this every frame, so the work is skipped until the canvas size changes.
  if (s == laidOutFor_) return;
  laidOutFor_ = s;
  Vec2 buttonSize{s.x * 0.1f, s.y * 0.05f};
  float gap = s.y * 0.025f, lift = s.y * 0.05f;
  // On a 1920×1080 canvas a button is 192×54 and the gap 27, so the centre is 27 + 96 = 123 and
  // "Next" spans 27 to 219 right of the middle; "Previous" mirrors it.
  float centre = gap + buttonSize.x / 2;
  Place(next_->gameObject(), {0.5f, 0}, {0.5f, 0}, {centre, lift}, buttonSize);
  Place(previous_->gameObject(), {0.5f, 0}, {0.5f, 0}, {-centre, lift}, buttonSize);
}

void Viewer::Show(int index) {
  // The old object gets its rotation back before `current` changes, because shown() depends on
  // `current`. On the first call `current` is -1 and there is nothing to restore.
  if (GameObject* old = shown()) old->transform().SetRotation(savedRotation_);
  current = index;
  GameObject* object = shown();
  if (!object) return;
  savedRotation_ = object->transform().rotation();

  // `cameraDistance` is the fallback for an object without mesh renderers.
  size = cameraDistance;
  std::vector<MeshRenderer*> renderers = object->GetComponentsInChildren<MeshRenderer>();
  if (!renderers.empty()) {
    float largest = 0;
    // Takes the longest bounds diagonal of a single renderer, not of all parts together: a 3×4×12
    // box gives 13.
    for (MeshRenderer* r : renderers) largest = std::max(largest, r->bounds().size().Length());
    size = largest;
  }
  LODGroup* group = object->GetComponentInChildren<LODGroup>();
  // An object without LOD levels counts as one level, and all its mesh renderers then stand for
  // level 0.
  lodCount = group && group->lodCount() > 0 ? group->lodCount() : 1;
  std::vector<MeshRenderer*> level0;
  if (group && group->lodCount() > 0) {
    for (const Ref<Renderer>& r : group->lods[0].renderers)
      if (auto* m = dynamic_cast<MeshRenderer*>(r.Get())) level0.push_back(m);
  } else {
    level0 = renderers;
  }
  meshCount = totalTris = 0;
  for (MeshRenderer* r : level0) {
    auto* filter = r->gameObject().GetComponent<MeshFilter>();
    // Renderers that are not drawn or have no mesh count neither as meshes nor as triangles.
    if (!r->IsDrawn() || !filter || !filter->sharedMesh) continue;
    ++meshCount;
    totalTris += filter->sharedMesh->triangleCount();
  }
  if (Label* l = title_.Get()) l->text = object->name();
  if (Label* l = lods_.Get()) l->text = "LOD Count: " + std::to_string(lodCount);
  if (Label* l = meshes_.Get()) l->text = "Mesh Count (LOD 0): " + std::to_string(meshCount);
  if (Label* l = tris_.Get()) l->text = "Total Tris: " + std::to_string(totalTris);
}

void Viewer::Next() {
  if (objects_.empty()) return;
  Show((current + 1) % objectCount());
}

void Viewer::Previous() {
  if (objects_.empty()) return;
  // The count is added first because % keeps a negative sign in C++: with three objects, going
  // back from 0 gives (0 - 1 + 3) % 3 = 2.
  Show((current - 1 + objectCount()) % objectCount());
}

void Viewer::Update() {
  LayOutButtons();
  GameObject* object = shown();
  if (!object) return;
  float dt = TimeOf(*this).deltaTime;
  object->transform().Rotate({0, turnAnglePerSecond * dt, 0}, false);
  Camera* camera = Camera::Main(engine());
  if (!camera) return;
  Transform& eye = camera->transform();
  // The camera keeps its own direction and only moves. With the object at the origin, forward (0,
  // 0, 1), size 10 and the default offset, the goal is (0, 1, -10).
  Vec3 goal = object->transform().position() - eye.forward() * size + cameraOffset;
  // A 0.02 s frame covers a tenth of the remaining way; from 0.2 s on, the clamp makes the camera
  // arrive without overshooting.
  eye.SetPosition(Lerp(eye.position(), goal, std::clamp(dt * 5, 0.0f, 1.0f)));
}

void Viewer::PublishState(Engine& engine) {
  // The viewer is looked up at each read instead of being captured, so a read with no active scene
  // or no viewer in it gives an empty value.
  auto find = [&engine]() -> Viewer* {
    Scene* scene = engine.activeScene();
    return scene ? scene->FindObjectOfType<Viewer>() : nullptr;
  };
  auto publish = [&](const char* field, auto read) {
    engine.inspector().Publish(std::string("Viewer.") + field, [find, read]() -> InspectValue {
      Viewer* v = find();
      return v ? InspectValue(read(*v)) : InspectValue{};
    });
  };
  publish("current", [](const Viewer& v) { return v.current; });
  publish("objectCount", [](const Viewer& v) { return v.objectCount(); });
  publish("size", [](const Viewer& v) { return v.size; });
  publish("lodCount", [](const Viewer& v) { return v.lodCount; });
  publish("meshCount", [](const Viewer& v) { return v.meshCount; });
  publish("totalTris", [](const Viewer& v) { return v.totalTris; });
  publish("shown", [](const Viewer& v) { return v.shown() ? v.shown()->name() : std::string(); });
}

}  // namespace cw::game
