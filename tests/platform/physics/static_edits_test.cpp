// Static colliders among many: a move (by the object itself, an ancestor or a new parent), a
// scale or a field edit reaches the physics world within one round of the per-step checks, and at
// once when transforms are synced for queries, though poses are compared only after a change.
#include <cmath>
#include <functional>
#include <string>

#include "physics_fixture.h"
#include "platform/physics/detail/physics_world.h"

namespace cw {
namespace {

constexpr int kWalls = 1000;  // several rounds of PhysicsWorld::kStaticChecksPerStep

class StaticEditsTest : public testing::PhysicsFixture {
 public:                         // the cases' edits reach in
  GameObject* holder = nullptr;  // parent of the target, at the origin
  GameObject* other = nullptr;   // an empty object at (40, 0, 0)
  GameObject* target = nullptr;  // a 2 m box at (0, 1, 0) under `holder`
  Scene* scene = nullptr;

  void Build() {
    TearDown();
    PhysicsFixture::SetUp();
    LoadScene([&](Scene& s) {
      scene = &s;
      for (int i = 0; i < kWalls / 2; ++i) Box(s, "Wall", {200.0f + i * 3, 1, 200}, {1, 2, 1}, 0);
      holder = s.CreateObject("Holder");
      target = holder->CreateChild("Target");
      target->transform().SetLocalPosition({0, 1, 0});
      target->AddComponent<BoxCollider>()->size = {2, 2, 2};
      for (int i = 0; i < kWalls / 2; ++i) Box(s, "Wall", {200.0f + i * 3, 1, -200}, {1, 2, 1}, 0);
      other = s.CreateObject("Other");
      other->transform().SetPosition({40, 0, 0});
    });
    Steps(1);
  }
  // What a ray straight down at (x, z) meets first, or "" for nothing.
  std::string Below(float x, float z) {
    RaycastHit hit;
    if (!physics->Raycast({x, 50, z}, {0, -1, 0}, hit)) return "";
    return hit.gameObject()->name();
  }
};

struct EditCase {
  const char* name;
  std::function<void(StaticEditsTest&)> edit;
  float x, z;        // where a ray now meets the target
  float oldX, oldZ;  // where it no longer does ("" expected); NAN: nothing to check
};

TEST_F(StaticEditsTest, EveryKindOfChangeIsSeenWithinARoundOfChecksAndAtOnceWhenSynced) {
  const EditCase cases[] = {
      {"moved by itself",
       [](StaticEditsTest& t) {
         t.target->transform().SetPosition({10, 1, 0});
       },
       10, 0, 0, 0},
      {"moved by its parent",
       [](StaticEditsTest& t) {
         t.holder->transform().SetPosition({0, 0, 12});
       },
       0, 12, 0, 0},
      {"given a new parent", [](StaticEditsTest& t) { t.target->transform().SetParent(&t.other->transform(), false); },
       40, 0, 0, 0},
      {"its pose read elsewhere before the step",
       [](StaticEditsTest& t) {
         t.target->transform().SetPosition({-10, 1, 0});
         (void)t.target->transform().position();
       },
       -10, 0, 0, 0},
      {"scaled by its parent",
       [](StaticEditsTest& t) {
         t.holder->transform().SetLocalScale({4, 1, 4});
       },
       3.5f, 0, NAN, NAN},
      {"resized",
       [](StaticEditsTest& t) {
         t.target->GetComponent<BoxCollider>()->size = {8, 2, 8};
       },
       3.5f, 3.5f, NAN, NAN},
      {"made a trigger", [](StaticEditsTest& t) { t.target->GetComponent<BoxCollider>()->isTrigger = true; }, NAN, NAN,
       0, 0},
      {"moved while hundreds of statics join",
       [](StaticEditsTest& t) {
         t.target->transform().SetPosition({-20, 1, 0});
         for (int i = 0; i < 600; ++i) Box(*t.scene, "Late", {200.0f + i * 3, 1, 400}, {1, 2, 1}, 0);
       },
       -20, 0, 0, 0},
  };
  // Steps in two rounds of checks of every static, late joiners included (a round restarts when
  // the list grows).
  const int rounds =
      2 * ((kWalls + 1 + 600) / static_cast<int>(physics_detail::PhysicsWorld::kStaticChecksPerStep) + 1);
  for (bool synced : {true, false}) {
    for (const EditCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (synced ? ", synced for a query" : ", stepping"));
      Build();
      ASSERT_EQ(Below(0, 0), "Target");
      ASSERT_EQ(Below(3.5f, 3.5f), "");
      Steps(5);  // nothing has changed for a while: poses are no longer compared
      c.edit(*this);
      if (synced) {
        physics->SyncTransforms();
      } else {
        Steps(rounds);
      }
      if (!std::isnan(c.x)) {
        EXPECT_EQ(Below(c.x, c.z), "Target");
      }
      if (!std::isnan(c.oldX)) {
        EXPECT_EQ(Below(c.oldX, c.oldZ), "");
      }
    }
  }
}

}  // namespace
}  // namespace cw
