// A row of map cards 1.35 world units apart in a horizontal scroll view centred at world x 0.
#include "platform/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/widget_driver.h"
#include "ui_fixture.h"

namespace cw {
namespace {

class ScrollViewTest : public testing::UiFixture {
 protected:
  ScrollView* view = nullptr;
  GameObject* row = nullptr;
  std::vector<GameObject*> cards;
  std::vector<std::string> centred;

  void SetUp() override {
    UiFixture::SetUp();
    LoadCanvas([&](GameObject& root) {
      GameObject* viewObject = AddPanel(root, "MapScroll", {0, 0}, {1920, 600});
      view = viewObject->AddComponent<ScrollView>();
      view->centerOnChild = true;
      row = viewObject->CreateChild("Cards");
      row->AddComponent<RectTransform>()->sizeDelta = {0, 0};
      view->content = row;
      view->onCenter.AddListener([this](GameObject* card) { centred.push_back(card->name()); });
    });
    // Cards are placed in world units, as the garage does.
    for (int i = 0; i < 5; ++i) {
      GameObject* card = AddPanel(*row, "Card" + std::to_string(i), {0, 0}, {600, 400});
      card->transform().SetPosition({i * 1.35f, 0, 0});
      cards.push_back(card);
    }
  }
  float WorldX(int i) { return cards[static_cast<size_t>(i)]->transform().position().x; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};

TEST_F(ScrollViewTest, CardsKeepTheirWorldSpacing) {
  EXPECT_NEAR(WorldX(1) - WorldX(0), 1.35f, 1e-5f);
  EXPECT_NEAR(cards[1]->transform().localPosition().x, 1.35f / Canvas::kWorldScale, 1e-2f);
}

TEST_F(ScrollViewTest, CentringSlidesTheCardToWorldXZero) {
  view->CenterOn(*cards[3]);
  EXPECT_EQ(centred, (std::vector<std::string>{"Card3"}));
  EXPECT_TRUE(view->isCentering());
  Frame();
  float first = WorldX(3);
  EXPECT_GT(first, 0.1f);  // animated: part of the way after one frame
  EXPECT_LT(first, 1.35f * 3);
  Frames(120);
  EXPECT_FALSE(view->isCentering());
  EXPECT_NEAR(WorldX(3), 0, 1e-4f);
  EXPECT_FLOAT_EQ(view->normalizedPosition(), 0.75f);
}

TEST_F(ScrollViewTest, ReleasingADragSnapsToTheNearestCard) {
  view->momentumAmount = 0;
  view->CenterOn(*cards[0], true);
  // Drag the row left by 1.1 cards: card 1 ends nearest to the centre.
  float cardStep = 1.35f / Canvas::kWorldScale;
  ASSERT_EQ(DragWidget(*cards[0], {-1.1f * cardStep, 0}), std::nullopt);
  EXPECT_EQ(centred.back(), "Card1");
  Frames(120);
  EXPECT_NEAR(WorldX(1), 0, 1e-4f);
  EXPECT_EQ(view->centeredObject(), cards[1]);
}

TEST_F(ScrollViewTest, MomentumCarriesTheSnapFurther) {
  view->momentumAmount = 35;
  view->CenterOn(*cards[0], true);
  Frame();
  // A quick flick over five frames, 100 units a frame.
  Vec2 at = ScreenOf(*cards[0]);
  Touch(1, at, TouchPhase::Began);
  Frame();
  for (int i = 1; i <= 5; ++i) {
    Touch(1, at - Vec2{100.0f * i, 0}, TouchPhase::Moved);
    Frame();
  }
  Touch(1, at - Vec2{500, 0}, TouchPhase::Ended);
  Frame();
  // 500 units alone would centre card 1 (729 units away); the speed of the flick carries it on.
  ASSERT_FALSE(centred.empty());
  EXPECT_EQ(centred.back(), "Card2");
}

TEST_F(ScrollViewTest, NormalisedPositionRunsFromTheFirstToTheLastCard) {
  view->SetNormalizedPosition(0);
  EXPECT_NEAR(WorldX(0), 0, 1e-5f);
  view->SetNormalizedPosition(1);
  EXPECT_NEAR(WorldX(4), 0, 1e-5f);
  view->SetNormalizedPosition(1.5f);  // clamped
  EXPECT_NEAR(WorldX(4), 0, 1e-5f);
  view->SetNormalizedPosition(0.5f);
  EXPECT_NEAR(WorldX(2), 0, 1e-5f);
}

TEST_F(ScrollViewTest, WithoutCentringTheRowStopsAtItsEnds) {
  view->centerOnChild = false;
  view->momentumAmount = 0;
  view->SetNormalizedPosition(0);
  // The row's left edge (card 0's, 300 units left of it) sits at the viewport's left edge.
  EXPECT_NEAR(cards[0]->transform().localPosition().x + row->transform().localPosition().x, -960 + 300, 1e-2f);
  ASSERT_EQ(DragWidget(*cards[1], {2000, 0}), std::nullopt);  // pulled far right
  EXPECT_NEAR(view->normalizedPosition(), 0, 1e-5f);
  view->SetNormalizedPosition(1);
  EXPECT_NEAR(cards[4]->transform().localPosition().x + row->transform().localPosition().x, 960 - 300, 1e-2f);
}

}  // namespace
}  // namespace cw
