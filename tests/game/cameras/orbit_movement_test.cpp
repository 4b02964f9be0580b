// The touch orbit and its touch field: what presses the field, the finger movement it reports and
// the orbit that follows it.
#include "game/cameras/orbit_movement.h"

#include "camera_fixture.h"
#include "game/cameras/fixed_touch_field.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace cw::game {
namespace {

using testing::AngleNear;
using testing::VecNear;

class TouchOrbitTest : public testing::CameraFixture {
 protected:
  OrbitMovement* orbit = nullptr;
  FixedTouchField* field = nullptr;
  Transform* target = nullptr;

  void SetUp() override {
    CameraFixture::SetUp();
    engine->AddSystem(std::make_unique<UiSystem>());
  }
  // The field covers the right half of the 1920 × 1080 screen.
  void Build() {
    LoadScene([&](Scene& s) {
      target = &Make(s, "Car", {1, 0, 2})->transform();
      orbit = Make(s, "OrbitCamera", {1, 0, -3}, {0, 0, 0})->AddComponent<OrbitMovement>();
      orbit->target = target;
      GameObject* canvas = s.CreateObject("Canvas");
      canvas->AddComponent<Canvas>();
      GameObject* area = canvas->CreateChild("TouchField");
      auto* rect = area->AddComponent<RectTransform>();
      rect->sizeDelta = {960, 1080};
      area->transform().SetLocalPosition({480, 0, 0});
      field = area->AddComponent<FixedTouchField>();
      field->touchArea = rect;
    });
  }
};

TEST_F(TouchOrbitTest, StaticsNameTheEnabledOnes) {
  Build();
  EXPECT_EQ(OrbitMovement::instance.Get(), orbit);
  EXPECT_EQ(FixedTouchField::instance.Get(), field);
  engine->LoadSceneNow("Test");  // a reload: the old ones are gone, the new ones take over
  Build();
  EXPECT_EQ(OrbitMovement::instance.Get(), orbit);
}

TEST_F(TouchOrbitTest, LeftMouseOverMostOfTheScreenPressesAndReportsTheMovement) {
  Build();
  input->SetMousePosition({500, 500});  // left half: the mouse needs no touch area
  input->SetMouseButton(0, true);
  Step();
  EXPECT_TRUE(field->Pressed);
  EXPECT_TRUE(orbit->move);
  input->SetMousePosition({520, 490});
  Step();
  EXPECT_EQ(field->TouchDist, (Vec2{20, -10}));
  input->SetMouseButton(0, false);
  Step();
  EXPECT_FALSE(field->Pressed);
  EXPECT_FALSE(orbit->move);
  Step();
  EXPECT_EQ(field->TouchDist, (Vec2{}));
}

TEST_F(TouchOrbitTest, TheScreensTopAndBottomStripsDoNotPress) {
  for (float y : {100.0f, 60.0f, 1030.0f, 1075.0f}) {
    Build();
    input->SetMousePosition({700, y});
    input->SetMouseButton(0, true);
    Step(2);
    EXPECT_FALSE(field->Pressed) << "at height " << y;
    EXPECT_FALSE(orbit->move) << "at height " << y;
    input->SetMouseButton(0, false);
    Step();
  }
}

TEST_F(TouchOrbitTest, AFingerInTheFieldFollowsThatFingerById) {
  Build();
  input->PushPointer(0, {300, 500}, TouchPhase::Began);   // outside the field
  input->PushPointer(1, {1400, 500}, TouchPhase::Began);  // on the field
  Step();
  EXPECT_TRUE(field->Pressed);
  EXPECT_EQ(field->PointerId, 1);
  input->PushPointer(1, {1410, 505}, TouchPhase::Moved);
  Step();
  EXPECT_EQ(field->TouchDist, (Vec2{10, 5}));
  // The first finger lifts: that releases the field for the frame, then the remaining finger is
  // the first touch and holds it again. Its id (1) is no longer its place in the list (0).
  input->PushPointer(0, {300, 500}, TouchPhase::Ended);
  Step();
  EXPECT_FALSE(field->Pressed);
  Step();
  EXPECT_TRUE(field->Pressed);
  EXPECT_TRUE(orbit->move);
  input->PushPointer(1, {1400, 520}, TouchPhase::Moved);
  Step();
  EXPECT_EQ(field->TouchDist, (Vec2{-10, 15}));
  input->PushPointer(1, {1400, 520}, TouchPhase::Ended);
  Step();
  EXPECT_FALSE(field->Pressed);
  EXPECT_FALSE(orbit->move);
}

TEST_F(TouchOrbitTest, AFirstTouchOutsideTheFieldDoesNotMoveTheOrbit) {
  Build();
  input->PushPointer(4, {300, 500}, TouchPhase::Began);
  Step(3);
  EXPECT_FALSE(orbit->move);
  EXPECT_FALSE(field->Pressed);
}

TEST_F(TouchOrbitTest, SpaceHoldsTheFieldPressed) {
  Build();
  input->SetKey("space", true);
  Step();
  EXPECT_TRUE(field->Pressed);
  EXPECT_FALSE(orbit->move);
}

TEST_F(TouchOrbitTest, OrbitTurnsByTheFingerMovementAndKeepsItsOffsets) {
  Build();
  orbit->xpos = 0.5f;
  orbit->ypos = 1;
  Step();
  orbit->move = true;
  field->Pressed = true;
  field->PointerId = 7;
  input->PushPointer(7, {1400, 500}, TouchPhase::Began);
  field->PointerOld = {1400, 500};
  input->PushPointer(7, {1401, 499}, TouchPhase::Moved);  // one pixel right, one down
  Step();
  ASSERT_EQ(field->TouchDist, (Vec2{1, -1}));
  // velocity = 120 × 1 × 0.02 = 2.4 degrees per frame, then 4 % of it is lost.
  EXPECT_FLOAT_EQ(orbit->rotationYAxis, 2.4f);
  EXPECT_FLOAT_EQ(orbit->rotationXAxis, 2.4f);
  EXPECT_FLOAT_EQ(orbit->GetX(), 2.4f * 0.96f);
  Quat r = Quat::Euler(2.4f, 2.4f, 0);
  EXPECT_TRUE(VecNear(orbit->transform().position(), target->position() + r * Vec3{0.5f, 1, -5}));
  EXPECT_TRUE(AngleNear(orbit->transform().eulerAngles().y, 2.4f));
  // It keeps coasting while held, and stops when let go.
  Step();
  EXPECT_FLOAT_EQ(orbit->rotationYAxis, 2.4f + 2.4f * 0.96f);
  input->PushPointer(7, {1401, 499}, TouchPhase::Ended);
  Step();
  EXPECT_FALSE(orbit->move);
  Vec3 at = orbit->transform().position();
  Step(5);
  EXPECT_EQ(orbit->transform().position(), at);
}

TEST_F(TouchOrbitTest, FirstFrameTakesTheCameraAnglesAndFreezesItsBodyRotation) {
  LoadScene([&](Scene& s) {
    GameObject* camera = Make(s, "OrbitCamera", {}, {-10, 200, 0});
    camera->AddComponent<Rigidbody>()->useGravity = false;
    orbit = camera->AddComponent<OrbitMovement>();
  });
  Step();
  EXPECT_NEAR(orbit->rotationXAxis, -10, 1e-3f);
  EXPECT_NEAR(orbit->rotationYAxis, 200, 1e-3f);
  int frozen = orbit->gameObject().GetComponent<Rigidbody>()->constraints & RigidbodyConstraints::FreezeRotation;
  EXPECT_EQ(frozen, RigidbodyConstraints::FreezeRotation);
}

}  // namespace
}  // namespace cw::game
