// Materials are shared assets: an edit through any holder is seen by every other, and lasts.
#include <memory>

#include "engine_fixture.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace cw {
namespace {

// Registers one material, one mesh and a car template built from them, then checks through
// pointers and property values that the template, its copies and direct loads all reach the same
// material object. The template's builder fetches both assets by path from the engine's resources,
// so each car body gets the registered material and not one of its own. The fixture tests load a
// scene before they instantiate cars. The plain material tests at the end need no engine and cover
// duplication, defaults and missing properties.
class MaterialSharingTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The base set-up has to run first, because the registrations go through engine. The template
    // builder keeps r by reference, so it may only run while these resources exist.
    Resources& r = engine->resources();
    r.RegisterAsset<Material>("CarMaterials/body", [] { return std::make_shared<Material>("", "Car"); });
    r.RegisterAsset<Mesh>("Meshes/body", [] { return BuildBox({2, 1, 4}); });
    r.RegisterTemplate("CarPrefabs/010_Car", [&r] {
      auto car = std::make_unique<GameObject>();
      GameObject* body = car->CreateChild("Body");
      body->AddComponent<MeshFilter>(r.LoadAsset<Mesh>("Meshes/body"));
      body->AddComponent<MeshRenderer>()->sharedMaterials = {r.LoadAsset<Material>("CarMaterials/body")};
      return car;
    });
  }
  // There are no null checks: the car must have a child named Body with a MeshRenderer on it, as
  // the template above builds it.
  static MeshRenderer* BodyOf(GameObject* car) {
    return car->transform().Find("Body")->gameObject().GetComponent<MeshRenderer>();
  }
};

TEST_F(MaterialSharingTest, EditThroughOneCopyIsTheMaterialOfTheTemplateTheOtherCopyAndTheLoader) {
  LoadScene();
  GameObject* proto = engine->resources().Load("CarPrefabs/010_Car");
  GameObject* a = engine->Instantiate(*proto);
  GameObject* b = engine->Instantiate(*proto, {5, 0, 0}, Quat::Identity());

  auto tex = std::make_shared<Texture>("vinyl_flames", 4, 4);
  std::shared_ptr<Material> m = BodyOf(a)->material();
  m->SetColor({0.8f, 0.1f, 0.1f, 0.6f});
  m->SetFloat("_Glossiness", 0.92f * 0.5f);
  m->SetColor("_OverlayColor", {0, 0, 1, 1});
  m->SetMainTexture(tex);

  // Addresses are compared, so a copy with equal values would still fail.
  for (GameObject* holder : {proto, a, b}) EXPECT_EQ(BodyOf(holder)->material().get(), m.get()) << holder->name();
  EXPECT_EQ(engine->resources().LoadAsset<Material>("CarMaterials/body").get(), m.get());
  EXPECT_EQ(BodyOf(b)->material()->color(), (Color{0.8f, 0.1f, 0.1f, 0.6f}));
  EXPECT_FLOAT_EQ(BodyOf(b)->material()->GetFloat("_Glossiness"), 0.46f);
  EXPECT_EQ(BodyOf(b)->material()->mainTexture(), tex);
}

TEST_F(MaterialSharingTest, EditsSurviveReleasingUnusedAssetsAndTheNextScene) {
  LoadScene();
  engine->Instantiate(*engine->resources().Load("CarPrefabs/010_Car"));
  // A raw pointer holds no share of the material, so the test itself does not keep it alive
  // through the release below.
  Material* edited = engine->resources().LoadAsset<Material>("CarMaterials/body").get();
  edited->SetColor("_OverlayColor", {0, 1, 0, 1});

  // The garage leaves; the loader releases what nothing holds (the template holds the material);
  // the driving scene builds the car again.
  LoadScene({}, "SceneLoader");
  engine->resources().ReleaseUnusedAssets();
  EXPECT_EQ(engine->resources().LoadAsset<Material>("CarMaterials/body").get(), edited);
  // The car is created in the scene's set-up callback and is expected to be the first root, which
  // is how the next line finds it.
  LoadScene([&](Scene& s) { s.Instantiate(*engine->resources().Load("CarPrefabs/010_Car")); }, "Freeroam2");
  GameObject* car = engine->activeScene()->roots().front().get();
  EXPECT_EQ(BodyOf(car)->material()->GetColor("_OverlayColor"), (Color{0, 1, 0, 1}));
}

TEST(MaterialTest, DuplicateIsTheOnlyCopyAndIsIndependent) {
  auto shared = std::make_shared<Material>("skid", "Transparent");
  shared->SetFloat("_Alpha", 1);
  // The copy takes over the shader and the values set so far; lowering its alpha to 0.1 must leave
  // the source at 1.
  auto copy = shared->Duplicate("skid (copy)");
  copy->SetFloat("_Alpha", 0.1f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1);
  EXPECT_FLOAT_EQ(copy->GetFloat("_Alpha"), 0.1f);
  EXPECT_EQ(copy->shader, "Transparent");
}

TEST(MaterialTest, MainColourAndTextureOffsetAndMissingProperties) {
  Material m("sky");
  EXPECT_EQ(m.color(), Color::White());  // every material starts with a white main colour
  m.SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(m.color(), (Color{0.5f, 0.5f, 0.5f, 1}));
  // The offset starts at (0, 0), so adding (-0.5, 0) * 0.5 gives (-0.25, 0).
  m.SetMainTextureOffset(m.mainTextureOffset() + Vec2{-0.5f, 0} * 0.5f);
  EXPECT_EQ(m.mainTextureOffset(), (Vec2{-0.25f, 0}));
  EXPECT_FALSE(m.HasProperty("_Rotation"));
  EXPECT_EQ(m.GetFloat("_Rotation"), 0);  // logged once, read as zero
  m.SetFloat("_Rotation", 12);
  EXPECT_TRUE(m.HasProperty("_Rotation"));
  EXPECT_EQ(m.GetTexture("_BumpMap"), nullptr);
}

}  // namespace
}  // namespace cw
