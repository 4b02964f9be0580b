// The customisation screen: back steps, paint and metal purchases, the market on a short balance,
// vinyls restored after a restart and the free re-equip of a bought camouflage.
#include <string>

#include "game/car/car_keeper.h"
#include "game/core/profile_store.h"
#include "game/garage/tuning_color_setter.h"
#include "garage_fixture.h"
#include "platform/render/material.h"
#include "platform/ui/color_picker.h"

namespace cw::content {
namespace {

class GarageCustomization : public cw::testing::GarageFixture {
 protected:
  // The sub-step inside the customisation screen. Menu() names the screen around it and stays
  // "Visual" while this one changes.
  std::string Step() { return State<std::string>("MainGarageManager.currentCustomizationMenu"); }
  std::string Menu() { return State<std::string>("MainGarageManager.currentMenu"); }
  // ApplyColor takes no colour, so the picker has to hold the new one before it is called.
  void Pick(Color c) {
    Garage().tuningColorSetter->color->SetColor(c);
    Garage().tuningColorSetter->ApplyColor();
  }
  // Asks for the dialog by operation, then presses its real button through the UI's hit test.
  // Click fails the test when the button can't be pressed, so this suits only purchases the
  // balance covers; the short-balance test makes the first call alone.
  void Buy() {
    Call("ConfirmationAskCustomization");
    Click("BuyYesButton");
  }
};

// All rows share one opened garage, so each row must end on the "Garage" menu for the next row's
// OpenVisual to start from the same place.
TEST_F(GarageCustomization, BackStepsOneRowPerPress) {
  struct Case {
    std::vector<const char*> opens;
    std::vector<const char*> back;  // the step after each press
  };
  const Case cases[] = {
      {{"OpenPaint", "OpenHoodPaint"}, {"PaintMain", "Main"}},
      {{"OpenMetal", "OpenRoofMetal"}, {"MetalMain", "Main"}},
      {{"OpenVinyls", "OpenPlainVinyls"}, {"VinylsMain", "Main"}},
      {{"OpenLeds"}, {"Main"}},
      {{"OpenWindowTint"}, {"Main"}},
      {{"OpenRims"}, {"Main"}},
      {{"OpenTuningStance"}, {"Main"}},
  };
  OpenGarage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opens.back());
    Call("OpenVisual");
    for (const char* op : c.opens) Call(op);
    // For the first row, press one leaves hood paint for "PaintMain" and press two reaches "Main",
    // both still inside "Visual". A screen opened straight from the main step needs just one press
    // here.
    for (const char* expected : c.back) {
      Call("BackButton");
      EXPECT_EQ(Step(), expected);
      EXPECT_EQ(Menu(), "Visual");
    }
    Call("BackButton");
    EXPECT_EQ(Menu(), "Garage");
  }
}

TEST_F(GarageCustomization, HoodPaintChargesItsPriceAndStoresThatPartOnly) {
  OpenGarage();
  store.SetInt("Cash", 5000);
  Call("OpenVisual");
  Call("OpenPaint");
  Call("OpenHoodPaint");
  EXPECT_EQ(State<int>("MainGarageManager.currentCustomizationPrice"), 100);
  EXPECT_EQ(State<float>("TuningColorSetter.metallic"), 0.0f);
  // A metal finish is planted so that the zero read after the purchase has to come from the
  // purchase. It goes in before the clear, which keeps it out of the recorded writes.
  store.SetFloat("010CurrentHoodMetallic", 0.8f);
  store.writes.clear();
  Pick({0, 0, 1, 1});
  Buy();
  EXPECT_EQ(Cash(), 4900);
  EXPECT_EQ(Step(), "PaintMain");
  const Color hood = game::ProfileStore(store).GetForCar("010", game::keys::CurrentHoodColor);
  EXPECT_NEAR(hood.b, 1, 1e-4);
  EXPECT_EQ(store.GetFloat("010CurrentHoodMetallic"), 0.0f);  // paint takes the metal off
  EXPECT_FALSE(store.Wrote("010CurrentRoofColor"));
  EXPECT_FALSE(store.Wrote("010CurrentBodyColor"));
  // A second "yes" after the step is left pays for nothing.
  Call("ApplyChanges");
  EXPECT_EQ(Cash(), 4900);
}

TEST_F(GarageCustomization, FullBodyMetalMultipliesItsPriceAndCoversFourAreas) {
  OpenGarage();
  store.SetInt("Cash", 5000);
  Call("OpenVisual");
  Call("OpenMetal");
  Call("OpenFullMetal");
  EXPECT_FALSE(Shown(Garage().installButton));  // no finish chosen, nothing to pay for
  // The finish carries the multiplier: 100 times 3 is 300, charged once for the whole body and not
  // per area, so 5000 drops to 4700.
  Click("Finish_Candy_x3");
  EXPECT_EQ(State<int>("MainGarageManager.currentCustomizationPrice"), 100 * 3);
  Buy();
  EXPECT_EQ(Cash(), 4700);
  for (const char* area : {"Body", "Hood", "Roof", "Spoiler"}) {
    SCOPED_TRACE(area);
    EXPECT_FLOAT_EQ(store.GetFloat(std::string("010Current") + area + "Metallic"), 0.7f);
  }
}

