// Static batching: what is merged draws the same triangles in the same places, per tile and
// material; whatever can move, hide or be re-painted keeps its own renderer.
#include "platform/render/static_batcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/render/lod_group.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"

namespace cw {
namespace {

// A component that moves its object: anything outside the inert set counts.
class Spinner : public Behaviour<Spinner> {
 public:
  static constexpr std::string_view kTypeName = "Spinner";
};

// Edge length of a tile, handed to each merge below. A piece at x 85 falls in tile 0 and one at x
// 110 in tile 1, so the x positions in the tests decide which pieces may share a batch.
constexpr float kTile = 100;

class StaticBatcherTest : public testing::EngineFixture {
 protected:
  std::shared_ptr<Material> stone = std::make_shared<Material>("Stone");
  std::shared_ptr<Material> wood = std::make_shared<Material>("Wood");

  // Builds one drawable piece. The position is in world space even under a parent, which is why a
  // chimney is given its house's x plus 1, while the scale is local and multiplies with the
  // parent's.
  static GameObject* Drawn(Scene& s, Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                           std::shared_ptr<Material> material, Vec3 at, Quat rotation = {}, Vec3 scale = Vec3::One()) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform().SetPositionAndRotation(at, rotation);
    o->transform().SetLocalScale(scale);
    o->AddComponent<MeshFilter>(std::move(mesh));
    o->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
    return o;
  }

  struct Drawing {
    int items = 0;
    int triangles = 0;
    Bounds bounds;
  };
  // Counts what would be drawn at the moment of the call, by collecting a fresh render world from
  // the engine. Calling it before and after a merge therefore compares the drawn result and not
  // the object tree.
  Drawing Drawn() {
    RenderWorld world;
    world.Collect(*engine);
    Drawing d;
    for (const MeshRenderer* r : world.meshRenderers) {
      Bounds b = r->bounds();
      // The first renderer replaces the default bounds instead of growing them, so the default
      // value takes no part in the union. The cast makes both arms void, as the conditional
      // operator needs here.
      d.items == 0 ? (void)(d.bounds = b) : d.bounds.Encapsulate(b);
      ++d.items;
      d.triangles += r->triangleCount();
    }
    return d;
  }
  // Compares opposite corners with a small tolerance, because merged vertices may differ from the
  // originals by float rounding.
  static void ExpectNear(const Bounds& a, const Bounds& b) {
    for (auto [x, y] : {std::pair{a.min(), b.min()}, std::pair{a.max(), b.max()}}) {
      EXPECT_NEAR(x.x, y.x, 1e-3f);
      EXPECT_NEAR(x.y, y.y, 1e-3f);
      EXPECT_NEAR(x.z, y.z, 1e-3f);
    }
  }
};

TEST_F(StaticBatcherTest, MergesPerTileAndMaterialDrawingTheSameTrianglesInTheSamePlaces) {
  StaticBatchResult result;
  Drawing before;
  LoadScene([&](Scene& s) {
    Transform* town = &s.CreateObject("Town")->transform();
    // Two tiles (x < 100 and x ≥ 100), two materials each, turned, scaled and nested pieces.
    for (int i = 0; i < 8; ++i) {
      // Gives x 10, 35, 60 and 85 in tile 0, then 110 to 185 in tile 1. Each tile thus gets two
      // stone houses, two wooden ones and four stone chimneys: six stone pieces and two wooden.
      float x = 10.0f + 25.0f * static_cast<float>(i);
      GameObject* house = Drawn(s, town, "House" + std::to_string(i), BuildBox({4, 6, 4}), i % 2 ? wood : stone,
                                {x, 3, 20}, Quat::Euler(0, 17.0f * static_cast<float>(i), 0), {1, 1.5f, 1});
      Drawn(s, &house->transform(), "Chimney", BuildCylinder(0.4f, 2, 8), stone, {x + 1, 8, 21});
    }
    // Must be measured before the merge on the next line, since the originals stop being drawn
    // after it.
    before = Drawn();
    result = MergeStaticMeshes(*s.roots().front(), kTile);
  });
  EXPECT_EQ(result.renderersMerged, 16);
  EXPECT_EQ(result.batches, 4);  // (tile 0, tile 1) × (stone, wood)
  Drawing after = Drawn();
  EXPECT_EQ(after.items, 4);
  EXPECT_EQ(after.triangles, before.triangles);
  EXPECT_EQ(result.trianglesMerged, before.triangles);
  ExpectNear(after.bounds, before.bounds);

  // Each batch keeps to its tile, so the camera still culls tile by tile.
  GameObject* holder = engine->activeScene()->roots().front()->children().back().get();
  EXPECT_EQ(holder->name(), "StaticBatch");
  for (auto& batch : holder->children()) {
    Bounds b = batch->GetComponent<MeshRenderer>()->bounds();
    bool west = batch->name().starts_with("Tile_0_");
    // The 5 units of slack let a piece overhang the edge of its tile. The piece centres nearest
    // the border at 100 are a chimney at 86 and a house at 110.
    EXPECT_TRUE(west ? b.max().x < kTile + 5 : b.min().x > kTile - 5) << batch->name();
  }
}

// Two pieces that differ only in having a child. "Plain" has nothing left once its drawing is
// merged, so its object goes; "Post" carries a marker, so its object has to outlive its renderer
// and filter.
TEST_F(StaticBatcherTest, OriginalsLoseOnlyTheirDrawingAndEmptyOnesGoAway) {
  GameObject* withChild = nullptr;
  LoadScene([&](Scene& s) {
    GameObject* root = s.CreateObject("Root");
    Drawn(s, &root->transform(), "Plain", BuildBox({1, 1, 1}), stone, {1, 0, 1});
    withChild = Drawn(s, &root->transform(), "Post", BuildBox({1, 1, 1}), stone, {3, 0, 1});
    s.CreateObject("Marker", &withChild->transform());
    MergeStaticMeshes(*root, kTile);
  });
  Frames(1);  // the removals happen at the end of the frame
  GameObject* root = engine->activeScene()->roots().front().get();
  std::vector<std::string> names;
  for (auto& c : root->children()) names.push_back(c->name());
  // Children are compared in order: the surviving post keeps its place and the batch holder is
  // appended last.
  EXPECT_EQ(names, (std::vector<std::string>{"Post", "StaticBatch"}));
  EXPECT_EQ(withChild->GetComponent<MeshRenderer>(), nullptr);
  EXPECT_EQ(withChild->GetComponent<MeshFilter>(), nullptr);
  EXPECT_EQ(withChild->children().size(), 1u);
}

// Each case puts one piece among two plain ones in a tile; that piece must keep its renderer.
struct KeptCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture the fixture; what a case
  // alters has to arrive through the parameters.
  void (*spoil)(GameObject& piece, GameObject& parent, std::shared_ptr<Material>& material);
};

