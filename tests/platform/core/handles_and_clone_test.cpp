// Handles that outlive their objects, and instantiate as a deep clone with remapped references.
#include <memory>

#include "engine_fixture.h"
#include "platform/resources/asset.h"

namespace cw {
namespace {

class Part : public Behaviour<Part> {
 public:
  static constexpr std::string_view kTypeName = "Part";
  Ref<Transform> anchor;            // inside the template: must follow the copy
  Ref<GameObject> outside;          // outside the template: must stay
  std::vector<Ref<Part>> siblings;  // containers of handles are remapped too
  std::shared_ptr<Asset> material;  // shared asset: the very same instance
};

class HandlesTest : public testing::EngineFixture {};

TEST_F(HandlesTest, RefReadsNullOnceDestroyedAndNeverAliasesANewObject) {
  Scene& s = LoadScene();
  GameObject* a = s.CreateObject("A");
  Ref<GameObject> ref = a;
  engine->Destroy(a);
  Frames(1);
  EXPECT_FALSE(ref);
  // The freed slot is reused with a new generation; the old handle stays null.
  GameObject* b = s.CreateObject("B");
  EXPECT_EQ(ref.Id().index, b->Id().index);
  EXPECT_FALSE(ref);
}

TEST_F(HandlesTest, CloneRemapsInnerReferencesAndKeepsOuterOnesAndAssets) {
  Scene& s = LoadScene();
  GameObject* outside = s.CreateObject("Outside");
  auto mat = std::make_shared<Asset>("paint");
  auto root = std::make_unique<GameObject>("Car");
  GameObject* wheel = root->CreateChild("Wheel");
  auto* p1 = root->AddComponent<Part>();
  auto* p2 = wheel->AddComponent<Part>();
  p1->anchor = &wheel->transform();
  p1->outside = outside;
  p1->siblings = {p2};
  p1->material = mat;

  GameObject* copy = s.Instantiate(*root);
  auto* c1 = copy->GetComponent<Part>();
  ASSERT_NE(c1, nullptr);
  EXPECT_EQ(c1->anchor.Get(), copy->transform().Find("Wheel"));
  EXPECT_NE(c1->anchor.Get(), &wheel->transform());
  EXPECT_EQ(c1->outside.Get(), outside);
  ASSERT_EQ(c1->siblings.size(), 1u);
  EXPECT_EQ(c1->siblings[0].Get(), copy->transform().Find("Wheel")->gameObject().GetComponent<Part>());
  EXPECT_EQ(c1->material.get(), mat.get());
  // The template is untouched.
  EXPECT_EQ(p1->anchor.Get(), &wheel->transform());
}

TEST_F(HandlesTest, FindByTagIsDepthFirstSceneOrderAndSkipsHidden) {
  Scene& s = LoadScene();
  GameObject* car = s.CreateObject("Car");
  const char* names[] = {"FL", "FR", "RL", "RR"};
  for (const char* n : names) car->CreateChild("axle")->CreateChild(n)->SetTag("caliper");
  GameObject* hidden = s.CreateObject("Hidden");
  hidden->SetTag("caliper");
  hidden->SetActive(false);
  auto found = engine->FindObjectsWithTag("caliper");
  ASSERT_EQ(found.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(found[i]->name(), names[i]);
}

TEST_F(HandlesTest, WorldPoseSurvivesReparentingAndEulerReadsBackInRange) {
  Scene& s = LoadScene();
  GameObject* parent = s.CreateObject("P");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  GameObject* child = s.CreateObject("C");
  child->transform().SetPosition({10, 0, 5});
  child->transform().SetParent(&parent->transform());
  Vec3 local = child->transform().localPosition();
  EXPECT_NEAR(local.x, -5.0f, 1e-4f);  // +90 about y turns +z towards +x
  EXPECT_NEAR(local.z, 0.0f, 1e-4f);
  Vec3 back = child->transform().position();
  EXPECT_NEAR(back.z, 5.0f, 1e-4f);

  child->transform().SetLocalEulerAngles({-10, -140, 370});
  Vec3 e = child->transform().localEulerAngles();
  EXPECT_NEAR(e.x, 350.0f, 1e-2f);
  EXPECT_NEAR(e.y, 220.0f, 1e-2f);
  EXPECT_NEAR(e.z, 10.0f, 1e-2f);
}

}  // namespace
}  // namespace cw