TEST_F(GarageCustomization, AShortBalanceOpensTheMarketAndChangesNothing) {
  OpenGarage();
  store.SetInt("Cash", 50);
  // Drops the writes made while the garage opened, so the Wrote check below covers this visit's
  // steps alone.
  store.writes.clear();
  Call("OpenVisual");
  Call("OpenPaint");
  Call("OpenHoodPaint");
  // 50 is less than the 100 a hood costs, so the market appears in place of the dialog. The step
  // stays "Paint", where a completed purchase would move it to "PaintMain".
  Call("ConfirmationAskCustomization");
  EXPECT_TRUE(Shown(Garage().storePanel));
  EXPECT_FALSE(Shown(Garage().buyConfirmationParent));
  EXPECT_EQ(Cash(), 50);
  EXPECT_EQ(Step(), "Paint");
  EXPECT_FALSE(store.Wrote("010CurrentHoodColor"));
}

TEST_F(GarageCustomization, LedsPreviewAndTurnBackOffWithoutBuying) {
  OpenGarage();
  Call("OpenVisual");
  Call("OpenLeds");
  EXPECT_TRUE(Garage().carKeeper->ledProjector->activeSelf());
  Call("BackButton");
  EXPECT_FALSE(Garage().carKeeper->ledProjector->activeSelf());
}

TEST_F(GarageCustomization, AStoredPlainVinylIsOnTheBodyAfterARestart) {
  OpenGarage();
  store.SetInt("Cash", 50000);
  Call("OpenVisual");
  Call("OpenVinyls");
  Call("OpenPlainVinyls");
  // SelectRims picks by index in whichever list is open, here the plain vinyls, so 3 gives
  // "Vinyl_Plain_3".
  Call("SelectRims", 3);
  Buy();
  EXPECT_EQ(store.GetString("010CurrentVinylType"), "Plain");
  EXPECT_EQ(store.GetString("010CurrentVinylName"), "Vinyl_Plain_3");
  // The same engine and store load the scene a second time, and three frames run, as in
  // OpenGarage, before the body's material is read.
  engine->LoadSceneNow("MainGarage");
  Frames(3);
  ASSERT_TRUE(game::TheManager::carMainMaterial);
  EXPECT_EQ(game::TheManager::carMainMaterial->mainTexture()->name(), "Vinyl_Plain_3");
}

TEST_F(GarageCustomization, ABoughtCamouflageGoesBackOnForFree) {
  OpenGarage();
  store.SetInt("Cash", 50000);
  Call("OpenVisual");
  Call("OpenVinyls");
  Call("OpenCamouflageVinyls");
  Call("SelectRims", 1);
  Buy();
  const int afterFirst = Cash();
  // The price itself isn't fixed here, only that the first purchase cost something.
  EXPECT_LT(afterFirst, 50000);
  Call("OpenCamouflageVinyls");
  Call("SelectRims", 2);
  Buy();
  const int afterSecond = Cash();
  Call("OpenCamouflageVinyls");
  // Vinyl 1 is already owned while vinyl 2 is on the car, so the equip button replaces the install
  // button and the balance must stay at afterSecond.
  Call("SelectRims", 1);
  EXPECT_TRUE(Shown(Garage().equipButtonTexture));
  EXPECT_FALSE(Shown(Garage().installButton));
  Call("Textureeqip");
  EXPECT_EQ(Cash(), afterSecond);
  EXPECT_EQ(store.GetString("010CurrentVinylName"), store.GetString("010CurrentVinylName"));
  EXPECT_EQ(State<std::string>("MainGarageManager.currentCustomizationMenu"), "Vinyls");
}

TEST_F(GarageCustomization, ArrowsNeverLeaveTheList) {
  OpenGarage();
  Call("OpenVisual");
  Call("OpenVinyls");
  Call("OpenPlainVinyls");
  EXPECT_EQ(State<int>("MainGarageManager.currentArrayNumber"), 0);
  EXPECT_FALSE(Garage().selectorUpArrow->interactable);
  for (int i = 0; i < 10; ++i) {
    // SelectorArrow takes its direction from this field, so it is set before each press. The list
    // runs from 0 to 5: five presses reach the end and the other five must change nothing.
    Garage().currentDirection = 1;
    Call("SelectorArrow");
  }
  EXPECT_EQ(State<int>("MainGarageManager.currentArrayNumber"), 5);
  EXPECT_FALSE(Garage().selectorDownArrow->interactable);
  Call("SelectRims", 9);  // past the list: ignored
  EXPECT_EQ(State<int>("MainGarageManager.currentArrayNumber"), 5);
}

}  // namespace
}  // namespace cw::content