// The two plain pieces always merge with each other, so a count of exactly 2 shows both that the
// merge ran and that it passed over the spoiled piece.
TEST_F(StaticBatcherTest, WhatCanMoveHideOrChangeIsNeverMerged) {
  const KeptCase cases[] = {
      {"a component of its own", [](GameObject& o, GameObject&, auto&) { o.AddComponent<Spinner>(); }},
      {"a component above it", [](GameObject&, GameObject& p, auto&) { p.AddComponent<Spinner>(); }},
      {"a tag", [](GameObject& o, GameObject&, auto&) { o.SetTag("destructibleProp"); }},
      {"a tag above it", [](GameObject&, GameObject& p, auto&) { p.SetTag("detailArea"); }},
      {"a see-through material",
       [](GameObject& o, GameObject&, auto& m) {
         // The copy is made before the queue is changed. Writing to the original would also alter
         // "A" and "B", which share it, and the cases that follow.
         m = m->Duplicate("Glass");
         m->renderQueue = 3000;
         o.GetComponent<MeshRenderer>()->SetMaterial(m);
       }},
      {"a renderer in an LOD group",
       [](GameObject& o, GameObject& p, auto&) {
         // The group sits on the piece's parent and refers to the renderer, so the renderer itself
         // carries no sign of belonging to it.
         p.AddComponent<LODGroup>()->lods.push_back({0.1f, {o.GetComponent<MeshRenderer>()}});
       }},
      {"bigger than a tile",
       [](GameObject& o, GameObject&, auto&) {
         // Only one side, 150 against a tile of 100, is too long; that is enough to keep the piece
         // out.
         o.GetComponent<MeshFilter>()->sharedMesh = BuildBox({150, 1, 1});
       }},
      {"a disabled renderer",
       [](GameObject& o, GameObject&, auto&) { o.GetComponent<MeshRenderer>()->SetEnabled(false); }},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* piece = nullptr;
    LoadScene([&](Scene& s) {
      GameObject* root = s.CreateObject("Root");
      GameObject* holder = s.CreateObject("Group", &root->transform());
      // "A" and "B" hang from the root and not from "Group", so a component or tag put on the
      // group affects the piece alone.
      Drawn(s, &root->transform(), "A", BuildBox({1, 1, 1}), stone, {1, 0, 1});
      Drawn(s, &root->transform(), "B", BuildBox({1, 1, 1}), stone, {3, 0, 1});
      piece = Drawn(s, &holder->transform(), "Piece", BuildBox({1, 1, 1}), stone, {5, 0, 1});
      auto material = stone;
      c.spoil(*piece, *holder, material);
      StaticBatchResult r = MergeStaticMeshes(*root, kTile);
      EXPECT_EQ(r.renderersMerged, 2);
    });
    // Removals wait for the end of the frame, so without this frame a wrongly merged piece could
    // still show its renderer below.
    Frames(1);
    ASSERT_NE(piece->GetComponent<MeshRenderer>(), nullptr);
    // The one case that switched its renderer off itself; in the others the merge must not have
    // disabled it.
    if (std::string(c.name) != "a disabled renderer") {
      EXPECT_TRUE(piece->GetComponent<MeshRenderer>()->enabled());
    }
  }
}

