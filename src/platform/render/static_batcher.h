#pragma once

namespace cw {

class GameObject;
class Scene;

// What MergeStaticMeshes did.
struct StaticBatchResult {
  int renderersMerged = 0;  // originals now drawn by a batch
  int batches = 0;          // merged meshes made
  int trianglesMerged = 0;
  int objectsRemoved = 0;  // originals left with nothing to do, destroyed
};

// Bakes the static mesh renderers under `root` (the root included) into world-space meshes, one
// per tile of `tileSize` metres on the ground plane and per material, layer and shadow flags, so
// a world draws a few hundred items instead of thousands while culling still works per tile.
//
// A renderer is static when nothing can move, hide or re-paint it: its object and every object
// above it up to `root` are active and untagged and hold nothing but mesh filters, mesh renderers
// and colliders (no body, no game component, no LOD group); its material is opaque (queue below
// 3000, so see-through things keep their far-to-near order); and it is smaller than a tile.
// Groups of one are left as they are; a renderer with several materials is merged whole or not
// at all.
//
// Merged originals lose their renderer and filter; their colliders stay. An original left with
// no component and no child is destroyed at the end of the frame. The batches are children of
// `root`'s "StaticBatch" object ("Tile_x_z material"). Call once the static scenery is built.
// A group that code shows and hides as a whole (a level, an area) is merged on its own: call this
// on the group's root, so its batches hide with it, and leave it out of any wider merge.
StaticBatchResult MergeStaticMeshes(GameObject& root, float tileSize);
// Every root object of the scene together (each root counts as `root` above); the batches go in a
// new root object "StaticBatch". Only for scenes where no root or branch is hidden by code later.
StaticBatchResult MergeStaticMeshes(Scene& scene, float tileSize);

}  // namespace cw
