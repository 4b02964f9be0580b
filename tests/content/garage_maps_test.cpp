// The map screen: its cards, opening on the last map, buying the tapped card, choosing a map.
#include <string>

#include "game/core/scene_loader_manager.h"
#include "game/core/the_manager.h"
#include "game/garage/map_keeper.h"
#include "garage_fixture.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"

namespace cw::content {
namespace {

using game::MainGarageManager;
using game::MapKeeper;

class GarageMaps : public cw::testing::GarageFixture {
 protected:
  // Goes through the drive menu, as a player would, then runs 36 frames so the change of screen is
  // over before a test looks at the cards.
  MainGarageManager& OpenMaps() {
    MainGarageManager& g = OpenGarage();
    Call("DriveButton");
    Call("OpenMaps");
    Seconds(0.6f);
    return g;
  }
  // Lets the carousel glide and settle on the card it is centring.
  void Settle() { Seconds(2); }
  MapKeeper& Card(int i) { return *Garage().mapKeepers.at(static_cast<size_t>(i)).Get(); }
  // Waits two frames where Settle waits 120, so use Settle when the carousel has to come to rest
  // by itself.
  void CentreOn(int i) {
    Garage().mapScroll->CenterOn(*Garage().mapParents.at(static_cast<size_t>(i)).Get(), true);
    Frames(2);
  }
  // A tap on card i's face.
  void Tap(int i) {
    // The touch goes to the card's "Face" child through the UI's hit test, so the card has to be
    // in view first; the tests centre it before tapping.
    Transform* face = Garage().mapParents.at(static_cast<size_t>(i))->transform().Find("Face");
    ASSERT_NE(face, nullptr);
    auto error = ClickWidget(face->gameObject());
    ASSERT_FALSE(error.has_value()) << *error;
    Frames(1);
  }
};

TEST_F(GarageMaps, FourCardsInOrderEachWithItsSceneAPictureAndThePriceOrTheBests) {
  // Ownership is stored before the screen opens, so the last card comes up unlocked. The first
  // card costs 0 and is unlocked with nothing stored.
  store.SetInt("Map040", 1);
  MainGarageManager& g = OpenMaps();
  EXPECT_EQ(State<std::string>("MainGarageManager.currentMenu"), "Maps");
  ASSERT_EQ(State<int>("MainGarageManager.mapCount"), 4);
  struct Expected {
    const char* id;
    const char* title;
    int price;
    const char* scene;
    bool unlocked;
  };
  const Expected cards[] = {{"010", "CITY", 0, "Freeroam2", true},
                            {"020", "STORY", 10000, "Freeroam2 2", false},
                            {"030", "RACE", 25000, "Race", false},
                            {"040", "STUNT PARK", 15000, "Stunt", true}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const MapKeeper& m = Card(i);
    EXPECT_EQ(m.mapID, cards[i].id);
    EXPECT_EQ(m.mapTitle, cards[i].title);
    EXPECT_EQ(State<int>("MapCard" + std::to_string(i) + ".mapPrice"), cards[i].price);
    EXPECT_EQ(m.mapSceneName, cards[i].scene);
    EXPECT_TRUE(engine->scenes().Has(m.mapSceneName)) << "no card leads nowhere";
    EXPECT_EQ(m.unlocked, cards[i].unlocked);
    EXPECT_EQ(Shown(m.lockedParent), !cards[i].unlocked);
    EXPECT_EQ(Shown(m.unlockedParent), cards[i].unlocked);
    ASSERT_TRUE(m.mapTexture);
    ASSERT_NE(m.mapTexture->texture, nullptr);
    EXPECT_EQ(m.mapTexture->texture->width(), 480);
    // Only cards 1 and 2 are locked here, which is why two price texts are enough.
    if (!cards[i].unlocked) {
      EXPECT_EQ(m.costLabel->text, i == 1 ? "10,000" : "25,000");
    }
  }
  EXPECT_FALSE(Shown(g.carPosition)) << "the showroom is off behind the maps";
  EXPECT_FALSE(g.mainCamera->enabled());
}

TEST_F(GarageMaps, ThePictureIsDrawnFromTheMapsOwnScene) {
  MainGarageManager& g = OpenMaps();
  // Reading the pixels draws the picture: the city's roads and ground, not the empty backdrop.
  const Texture& picture = *Card(0).mapTexture->texture;
  const Color centre = picture.GetPixel(picture.width() / 2, picture.height() / 2);
  const Color corner = picture.GetPixel(0, 0);
  // Compared as 8-bit colours, so a tiny floating-point difference doesn't pass for a drawn
  // picture.
  EXPECT_NE(ToColor32(centre), ToColor32(corner));
  EXPECT_EQ(engine->activeSceneName(), "MainGarage") << "the scene it was drawn from was never loaded";
  // Compares pointers: the card shows the very texture that the resources hand out under the map's
  // id.
  EXPECT_EQ(Card(1).mapTexture->texture, engine->resources().LoadAsset<Texture>("MapTextures/020"));
  (void)g;
}

TEST_F(GarageMaps, TheScreenOpensOnTheLastChosenMapAndASecondVisitKeepsTheCards) {
  // "030" is the third card, hence index 2 below and the full scale of a centred card.
  store.SetString("LastMap", "030");
  MainGarageManager& g = OpenMaps();
  Settle();
  EXPECT_EQ(State<int>("MainGarageManager.currentMapArrayNo"), 2);
  EXPECT_FLOAT_EQ(g.mapParents[2]->transform().localScale().x, 1.0f);
  // Kept as a raw pointer to compare identity later: a rebuilt list could also have four cards,
  // but not this same object.
  GameObject* first = g.mapParents[0].Get();
  Call("BackToCarsButton");
  Seconds(1);
  EXPECT_EQ(State<std::string>("MainGarageManager.currentMenu"), "Garage");
  EXPECT_FALSE(Shown(g.mapsMenuParent));
  EXPECT_TRUE(Shown(g.carPosition));
  EXPECT_TRUE(g.mainCamera->enabled());
  EXPECT_FALSE(Shown(g.nextFade)) << "the fade is a flash that hides itself";
  Call("OpenMaps");
  Seconds(0.6f);
  EXPECT_EQ(g.mapParents.size(), 4u);
  EXPECT_EQ(g.mapParents[0].Get(), first) << "built once per garage visit";
}

// Needs no garage, since the scale depends on the offset alone. Up to 0.25 a card keeps full size,
// 0.5 to either side gives 1/1.2 (about 0.83), and both 1.35 and 2 give the floor of 1/1.8 (about
// 0.56).
TEST(MapCardScale, CardsShrinkWithTheirDistanceFromTheCentreDownToOneOverOnePointEight) {
  struct Case {
    float offset, scale;
  };
  for (Case c : {Case{0, 1}, Case{0.25f, 1}, Case{0.5f, 1 / 1.2f}, Case{-0.5f, 1 / 1.2f}, Case{1.35f, 1 / 1.8f},
                 Case{2, 1 / 1.8f}})
    EXPECT_FLOAT_EQ(game::MapParentSizeSetter::CardScale(c.offset), c.scale) << c.offset;
}

TEST_F(GarageMaps, ArrowsStepTheCarouselAndStopAtItsEnds) {
  MainGarageManager& g = OpenMaps();
  Settle();
  // With no last map stored the carousel starts at card 0, so there is nothing to the left.
  EXPECT_FALSE(g.leftMapArrow->gameObject().activeSelf());
  EXPECT_TRUE(g.rightMapArrow->gameObject().activeSelf());
  for (int i = 1; i <= 3; ++i) {
    Call("ClickedMapArrowRight");
    Settle();
    EXPECT_EQ(g.currentMapArrayNo, i);
  }
  EXPECT_FALSE(g.rightMapArrow->gameObject().activeSelf());
  // Calling by name reaches the operation even though the arrow is hidden, so this tests the
  // operation's own limit at index 3.
  Call("ClickedMapArrowRight");
  Settle();
  EXPECT_EQ(g.currentMapArrayNo, 3);
  Call("ClickedMapArrowLeft");
  Settle();
  EXPECT_EQ(g.currentMapArrayNo, 2);
  EXPECT_TRUE(g.leftMapArrow->gameObject().activeSelf());
}

// "Yes" buys the card that was tapped, even when the carousel has moved on since.
TEST_F(GarageMaps, YesBuysTheTappedCardAtItsOwnPriceAndEnablesDriving) {
  MainGarageManager& g = OpenMaps();
  store.SetInt("Cash", 30000);
  Settle();
  CentreOn(2);
  Tap(2);
  EXPECT_TRUE(Shown(g.buyConfirmationParent));
  EXPECT_EQ(TextOf(g.buyPriceLabel), "25,000");
  EXPECT_EQ(TextOf(g.buyBankLabel), "30,000");
  EXPECT_FALSE(Shown(g.buyconfirmcaryes)) << "no car in the map's dialog";
  EXPECT_FALSE(Shown(g.customizationDialogPart));
  EXPECT_TRUE(Shown(g.buyMapPart)) << "the dialog says what it sells";
  EXPECT_EQ(TextOf(g.buyMapNameLabel), Card(2).mapTitle);
  CentreOn(1);  // the scroll glides on under the dialog
  Call("ConfirmYes");
  // 30,000 less the tapped card's 25,000 leaves 5,000. Charging the centred card, "020" at 10,000,
  // would have left 20,000.
  EXPECT_EQ(Cash(), 5000);
  EXPECT_EQ(store.GetInt("Map030"), 1);
  EXPECT_EQ(store.GetInt("Map020"), 0);
  EXPECT_FALSE(Shown(g.buyMapPart));
  EXPECT_TRUE(Card(2).unlocked);
  EXPECT_TRUE(Shown(g.mapUnlockedParent));
  // The bought card is centred again before the button is read, because card 1, still locked, was
  // in the middle.
  CentreOn(2);
  EXPECT_TRUE(g.nextMapButton->interactable);
  // A second "yes" (a call by name) sells nothing twice.
  Call("ConfirmYes");
  EXPECT_EQ(Cash(), 5000);
}

// One tap that must not sell: the balance, the card's index, and whether the refusal leads to the
// market, which only a lack of cash does.
struct RefusalCase {
  const char* name;
  int cash;
  int card;
  bool opensMarket;
};

TEST_F(GarageMaps, UnaffordableFreeAndOwnedCardsAreNotSold) {
  const RefusalCase cases[] = {
      {"short of cash", 9999, 1, true},
      {"the free first card", 100000, 0, false},
      {"already unlocked", 100000, 3, false},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    store.SetInt("Map040", 1);
    // Each row loads the garage again, but the store carries over, so the balance is set afresh
    // for every row. 9999 is one short of card 1's price.
    MainGarageManager& g = OpenMaps();
    store.SetInt("Cash", c.cash);
    Settle();
    CentreOn(c.card);
    Tap(c.card);
    EXPECT_FALSE(Shown(g.buyConfirmationParent));
    // The market reference may be empty, so it is tested before its state is read.
    EXPECT_EQ(game::TheManager::marketParent && game::TheManager::marketParent->activeSelf(), c.opensMarket);
    // Calls the purchase directly with no dialog open; the balance must still not move.
    Call("UnlockMapYes");
    EXPECT_EQ(Cash(), c.cash);
  }
}

TEST_F(GarageMaps, ATapOnACardBesideTheCentreDoesNothing) {
  store.SetInt("Cash", 100000);
  MainGarageManager& g = OpenMaps();
  Settle();
  // Runs the card's own click operation, without a hit test, while card 0 is centred. The cash
  // covers card 1's 10,000, so only its position can explain the refusal.
  Operations::Call(*g.mapParents[1]->GetComponent<game::MapButton>(), "OnClick");
  Frames(1);
  EXPECT_FALSE(Shown(g.buyConfirmationParent));
}

TEST_F(GarageMaps, TheBalanceSpentMeanwhileIsTestedAgainOnYes) {
  MainGarageManager& g = OpenMaps();
  store.SetInt("Cash", 12000);
  Settle();
  CentreOn(1);
  Tap(1);
  // Stops here if the dialog never opened, since the checks below would then pass without testing
  // anything.
  ASSERT_TRUE(Shown(g.buyConfirmationParent));
  // 12,000 was enough to open the dialog for the 10,000 map; 500 no longer is when "yes" comes.
  store.SetInt("Cash", 500);
  Call("ConfirmYes");
  EXPECT_EQ(Cash(), 500);
  EXPECT_EQ(store.GetInt("Map020"), 0);
  EXPECT_FALSE(Card(1).unlocked);
}

TEST_F(GarageMaps, AMapPriceNeverShowsInTheCarDialog) {
  store.SetInt("Cash", 100000);
  MainGarageManager& g = OpenMaps();
  Settle();
  CentreOn(2);
  Tap(2);
  Call("BuyNo");
  Call("BackToCarsButton");
  Seconds(0.6f);
  ASSERT_TRUE(g.scp);
  // The map dialog showed 25,000 and was declined; back at the cars, the current price must be the
  // shown car's own.
  EXPECT_EQ(g.currentPrice, g.scp->price);
}

TEST_F(GarageMaps, ChoosingAnUnlockedMapStoresItAndLeavesForItsScene) {
  store.SetInt("Map030", 1);
  MainGarageManager& g = OpenMaps();
  Settle();
  CentreOn(1);
  Call("SelectMap");  // locked: nothing
  EXPECT_EQ(store.GetString("LastMap"), "");
  CentreOn(2);
  Call("SelectMap");
  EXPECT_EQ(store.GetString("LastMap"), "030");
  EXPECT_EQ(game::TheManager::currentMapID, "030");
  // The stored map and the current id are checked right after the call, but the scene name only
  // after another 30 frames.
  Seconds(0.5f);
  EXPECT_EQ(game::SceneLoaderManager::sceneNameToLoad, "Race");
  (void)g;
}

}  // namespace
}  // namespace cw::content
