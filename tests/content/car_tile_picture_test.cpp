// The car list's tile pictures: drawn from each car's own model, once, and shared.
#include "content/garage/car_tile_picture.h"

#include "garage_fixture.h"
#include "platform/render/texture.h"

namespace cw::content {
namespace {

class CarTilePictures : public cw::testing::GarageFixture {
 protected:
  static int Covered(const Texture& t) {
    int n = 0;
    for (const Color32& p : t.pixels()) n += p.a > 0;
    return n;
  }
};

TEST_F(CarTilePictures, EachCarIsDrawnFromItsOwnModelOnceAndShared) {
  Resources& resources = engine->resources();
  auto hatchback = CarTilePicture(resources, "010", Color{1, 0, 0, 1});
  auto supercar = CarTilePicture(resources, "080", Color{1, 0, 0, 1});
  ASSERT_TRUE(hatchback && supercar);
  const int covered = Covered(*hatchback);
  EXPECT_GT(covered, hatchback->width() * hatchback->height() / 5);           // a car, not a speck
  EXPECT_LT(covered, hatchback->width() * hatchback->height());               // on a clear background
  EXPECT_NE(hatchback->pixels(), supercar->pixels());                         // two models, two pictures
  EXPECT_EQ(CarTilePicture(resources, "010", Color{1, 0, 0, 1}), hatchback);  // drawn once
  EXPECT_EQ(CarTilePicture(resources, "999", Color{1, 0, 0, 1}), nullptr);    // no model: the caller's icon
}

}  // namespace
}  // namespace cw::content