// The two benches share a tile and a material and would make a batch if their parent were active.
// The statue is the only wooden piece, so its batch would have a single member. Hence no batch at
// all.
TEST_F(StaticBatcherTest, InactiveBranchesAndSingletonsStayAsTheyAre) {
  GameObject* hidden = nullptr;
  GameObject* single = nullptr;
  LoadScene([&](Scene& s) {
    GameObject* root = s.CreateObject("Root");
    GameObject* details = s.CreateObject("Details", &root->transform());
    hidden = Drawn(s, &details->transform(), "Bench", BuildBox({1, 1, 1}), stone, {1, 0, 1});
    Drawn(s, &details->transform(), "Bench2", BuildBox({1, 1, 1}), stone, {2, 0, 1});
    details->SetActive(false);  // shown later by code: must still show its benches then
    single = Drawn(s, &root->transform(), "Statue", BuildBox({1, 1, 1}), wood, {4, 0, 1});
    StaticBatchResult r = MergeStaticMeshes(*root, kTile);
    EXPECT_EQ(r.batches, 0);
  });
  Frames(1);
  EXPECT_NE(hidden->GetComponent<MeshRenderer>(), nullptr);
  EXPECT_NE(single->GetComponent<MeshRenderer>(), nullptr);
}

TEST_F(StaticBatcherTest, MirroredAndMultiMaterialPiecesKeepTheirFacesAndMaterials) {
  GameObject* lone = nullptr;
  LoadScene([&](Scene& s) {
    GameObject* root = s.CreateObject("Root");
    // A box mirrored in x, and two-material signs: the two in tile 0 are merged whole (both their
    // batches made); the one in tile 1 would make a batch of one for its wood, so it stays, and so
    // does the rock that would have shared its stone batch.
    Drawn(s, &root->transform(), "Mirrored", BuildBox({1, 1, 1}), stone, {1, 0, 1}, {}, {-1, 1, 1});
    Drawn(s, &root->transform(), "Plain", BuildBox({1, 1, 1}), stone, {3, 0, 1});
    auto twoParts = std::make_shared<Mesh>("TwoParts");
    AppendMesh(*twoParts, *BuildBox({1, 1, 1}));
    // Copied first, because the calls below overwrite the mesh's triangles. A box has 12
    // triangles, or 36 indices, so each half of 18 becomes a submesh of 6 triangles.
    std::vector<uint32_t> all = twoParts->indices();
    twoParts->SetTriangles(std::vector<uint32_t>(all.begin(), all.begin() + 18), 0);
    twoParts->SetTriangles(std::vector<uint32_t>(all.begin() + 18, all.end()), 1);
    for (float x : {5.0f, 7.0f, 150.0f}) {
      // Overwritten on each pass, so after the loop it points to the last sign, at x 150 in tile
      // 1.
      lone = Drawn(s, &root->transform(), "Sign", twoParts, stone, {x, 0, 1});
      // Materials pair with submeshes by index: the first half of the box is stone, the second
      // wood.
      lone->GetComponent<MeshRenderer>()->sharedMaterials = {stone, wood};
    }
    Drawn(s, &root->transform(), "Rock", BuildBox({1, 1, 1}), stone, {152, 0, 1});
    StaticBatchResult r = MergeStaticMeshes(*root, kTile);
    // The mirrored box, the plain one and the signs at x 5 and 7. A sign counts once here although
    // its parts go to two batches.
    EXPECT_EQ(r.renderersMerged, 4);
    EXPECT_EQ(r.batches, 2);  // tile 0: stone and wood
  });
  ASSERT_NE(lone->GetComponent<MeshRenderer>(), nullptr);
  RenderWorld world;
  world.Collect(*engine);
  ASSERT_EQ(world.meshRenderers.size(), 4u);  // two batches, the lone sign and the rock
  int triangles = 0;
  for (const MeshRenderer* r : world.meshRenderers) {
    const Mesh& m = *r->mesh();
    triangles += m.triangleCount();
    // Every face winds clockwise seen from where its normals point.
    for (size_t i = 0; i < m.indices().size(); i += 3) {
      Vec3 a = m.vertices()[m.indices()[i]], b = m.vertices()[m.indices()[i + 1]], c = m.vertices()[m.indices()[i + 2]];
      // Mirroring flips the winding: corners (0,0), (0,1), (1,0) give a cross product with z -1,
      // and negating x turns it into +1. The merge must therefore reverse the index order of the
      // mirrored box, or its faces would point inwards.
      Vec3 face = Cross(b - a, c - a);
      EXPECT_GT(Dot(face, m.normals()[m.indices()[i]]), 0) << r->gameObject().name() << " triangle " << i / 3;
    }
  }
  // Six boxes of 12 triangles each, merged or not: mirrored, plain, three signs and the rock. A
  // lost or doubled submesh would change the sum.
  EXPECT_EQ(triangles, 6 * 12);
}

