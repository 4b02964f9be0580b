// The camera test scene: every mode can be switched on from its button and shows only its own
// camera, and the cameras are wired to the widgets they are worked with.
#include "content/camera_test/camera_test_scene.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/camera_test/camera_test_switcher.h"
#include "engine_fixture.h"
#include "game/cameras/camera_rotate_around_object.h"
#include "game/cameras/camera_view_gamep_lay.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget_driver.h"

namespace cw::content {
namespace {

// Loads the camera test scene with input, UI and physics running and works it as a user would, by
// clicking mode buttons, dragging a pointer and asking for the next view. Setup keeps the input
// system and the scene's switcher for the tests. Each test steps frames before it measures, since
// a switch, a drag or a glide takes effect over time.
class CameraTestScene : public cw::testing::EngineFixture {
 protected:
  InputSystem* input = nullptr;
  CameraTestSwitcher* switcher = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    input = engine->AddSystem(std::make_unique<InputSystem>());
    engine->AddSystem(std::make_unique<UiSystem>());
    engine->AddSystem(std::make_unique<PhysicsSystem>());
    RegisterCameraTestScene(*engine);
    engine->LoadSceneNow("CameraTest");
    Frames(2, 0.02f);
    switcher = engine->activeScene()->FindObjectOfType<CameraTestSwitcher>();
    ASSERT_NE(switcher, nullptr);
  }
  // Counts the cameras that carry the main-camera tag and are also active and enabled; each bool
  // adds 0 or 1. A clean mode switch leaves exactly one.
  int ActiveMainCameras() const {
    int n = 0;
    for (Camera* c : engine->activeScene()->FindObjectsOfType<Camera>())
      n += c->gameObject().CompareTag(Camera::kMainCameraTag) && c->IsActiveAndEnabled();
    return n;
  }
};

TEST_F(CameraTestScene, EachButtonShowsOneCamera) {
  ASSERT_EQ(switcher->modes.size(), 10u);
  for (int i = 9; i >= 0; --i) {
    GameObject* button = nullptr;
    // A button's name starts with its mode's digit: mode 0 has "1 ", mode 8 has "9 " and mode 9
    // wraps round to "0 ". The space is part of the match, and rfind from position 0 accepts it
    // only at the start of the name.
    for (auto& child : engine->Find("Canvas")->children())
      if (child->name().rfind(std::to_string((i + 1) % 10) + " ", 0) == 0) button = child.get();
    ASSERT_NE(button, nullptr) << "mode " << i;
    EXPECT_EQ(ClickWidget(*button), std::nullopt) << "mode " << i;
    Frames(30, 0.02f);
    EXPECT_EQ(switcher->current(), i);
    EXPECT_EQ(ActiveMainCameras(), 1) << switcher->modes[i].name;
    for (auto& o : switcher->modes[i].objects) EXPECT_TRUE(o->activeSelf()) << switcher->modes[i].name;
  }
}

TEST_F(CameraTestScene, DraggingInTheGarageOrbitTurnsThePivot) {
  auto* pivot = engine->activeScene()->FindObjectOfType<game::CameraRotateAroundObject>();
  ASSERT_NE(pivot, nullptr);
  float yaw = pivot->transform().eulerAngles().y;
  input->PushPointer(InputSystem::kMousePointerId, {900, 500}, TouchPhase::Began);
  Frames(1, 0.02f);
  input->PushPointer(InputSystem::kMousePointerId, {1100, 500}, TouchPhase::Moved);
  Frames(60, 0.02f);
  // DeltaAngle goes the short way round, so a turn across 0/360 still reads as a small signed
  // angle.
  EXPECT_GT(DeltaAngle(yaw, pivot->transform().eulerAngles().y), 10);
}

TEST_F(CameraTestScene, TheViewCameraGlidesToTheNextView) {
  switcher->Select(1);
  Frames(300, 0.02f);
  auto* view = game::CameraViewGamepLay::_instance.Get();
  ASSERT_NE(view, nullptr);
  switcher->NextView();
  Frames(300, 0.02f);
  EXPECT_LT(Distance(view->transform().position(), view->Target[0]->position()), 0.01f);
}

}  // namespace
}  // namespace cw::content
