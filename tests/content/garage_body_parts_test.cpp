// The body parts screen: one preview at a time, bought once, stored and worn by the car.
#include <string>

#include "game/car/part_properties.h"
#include "game/core/the_manager.h"
#include "garage_fixture.h"

namespace cw::content {
namespace {

// Walks the garage's parts screen as a player would, through named operations, and checks both the
// stored profile and the objects in the scene. Previews live in the spoiler and hood lists, while
// fitted parts hang on the parts anchor, so the two are counted separately. A list must be
// instantiated before parts can be stepped through or installed, and going back removes the
// previews and leaves the stored part on the car.
class GarageBodyParts : public cw::testing::GarageFixture {
 protected:
  // Previews of the current list on show.
  int ShownPreviews() {
    int n = 0;
    // Both lists are added up, so a preview left behind by the other list raises the count above
    // one.
    for (auto* list : {&Garage().spoilers, &Garage().hoods})
      for (const Ref<GameObject>& p : *list) n += p && p->activeSelf();
    return n;
  }
  // Mounted (not preview) parts of a kind on the parts anchor that are shown.
  int ShownMounted(std::string_view marker) {
    GameObject* anchor = Garage().partsPivot.Get();
    int n = 0;
    // Without an anchor the loop never starts and the count is zero.
    for (int i = 0; anchor && i < anchor->transform().childCount(); ++i) {
      GameObject& c = anchor->transform().GetChild(i)->gameObject();
      if (c.name().rfind("Preview", 0) != 0 && c.name().find(marker) != std::string::npos && c.activeSelf()) ++n;
    }
    return n;
  }
};

TEST_F(GarageBodyParts, ASpoilerIsPaidOnceStoredWornAndRefittedFree) {
  game::MainGarageManager& g = OpenGarage();
  store.SetInt("Cash", 20000);
  Call("OpenParts");
  Call("InstantiateSpoilers");
  ASSERT_EQ(g.spoilers.size(), 3u);
  EXPECT_EQ(ShownPreviews(), 1) << "one part on show at a time";
  EXPECT_EQ(ShownMounted("_Spoiler_"), 0) << "the fitted spoiler makes way for the preview";
  Call("NextPart");
  Call("NextPart");
  Call("NextPart");  // past the end: stays on the last
  EXPECT_EQ(g.currentPartNumber, 2);
  EXPECT_EQ(ShownPreviews(), 1);
  Call("InstallPart");
  // The last spoiler costs 8000: 20000 - 8000 = 12000. The balance must stay there through the
  // later installs.
  EXPECT_EQ(Cash(), 12000);
  EXPECT_EQ(store.GetString(g.currentCarID + "CurrentSpoilerID"), "030");
  EXPECT_EQ(game::TheManager::currentSpoilerID, "030");
  EXPECT_TRUE(Shown(g.partInstalledBadge));
  Call("PreviousPart");
  Call("PreviousPart");
  // Fitting another part first makes the later install of "030" a real refit of an owned part.
  Call("InstallPart");  // the free spoiler
  EXPECT_EQ(Cash(), 12000);
  Call("NextPart");
  Call("NextPart");
  EXPECT_EQ(TextOf(g.partPriceLabel), "OWNED · FREE");
  Call("InstallPart");
  EXPECT_EQ(Cash(), 12000) << "bought once";
  Call("BackButton");
  EXPECT_TRUE(g.spoilers.empty());
  EXPECT_EQ(ShownMounted("_Spoiler_"), 1) << "the car wears the stored spoiler, once";
}

TEST_F(GarageBodyParts, AShortBalanceOpensTheMarketAndStoresNothing) {
  game::MainGarageManager& g = OpenGarage();
  store.SetInt("Cash", 100);
  Call("OpenParts");
  Call("InstantiateHoods");
  ASSERT_FALSE(g.hoods.empty());
  const std::string before = store.GetString(g.currentCarID + "CurrentHoodID");
  Call("InstallPart");
  EXPECT_EQ(Cash(), 100);
  EXPECT_EQ(store.GetString(g.currentCarID + "CurrentHoodID"), before);
  EXPECT_TRUE(game::TheManager::marketParent && game::TheManager::marketParent->activeSelf());
  // The lists are switched without going back first, so this call has to clear the hood previews
  // itself.
  Call("InstantiateSpoilers");
  EXPECT_TRUE(g.hoods.empty()) << "switching lists removes the other list's copies";
  EXPECT_EQ(ShownPreviews(), 1);
}

}  // namespace
}  // namespace cw::content