// Both levels use the same material and lie in the same tile, so one merge over both would give a
// single batch that could not be half hidden. Merging each level by its own root puts its batch
// below that root, where SetActive reaches it.
TEST_F(StaticBatcherTest, AGroupMergedOnItsOwnHidesWithItsBatches) {
  GameObject* levels[2] = {};
  LoadScene([&](Scene& s) {
    for (int l = 0; l < 2; ++l) {
      levels[l] = s.CreateObject("Level" + std::to_string(l));
      for (int i = 0; i < 3; ++i)
        Drawn(s, &levels[l]->transform(), "Flag", BuildBox({1, 2, 1}), stone, {2.0f * i, 1, 10.0f * l});
      MergeStaticMeshes(*levels[l], kTile);
    }
  });
  EXPECT_EQ(Drawn().items, 2);
  levels[1]->SetActive(false);  // as the stunt map's set-up shows only the stored level
  Drawing shown = Drawn();
  EXPECT_EQ(shown.items, 1);
  // Level 0 stands at z 0 and level 1 at z 10, so this tells which of the two is still drawn.
  EXPECT_LT(shown.bounds.max().z, 5);
}

// Merges after the scene has already run a frame, and through the overload that takes a whole
// scene. With no single root to hang from, the batch holder becomes a new root at the end of the
// list.
TEST_F(StaticBatcherTest, MergesALiveSceneToo) {
  Scene& s = LoadScene();
  GameObject* root = s.CreateObject("Root");
  for (int i = 0; i < 3; ++i) Drawn(s, &root->transform(), "Rock", BuildSphere(1, 8, 6), stone, {2.0f * i, 0, 0});
  Frames(1);
  StaticBatchResult r = MergeStaticMeshes(s, kTile);
  EXPECT_EQ(r.batches, 1);
  Frames(1);
  EXPECT_EQ(Drawn().items, 1);
  EXPECT_EQ(s.roots().back()->name(), "StaticBatch");
}

}  // namespace
}  // namespace cw
