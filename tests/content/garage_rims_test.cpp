// The rim and stance steps: rims bought once per model and refitted free on any car that offers
// them, the previews gone after the back step, the size level held in its table, out-of-range
// picks ignored, and stance priced by the car's level and moving the wheels as the rule says.
#include <cmath>
#include <string>

#include "content/catalogue/car_catalogue.h"
#include "game/car/part_keeper_simple.h"
#include "game/car/part_properties.h"
#include "game/core/profile_store.h"
#include "game/garage/tuning_stance_setter.h"
#include "garage_fixture.h"
#include "platform/physics/wheel_collider.h"
#include "platform/ui/slider.h"

namespace cw::content {
namespace {

using game::MainGarageManager;

// Plays the garage's rim and stance steps through named calls and widget clicks, then checks the
// money, the stored profile and the wheels of the car on show. A test first writes an owned car
// into the store, then opens the garage and goes through the Visual menu to the step, because the
// garage starts from what is stored. Picking, stepping and buying go through shared helpers, and
// the wheel parts are counted under the car's anchors to catch previews left behind. The stance
// tests build on the same helpers and read the wheel colliders, which follow the sliders after
// some frames.
class GarageRims : public cw::testing::GarageFixture {
 protected:
  // The player owns the car, with its stock wheels and stance stored, and it is the current car.
  void Own(std::string_view id) {
    const CarCatalogueEntry* car = FindCatalogueEntry(id);
    // A fatal assertion returns from this helper alone: with an unknown id nothing is stored and
    // the calling test still goes on.
    ASSERT_NE(car, nullptr);
    game::ProfileStore p(store);
    store.SetInt("GameStatus", 1);
    store.SetInt(game::CarOwnedKey(id), 1);
    p.Set(game::keys::CurrentCarID, std::string(id));
    // Per-car values are kept under the id followed by the key, so this one is read back in the
    // tests as "010CurrentRimID".
    p.SetForCar(std::string(id), game::keys::CurrentRimID, std::string(car->stockRimID));
    p.SetForCar(std::string(id), game::keys::CurrentTireSizeID, std::string(car->stockTireSizeID));
    p.SetForCar(std::string(id), game::keys::CurrentCamberValue, car->stockCamber);
    p.SetForCar(std::string(id), game::keys::CurrentSuspensionHeightValue, car->stockSuspensionHeight);
  }
  // The profile is written before the garage opens, and the Visual menu comes before its rim step.
  // Each call opens the garage again, so take the reference from the latest call.
  MainGarageManager& OpenRims(std::string_view id) {
    Own(id);
    MainGarageManager& g = OpenGarage();
    Call("OpenVisual");
    Call("OpenRims");
    return g;
  }
  // Finds a rim's place in the offered list by its part number, passing over empty entries. A
  // missing rim fails the test without stopping it, and the 0 returned then stands for the first
  // entry.
  int IndexOf(std::string_view partNo) {
    const auto& rims = Garage().showingRims;
    for (size_t i = 0; i < rims.size(); ++i)
      if (rims[i] && rims[i]->GetComponent<game::PartProperties>()->partNo == partNo) return static_cast<int>(i);
    ADD_FAILURE() << partNo << " is not offered";
    return 0;
  }
  // The arrow handler takes its direction from a field, so the field is set before the call: +1
  // moves to the next entry, -1 to the previous one.
  void Step(int direction) {
    Garage().currentDirection = direction;
    Call("SelectorArrow");
  }
  // The yes button is clicked only if the dialog came up, so the same helper serves picks that
  // cost nothing and balances that are too small.
  void Buy() {
    Call("ConfirmationAskCustomization");
    if (Shown(Garage().buyConfirmationParent)) Click("BuyYesButton");
  }
  // The wheel parts (rims and tyres) under each wheel anchor of the car on show: all of them, and
  // those on show.
  struct WheelParts {
    int all = 0;
    int shown = 0;
  };
  WheelParts Parts() {
    WheelParts n;
    // An empty anchor ends the inner loop at once and adds nothing to either count.
    for (const Ref<GameObject>& anchor : Garage().currentPartKeeper->wheelPositions)
      for (int i = 0; anchor && i < anchor->transform().childCount(); ++i) {
        GameObject& c = anchor->transform().GetChild(i)->gameObject();
        // Children without part properties are something other than a rim or tyre and stay out of
        // both counts.
        if (!c.GetComponent<game::PartProperties>()) continue;
        ++n.all;
        // Adds 1 for a part whose own active flag is set. With one rim and one tyre on each of
        // four wheels the total is 8.
        n.shown += c.activeSelf();
      }
    return n;
  }
  // The mounted front-left rim's and tyre's names and the rim's scale.
  std::string MountedTire() { return Garage().scp->tiresFirst[0] ? Garage().scp->tiresFirst[0]->name() : "none"; }
  // Reads the first front rim without checking the slot, so a rim has to be mounted when this is
  // called.
  float MountedRimScale() { return Garage().scp->rimsFirst[0]->transform().localScale().y; }
};

TEST_F(GarageRims, ABoughtRimIsFreeOnEveryCarThatOffersItAndNeverChargedTwice) {
  // Both rims are offered by "010" and "020"; one is reached by direct picks, the other by arrows.
  struct Case {
    const char* rim;
    int price;
    bool byArrows;
  };
  // Both cases share one store, so the first rim is still bought while the second is tried; the
  // cash is set back to 10000 each time.
  for (const Case& c : {Case{"R03", 2500, false}, Case{"R04", 3000, true}}) {
    SCOPED_TRACE(c.rim);
    MainGarageManager& g = OpenRims("010");
    store.SetInt("Cash", 10000);  // after the day's calendar reward
    // Moves to an entry either by a direct pick or by arrow steps until the index matches. The
    // index must lie in the list, or the stepping would never end.
    const auto reach = [&](int index) {
      if (!c.byArrows) return Call("SelectRims", index);
      while (Garage().currentArrayNumber < index) Step(+1);
      while (Garage().currentArrayNumber > index) Step(-1);
    };
    const int at = IndexOf(c.rim);
    reach(at);
    EXPECT_EQ(g.currentArrayNumber, at);
    EXPECT_EQ(g.currentCustomizationPrice, c.price);
    EXPECT_TRUE(Shown(g.installButton));
    Buy();
    EXPECT_EQ(Cash(), 10000 - c.price);
    EXPECT_EQ(store.GetString("010CurrentRimID"), c.rim);
    // The purchase mark carries the rim's number and no car id, which is what makes the rim free
    // on another car.
    EXPECT_EQ(store.GetString(std::string("Rim_") + c.rim), "Buy");
    EXPECT_EQ(State<std::string>("MainGarageManager.currentCustomizationMenu"), "Main") << "one step back";

    // Back on the fitted rim, away from it and back again: nothing to pay.
    Call("OpenRims");
    EXPECT_EQ(g.currentArrayNumber, at);
    EXPECT_TRUE(Shown(g.appliedBtnRim));
    // R04 is entry 3 of five, so one further is still a real entry and the pick is not ignored.
    reach(at + 1);
    reach(at);
    EXPECT_FALSE(Shown(g.installButton));
    Buy();
    EXPECT_EQ(Cash(), 10000 - c.price);

    // Another car that offers it: free to put on.
    MainGarageManager& other = OpenRims("020");
    reach(IndexOf(c.rim));
    EXPECT_TRUE(Shown(other.equipButton));
    EXPECT_FALSE(Shown(other.installButton));
    Buy();
    // The confirmation and the equip call are both tried on the owned rim, and neither may take
    // any cash.
    Call("RimEquip");
    EXPECT_EQ(Cash(), 10000 - c.price);
    EXPECT_EQ(store.GetString("020CurrentRimID"), c.rim);
    EXPECT_TRUE(Shown(other.appliedBtnRim));
    EXPECT_FALSE(Shown(other.equipButton));
  }
}

TEST_F(GarageRims, AnUnboughtRimIsNotEquippedForFreeAndAShortBalanceStoresNothing) {
  MainGarageManager& g = OpenRims("010");
  store.SetInt("Cash", 100);
  Call("SelectRims", IndexOf("R05"));
  // Called directly, whatever button is on show, so the method itself has to refuse a rim that has
  // not been bought.
  Call("RimEquip");
  EXPECT_EQ(store.GetString("010CurrentRimID"), "R01");
  Buy();
  EXPECT_EQ(Cash(), 100);
  EXPECT_EQ(store.GetString("010CurrentRimID"), "R01");
  EXPECT_EQ(store.GetString("Rim_R05"), "");
  EXPECT_TRUE(Shown(g.storePanel)) << "the market opens";
}

TEST_F(GarageRims, TheBackStepLeavesNoHiddenWheelsAndTheStoredSizeOn) {
  Own("010");
  store.SetString("010CurrentTireSizeID", "020");  // not the stock size
  MainGarageManager& g = OpenGarage();
  Call("OpenVisual");
  const WheelParts before = Parts();
  EXPECT_EQ(before.all, 8);
  EXPECT_EQ(before.shown, 8);
  // The second visit would show parts piling up if the first one left any behind.
  for (int visit = 0; visit < 2; ++visit) {
    Call("OpenRims");
    EXPECT_EQ(g.selectedTireSizeID, "040") << "editing starts at the stock size";
    // Previews of the offered parts hang under the anchors while the step is open, so the total
    // grows although the number on show stays at 8.
    EXPECT_GT(Parts().all, before.all);
    EXPECT_EQ(Parts().shown, 8) << "one rim and one tyre per wheel on show";
    // Both the rim and the size are changed without buying, so the back step has two things to
    // undo.
    Call("SelectRims", 3);
    Call("LargerRimButton");
    Call("BackButton");
    EXPECT_EQ(State<std::string>("MainGarageManager.currentCustomizationMenu"), "Main");
    const WheelParts after = Parts();
    EXPECT_EQ(after.all, before.all) << "visit " << visit;
    EXPECT_EQ(after.shown, 8);
    EXPECT_EQ(MountedTire(), "020_Tire") << "the stored size, not the stock one";
    EXPECT_FLOAT_EQ(MountedRimScale(), 1.17f);
    EXPECT_TRUE(g.showingRims.empty());
    EXPECT_TRUE(g.tiresFL.empty());
  }
}

TEST_F(GarageRims, TheSizeLevelStaysInItsTable) {
  MainGarageManager& g = OpenRims("010");
  EXPECT_EQ(g.currentRimSizeLevel, 3);
  // Five steps up from level 3 would give 8; the level stops at 6. The calls go past the button's
  // disabled state, so the limit is tested in the method itself.
  for (int i = 0; i < 5; ++i) Call("LargerRimButton");
  EXPECT_EQ(g.currentRimSizeLevel, 6);
  // Sizes run against levels: level 6 is "010", the first id, and level 0 is "070", the last.
  EXPECT_EQ(g.selectedTireSizeID, "010");
  EXPECT_NEAR(g.rimSizeBar->fillAmount(), 1.0f, 1e-4);
  EXPECT_FALSE(g.largerRimButton->interactable);
  for (int i = 0; i < 9; ++i) Call("SmallerRimButton");
  EXPECT_EQ(g.currentRimSizeLevel, 0);
  EXPECT_EQ(g.selectedTireSizeID, "070");
  EXPECT_FALSE(g.smallerRimButton->interactable);
  EXPECT_TRUE(g.largerRimButton->interactable);
  EXPECT_FLOAT_EQ(g.showingRimsFL[static_cast<size_t>(g.currentArrayNumber)]->transform().localScale().z, 0.75f);
  int tiresShown = 0;
  for (const Ref<GameObject>& t : g.tiresFL) tiresShown += t->activeSelf();
  EXPECT_EQ(tiresShown, 1);

  struct Level {
    int level;
    const char* id;
  };
  // Levels just outside the table, -1 and 7, give the middle size "040".
  for (const Level& c : {Level{-1, "040"}, Level{0, "070"}, Level{3, "040"}, Level{6, "010"}, Level{7, "040"}})
    EXPECT_EQ(g.getTireSizeID(c.level), c.id) << c.level;
  // The way back from id to level: an id that is not in the table, such as "999", gives the middle
  // level 3.
  for (const Level& c : {Level{0, "070"}, Level{2, "050"}, Level{3, "999"}, Level{3, ""}, Level{6, "010"}})
    EXPECT_EQ(g.getRimSizeLevel(c.id), c.level) << c.id;
}

TEST_F(GarageRims, TheStepButtonListEntriesAndDotsPickWhatTheyShow) {
  Own("010");
  MainGarageManager& g = OpenGarage();
  Call("OpenVisual");
  Click("RimsStepButton");
  EXPECT_EQ(State<std::string>("MainGarageManager.currentCustomizationMenu"), "Rims");
  EXPECT_EQ(State<std::string>("MainGarageManager.showingRims"), "R01,R02,R03,R04,R05");
  EXPECT_EQ(State<std::string>("MainGarageManager.tireIDs"), "010,020,030,040,050,060,070");
  // The array number counts along the ids above, so "040" is at 3. One size larger is level 4 but
  // "030", one place earlier in that list.
  EXPECT_EQ(State<int>("MainGarageManager.currentTireSizeArrayNumber"), 3);
  // On the first rim only the dots inside the track show: the fifth would lie under the arrow.
  ASSERT_EQ(g.currentArrayNumber, 0);
  ASSERT_EQ(g.selectorDots.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(g.selectorDots[i]->activeSelf(), i <= 3) << i;
  // Entry names count from 0, so this is the fourth rim, R04, at its price of 3,000.
  Click("RimEntry3");
  EXPECT_EQ(State<int>("MainGarageManager.currentArrayNumber"), 3);
  EXPECT_TRUE(g.showingRimsRR[3]->activeSelf());
  EXPECT_EQ(TextOf(g.customizationCostLabel), "3,000");
  ASSERT_EQ(g.selectorDots.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(g.selectorDots[i]->activeSelf()) << i;
  ASSERT_FALSE(ClickWidget(*g.selectorDots[1].Get()).has_value());
  Frames(1);
  EXPECT_EQ(State<int>("MainGarageManager.currentArrayNumber"), 1) << "each dot picks its own entry";
  Click("LargerRimButton");
  EXPECT_EQ(State<int>("MainGarageManager.currentRimSizeLevel"), 4);
  EXPECT_EQ(State<std::string>("MainGarageManager.selectedTireSizeID"), "030");
  Call("BackButton");
  Click("StanceStepButton");
  EXPECT_EQ(State<std::string>("MainGarageManager.currentCustomizationMenu"), "TuningStance");
  EXPECT_NEAR(State<float>("TuningStanceSetter.heightValue"), 0.12f, 1e-5);
}

TEST_F(GarageRims, APickOutsideTheListIsIgnored) {
  MainGarageManager& g = OpenRims("010");
  ASSERT_EQ(g.showingRims.size(), 5u);
  // Starting from entry 1 tells an ignored pick apart from one that falls back to entry 0.
  Call("SelectRims", 1);
  for (const int a : {-1, 5, 6, 1000}) {
    Call("SelectRims", a);
    EXPECT_EQ(g.currentArrayNumber, 1) << a;
  }
  Step(-1);
  Step(-1);  // past the first
  EXPECT_EQ(g.currentArrayNumber, 0);
  int shown = 0;
  for (const Ref<GameObject>& r : g.showingRimsFL) shown += r->activeSelf();
  EXPECT_EQ(shown, 1);
}

TEST_F(GarageRims, AStoredRimTheCarDoesNotOfferStartsTheListAtItsFirstEntry) {
  Own("010");
  store.SetString("010CurrentRimID", "R08");  // not on this car's list
  MainGarageManager& g = OpenGarage();
  Call("OpenVisual");
  Call("OpenRims");
  EXPECT_EQ(g.currentArrayNumber, 0);
  EXPECT_EQ(g.currentCustomizationPrice, 0) << "R01 is the car's stock rim: free to put back on";
  EXPECT_TRUE(Shown(g.equipButton));
}

class GarageStance : public GarageRims {
 protected:
  // Wheels 0 and 1 are the front pair, 2 and 3 the rear pair; the even ones lie on the negative x
  // side.
  float WheelX(size_t k) {
    return game::TheManager::vehicleController->wheels[k].collider->transform().localPosition().x;
  }
  float Travel() { return game::TheManager::vehicleController->wheels[0].collider->suspensionDistance; }
};

TEST_F(GarageStance, OnALevelTwoCarItCostsItsPriceAndMovesTheWheelsByTheRule) {
  Own("030");  // level 2; stock camber 0, height 0.15
  MainGarageManager& g = OpenGarage();
  store.SetInt("Cash", 10000);
  Call("OpenVisual");
  Call("OpenTuningStance");
  EXPECT_EQ(State<int>("MainGarageManager.currentCustomizationPrice"), 8000);
  EXPECT_TRUE(Shown(g.installButton));
  EXPECT_FLOAT_EQ(game::TheManager::vehicleController->steerInput, 0.0f) << "the wheels straight";
  const float front = g.scp->stockFrontPositionX, rear = g.scp->stockRearPositionX;
  game::TuningStanceSetter& setter = *g.tuningStanceSetter;
  // The height slider runs as 0.02 + 0.2 * value metres: 0.65 gives 0.15, 0.3 gives 0.08 and 1
  // gives 0.22.
  EXPECT_NEAR(setter.heightSlider->value(), 0.65f, 1e-5);

  setter.camberSlider->SetValueFromUser(0.2f);  // 3 degrees
  setter.heightSlider->SetValueFromUser(0.3f);  // 0.08 m
  Frames(2);
  // Camber pushes the wheels outward, by degrees / 400 in front and degrees / 200 at the rear: 3
  // degrees give 0.0075 and 0.015.
  EXPECT_NEAR(WheelX(0), -front - 3.0f / 400, 1e-5);
  EXPECT_NEAR(WheelX(1), front + 3.0f / 400, 1e-5);
  EXPECT_NEAR(WheelX(2), -rear - 3.0f / 200, 1e-5);
  EXPECT_NEAR(WheelX(3), rear + 3.0f / 200, 1e-5);
  EXPECT_NEAR(Travel(), 0.08f, 1e-5);
  EXPECT_FLOAT_EQ(game::TheManager::vehicleController->wheels[2].camber, 3.0f);

  Buy();
  EXPECT_EQ(Cash(), 2000);
  EXPECT_NEAR(store.GetFloat("030CurrentCamberValue"), 3.0f, 1e-5);
  EXPECT_NEAR(store.GetFloat("030CurrentSuspensionHeightValue"), 0.08f, 1e-5);
  EXPECT_EQ(State<std::string>("MainGarageManager.currentCustomizationMenu"), "Main");
  EXPECT_FALSE(Shown(g.tuningStanceParent));
  EXPECT_FLOAT_EQ(game::TheManager::vehicleController->steerInput, -0.5f);
  // Further frames show that closing the step does not bring the old height back.
  Frames(2);
  EXPECT_NEAR(Travel(), 0.08f, 1e-5) << "the car keeps what was bought";
}

TEST_F(GarageStance, LeavingWithoutBuyingPutsTheStoredStanceBack) {
  Own("040");  // camber 1.5, height 0.10
  MainGarageManager& g = OpenGarage();
  store.SetInt("Cash", 10000);
  Call("OpenVisual");
  Call("OpenTuningStance");
  g.tuningStanceSetter->camberSlider->SetValueFromUser(1.0f);
  g.tuningStanceSetter->heightSlider->SetValueFromUser(1.0f);
  Frames(2);
  EXPECT_NEAR(Travel(), 0.22f, 1e-5);
  Call("BackButton");
  Frames(2);
  EXPECT_NEAR(Travel(), 0.10f, 1e-5);
  EXPECT_FLOAT_EQ(game::TheManager::vehicleController->wheels[0].camber, 1.5f);
  EXPECT_EQ(Cash(), 10000);

  // Open and apply at once: the stance the car had, however the setter's multiplier is set.
  g.tuningStanceSetter->camberMultiplier = 0;
  g.installPartClips.clear();  // no install sound to pick from
  Call("OpenTuningStance");
  // The slider covers 15 degrees, so the stored 1.5 sits at 0.1.
  EXPECT_NEAR(g.tuningStanceSetter->camberSlider->value(), 0.1f, 1e-5);
  Buy();
  // Applying an untouched stance still costs the full price.
  EXPECT_EQ(Cash(), 10000 - 8000);
  EXPECT_NEAR(store.GetFloat("040CurrentCamberValue"), 1.5f, 1e-5);
  EXPECT_NEAR(store.GetFloat("040CurrentSuspensionHeightValue"), 0.10f, 1e-5);
}

}  // namespace
}  // namespace cw::content
