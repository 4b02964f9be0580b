/*
 * Finds two objects by name, brings both meshes into world space, subtracts one from the other and
 * puts the outcome in a new object. Start does the lookup and Subtract the cutting. The sources
 * are hidden only once the result is complete, so a failed check leaves the scene as it was.
 */
#include "game/props/runtime_csg.h"

#include <algorithm>

#include "game/props/prop_state.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/render/csg.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace cw::game {

void RuntimeCSG::Start() {
  PublishPropFields<RuntimeCSG>(*this,
                                {{"resultName", [](const RuntimeCSG& p) -> InspectValue { return p.resultName; }}});
  Scene* scene = gameObject().scene();
  GameObject* cube = scene ? scene->Find("Cube") : nullptr;
  GameObject* sphere = scene ? scene->Find("Sphere") : nullptr;
  if (!cube || !sphere) {
    LogError("RuntimeCSG: the scene needs a \"Cube\" and a \"Sphere\"");
    return;
  }
  if (GameObject* result = Subtract(*cube, *sphere)) LogInfo("{}", result->name());
}

GameObject* RuntimeCSG::Subtract(GameObject& target, GameObject& brush) {
  auto* targetMesh = target.GetComponent<MeshFilter>();
  auto* brushMesh = brush.GetComponent<MeshFilter>();
  if (!targetMesh || !targetMesh->sharedMesh || !brushMesh || !brushMesh->sharedMesh) {
    LogError("RuntimeCSG: '{}' and '{}' both need a mesh", target.name(), brush.name());
    return nullptr;
  }
  // The tolerance is not an argument of the cut, so it has to be set before Csg::Subtract runs.
  Csg::SetTolerance(kTolerance);
  // In world space, so the result stands where the sources stood.
  auto a = Csg::Transformed(*targetMesh->sharedMesh, target.transform().localToWorldMatrix());
  auto b = Csg::Transformed(*brushMesh->sharedMesh, brush.transform().localToWorldMatrix());
  auto mesh = Csg::Subtract(*a, *b);
  mesh->RecalculateNormals();

  // The result is given no transform of its own, because its vertices already hold world
  // positions.
  GameObject* result = gameObject().scene()->CreateObject(target.name() + " - " + brush.name());
  result->AddComponent<MeshFilter>(mesh);
  auto* renderer = result->AddComponent<MeshRenderer>();
  // Materials are listed target first, then brush, one per source submesh; the last material is
  // repeated when a source has too few. A target with two submeshes and one material, plus a brush
  // without a renderer and one submesh, gives that material twice and then a new "CSG" one.
  for (GameObject* source : {&target, &brush}) {
    auto* r = source->GetComponent<MeshRenderer>();
    size_t want = static_cast<size_t>(source == &target ? a->subMeshCount() : b->subMeshCount());
    for (size_t i = 0; i < want; ++i)
      renderer->sharedMaterials.push_back(r && !r->sharedMaterials.empty()
                                              ? r->sharedMaterials[std::min(i, r->sharedMaterials.size() - 1)]
                                              : std::make_shared<Material>("CSG"));
  }
  target.SetActive(false);
  brush.SetActive(false);
  resultName = result->name();
  return result;
}

}  // namespace cw::game
