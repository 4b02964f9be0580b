// The garage's small button components and the permission probe.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/garage/check_permission.h"
#include "game/garage/disable_object_button.h"
#include "game/garage/question_mark_button.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/label.h"

namespace cw::game {
namespace {

// Adds nothing to the engine fixture; it only gives these tests a suite name of their own.
class GarageButtons : public cw::testing::EngineFixture {};

TEST_F(GarageButtons, AQuestionMarkOpensItsExplanation) {
  GameObject* popup = nullptr;
  Label* text = nullptr;
  QuestionMarkButton* mark = nullptr;
  // The callback fills the outer pointers by reference. They point at objects of the loaded scene,
  // so use them only while that scene is open.
  LoadScene([&](Scene& s) {
    popup = s.CreateObject("Popup");
    popup->AddComponent<AlphaTween>()->SetEnabled(false);
    text = popup->CreateChild("Text")->AddComponent<Label>();
    // The popup starts inactive and its tween disabled, so the checks after the click see changes
    // the click made.
    popup->SetActive(false);
    mark = s.CreateObject("Mark")->AddComponent<QuestionMarkButton>();
    mark->explanation = "Tilt steers by turning the device.";
    mark->questionParent = popup;
    mark->questionLabel = text;
  });
  // The handler is reached by its name, as a string, so renaming OnClick without keeping that name
  // breaks this test though it still compiles.
  Operations::Call(*mark, "OnClick");
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(text->text, "Tilt steers by turning the device.");
  EXPECT_TRUE(popup->GetComponent<AlphaTween>()->enabled());  // fading in
}

TEST_F(GarageButtons, ADisableButtonHidesItsObject) {
  GameObject* panel = nullptr;
  DisableObjectButton* close = nullptr;
  LoadScene([&](Scene& s) {
    panel = s.CreateObject("Panel");
    close = s.CreateObject("Close")->AddComponent<DisableObjectButton>();
    close->objectToDisable = panel;
  });
  Operations::Call(*close, "OnClick");
  EXPECT_FALSE(panel->activeSelf());
  close->objectToDisable = nullptr;
  Operations::Call(*close, "OnClick");  // nothing to hide: no harm
}

TEST_F(GarageButtons, WithoutTheProbeTheStorageAskIsShown) {
  // The order of the passes matters: the template registered in the second one is not removed
  // again, so the pass without the probe has to come first.
  for (bool probe : {false, true}) {
    SCOPED_TRACE(probe);
    if (probe)
      engine->resources().RegisterTemplate(std::string(CheckPermission::kProbePath),
                                           [] { return std::make_unique<GameObject>("TestObject"); });
    GameObject* panel = nullptr;
    LoadScene([&](Scene& s) {
      panel = s.CreateObject("PermissionRequired");
      panel->SetActive(!probe);
      s.CreateObject("Check")->AddComponent<CheckPermission>()->PermissionRequiredParent = panel;
    });
    Frames(1);
    EXPECT_EQ(panel->activeSelf(), !probe);
  }
}

}  // namespace
}  // namespace cw::game
