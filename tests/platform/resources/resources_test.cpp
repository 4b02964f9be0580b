// Templates and shared assets by path.
#include "platform/resources/resources.h"

#include "engine_fixture.h"

namespace cw {
namespace {

// Checks a registry that maps paths to factories. Registering only stores the factory; a load runs
// it, names the result and shares it with later loads. Templates are covered first, then assets,
// which can be released and built anew.
TEST(ResourcesTest, FolderListingIsNameOrderWithoutSubfoldersAndMissingIsNull) {
  Resources r;
  for (const char* p : {"CarPrefabs/020_Car", "CarPrefabs/010_Car", "CarPrefabs/old/005_Car", "Misc/HeadLight"})
    r.RegisterTemplate(p, [] { return std::make_unique<GameObject>(); });
  auto cars = r.LoadAll("CarPrefabs/");
  ASSERT_EQ(cars.size(), 2u);
  EXPECT_EQ(cars[0]->name(), "010_Car");  // the asset's name is the base name of its path
  EXPECT_EQ(cars[1]->name(), "020_Car");
  EXPECT_EQ(r.Load("CarPrefabs/999_Car"), nullptr);
  EXPECT_EQ(r.Load("CarPrefabs/010_Car"), cars[0]);  // built once, then shared
}

// Both builders name their object, but only the first registration asks to keep that name; the
// other gets the last part of its path, "3".
TEST(ResourcesTest, ATemplateRegisteredToKeepItsNameKeepsTheBuildersName) {
  Resources r;
  r.RegisterTemplate(
      "Events/EventStarters/0/TimeTrial/3", [] { return std::make_unique<GameObject>("TimeTrialStart3"); },
      Resources::TemplateNaming::KeepBuilderName);
  r.RegisterTemplate("Events/EventStarters/0/Parkour/3", [] { return std::make_unique<GameObject>("ParkourStart3"); });
  EXPECT_EQ(r.Load("Events/EventStarters/0/TimeTrial/3")->name(), "TimeTrialStart3");
  EXPECT_EQ(r.Load("Events/EventStarters/0/Parkour/3")->name(), "3");
}

TEST(ResourcesTest, ReleasingUnusedAssetsKeepsHeldOnesWithTheirEdits) {
  Resources r;
  int builds = 0;
  r.RegisterAsset("CarMaterials/rim", [&] {
    ++builds;
    return std::make_shared<Asset>("");
  });
  std::shared_ptr<Asset> held = r.LoadAsset<Asset>("CarMaterials/rim");
  held->SetName("edited");
  // The test's own pointer still holds the asset, so nothing is released and the edited name
  // survives.
  EXPECT_EQ(r.ReleaseUnusedAssets(), 0);
  EXPECT_EQ(r.LoadAsset<Asset>("CarMaterials/rim")->name(), "edited");
  held.reset();
  EXPECT_EQ(r.ReleaseUnusedAssets(), 1);
  r.LoadAsset<Asset>("CarMaterials/rim");
  // One build for the first load and one after the release; the load in between reused the held
  // asset.
  EXPECT_EQ(builds, 2);
}

}  // namespace
}  // namespace cw
