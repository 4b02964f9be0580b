// The small operations on a built car: rim size by tyre size, stance, light flares by driving
// direction, brake glow, car sounds, and the layer and shadow editors' start rules.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/car/car_assembly.h"
#include "game/car/layer_editor.h"
#include "game/car/mesh_shadow_editor.h"
#include "game/core/the_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/vehicle/vehicle_builder.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {
namespace {

using M = TheManager;

struct RimCase {
  const char* tireSize;
  float scale;
};

// The size is matched as text: "30" without its leading zero gets scale 1, not the 1.09 of "030".
// The empty string and "080" expect 1 as well, so an unlisted size leaves the rim unscaled.
TEST(CurrentRimSize, FollowsTheTyreSizeTable) {
  const RimCase cases[] = {{"010", 1.21f}, {"020", 1.17f}, {"030", 1.09f}, {"040", 1.0f}, {"050", 0.9f},
                           {"060", 0.8f},  {"070", 0.75f}, {"080", 1.0f},  {"", 1.0f},    {"30", 1.0f}};
  for (const RimCase& c : cases) EXPECT_FLOAT_EQ(CarAssembly::CurrentRimSize(c.tireSize), c.scale) << c.tireSize;
}

// Puts one built car into a scene and points the TheManager statics at it, because the CarAssembly
// functions take no car argument and find their objects through those statics.
class BuiltCarOperations : public cw::testing::EngineFixture {
 protected:
  GameObject* car = nullptr;
  VehicleController* controller = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene([this](Scene& scene) {
      auto model = BuildVehicle();
      car = scene.Instantiate(*model);
      for (const char* name : {"Brakes", "Reverse"}) scene.CreateObject(name);
    });
    // Taken from the scene's copy, not from the model, which is local to the lambda above and gone
    // by now.
    controller = car->GetComponent<VehicleController>();
    M::carObject = car;
    M::vehicleController = controller;
    M::brakeLensFlares = engine->activeScene()->Find("Brakes");
    M::reverseLensFlares = engine->activeScene()->Find("Reverse");
    // The stock track is read from wheels 1 and 3, on the positive x side. The tests expect wheels
    // 0 and 2 at the negated values. It has to be recorded before any SetSuspension call moves the
    // wheels.
    M::stockFrontPositionX = controller->wheels[1].collider->transform().localPosition().x;
    M::stockRearPositionX = controller->wheels[3].collider->transform().localPosition().x;
  }
  void TearDown() override {
    // The statics outlive a test, so they are cleared while the engine and its objects still
    // exist. Otherwise the next test would start with links to this one's car.
    M::ResetAll();
    EngineFixture::TearDown();
  }
  // Wheels 0 and 1 are the front pair, 2 and 3 the rear pair; the even ones sit at negative x.
  float WheelX(int i) const {
    return controller->wheels[static_cast<size_t>(i)].collider->transform().localPosition().x;
  }
};

TEST_F(BuiltCarOperations, CamberPushesTheRearWheelsOutTwiceAsFarAsTheFront) {
  const float front = M::stockFrontPositionX, rear = M::stockRearPositionX;
  const float y0 = controller->wheels[0].collider->transform().localPosition().y;
  // Camber 8 moves the front wheels out by 0.02 and the rear ones by 0.04, mirrored on the two
  // sides. The second argument is the suspension distance, which must reach the colliders without
  // changing their height.
  CarAssembly::SetSuspension(8, 0.2f);
  EXPECT_NEAR(WheelX(0), -front - 0.02f, 1e-6f);
  EXPECT_NEAR(WheelX(1), front + 0.02f, 1e-6f);
  EXPECT_NEAR(WheelX(2), -rear - 0.04f, 1e-6f);
  EXPECT_NEAR(WheelX(3), rear + 0.04f, 1e-6f);
  EXPECT_FLOAT_EQ(controller->wheels[0].collider->transform().localPosition().y, y0);
  for (const VehicleWheel& w : controller->wheels) {
    EXPECT_FLOAT_EQ(w.camber, 8);
    EXPECT_FLOAT_EQ(w.collider->suspensionDistance, 0.2f);
  }
  // Back to no camber: the stock track again, not another step outwards.
  CarAssembly::SetSuspension(0, 0.1f);
  // The offset is counted from the stored stock positions, not from where the wheels stand now, so
  // camber 0 undoes the earlier 0.02 and 0.04 exactly.
  EXPECT_NEAR(WheelX(1), front, 1e-6f);
  EXPECT_NEAR(WheelX(2), -rear, 1e-6f);
}

// One gear and brake state, with the flares that must be showing afterwards.
struct FlareCase {
  int gear;  // -1 reverse
  bool active;
  bool brakesShown;
  bool reverseShown;
};

TEST_F(BuiltCarOperations, LightFlaresFollowTheDrivingDirection) {
  const FlareCase cases[] = {
      {0, true, true, false},    // braking going forwards
      {0, false, false, false},  // off the brake
      {-1, true, false, true},   // braking in reverse: reverse lights, no brake lights
      {-1, false, false, false},
  };
  // Without a delay the shift is complete when ShiftToGear returns, so the direction can be
  // checked at once with no frames run in between.
  controller->gearShiftDelay = 0;
  for (const FlareCase& c : cases) {
    // Both flares start in the opposite of their expected state, so a call that left either one
    // untouched would fail the case.
    M::brakeLensFlares->SetActive(!c.brakesShown);
    M::reverseLensFlares->SetActive(!c.reverseShown);
    controller->ShiftToGear(c.gear);
    // Gear 0 is already a forward gear here, with direction 1; only the negative gear gives -1.
    ASSERT_EQ(controller->Direction(), c.gear < 0 ? -1 : 1);
    CarAssembly::SetActiveLensFlares(c.active);
    EXPECT_EQ(M::brakeLensFlares->activeSelf(), c.brakesShown) << "gear " << c.gear << " active " << c.active;
    EXPECT_EQ(M::reverseLensFlares->activeSelf(), c.reverseShown) << "gear " << c.gear << " active " << c.active;
  }
}

// The first expectation fixes the default emission at 0.5, since twice that is 1.0. The second
// passes 1 and expects 2.0.
TEST_F(BuiltCarOperations, BrakeGlowIsTwiceTheEmission) {
  M::brakeLightMat = std::make_shared<Material>("brake");
  CarAssembly::SetBrakeMaterial(M::brakeLightsOnDefaultEmmision);
  EXPECT_FLOAT_EQ(M::brakeLightMat->GetFloat("_Intensity"), 1.0f);
  CarAssembly::SetBrakeMaterial(1);
  EXPECT_FLOAT_EQ(M::brakeLightMat->GetFloat("_Intensity"), 2.0f);
}

// enabled() is the component's own switch, separate from whether its object is active. The gravel
// source sits on an inactive child, so a search limited to active objects would miss it and leave
// it enabled after the first call.
TEST_F(BuiltCarOperations, CarSoundsSwitchEverySourceHiddenOnesToo) {
  auto* engineSound = car->CreateChild("Engine")->AddComponent<AudioSource>();
  GameObject* offroad = car->CreateChild("Offroad");
  auto* gravel = offroad->AddComponent<AudioSource>();
  offroad->SetActive(false);
  CarAssembly::EnableCarSounds(false);
  EXPECT_FALSE(engineSound->enabled());
  EXPECT_FALSE(gravel->enabled());
  CarAssembly::EnableCarSounds(true);
  EXPECT_TRUE(engineSound->enabled());
  EXPECT_TRUE(gravel->enabled());
}

// Once the built car is destroyed (a scene change), its links read as empty: the operations that
// need it do nothing (no dangling car is touched: the sanitizer run catches one) and leave the
// flares as they are, while the brake material that outlives the car still glows.
TEST_F(BuiltCarOperations, AfterTheCarIsGoneOnlyWhatOutlivesItChanges) {
  engine->Destroy(car);
  // The frame lets the destruction finish; the asserts then confirm that both links read empty
  // before the operations are tried.
  Frames(1);
  ASSERT_FALSE(M::vehicleController);
  ASSERT_FALSE(M::carObject);
  CarAssembly::SetSuspension(8, 0.2f);
  CarAssembly::EnableCarSounds(false);
  CarAssembly::RepairCarBody();
  M::brakeLightMat = std::make_shared<Material>("brake");
  CarAssembly::SetBrakeMaterial(1);
  EXPECT_FLOAT_EQ(M::brakeLightMat->GetFloat("_Intensity"), 2.0f);
  // This is the reverse of what braking forwards would show, so code that assumed a forward gear
  // without a car would flip both flares and be caught.
  M::brakeLensFlares->SetActive(false);
  M::reverseLensFlares->SetActive(true);
  CarAssembly::SetActiveLensFlares(true);  // no car, no gear to follow
  EXPECT_FALSE(M::brakeLensFlares->activeSelf());
  EXPECT_TRUE(M::reverseLensFlares->activeSelf());
}

// ---- LayerEditor and MeshShadowEditor: when they run --------------------------------------------

struct StartRule {
  // callManually outranks useStart: when it is set, the editor does not run by itself in either
  // place. Otherwise useStart picks between the creation run and the first frame.
  bool callManually;
  bool useStart;
  bool runsWhenCreated;
  bool runsOnFirstFrame;
};
constexpr StartRule kStartRules[] = {
    {false, false, true, false},
    {false, true, false, true},
    {true, false, false, false},
    {true, true, false, false},
};

class EditorStartRules : public cw::testing::EngineFixture {};

// The editor's fields are filled in inside the LoadScene callback and the creation run still sees
// them, so that run comes after the callback. The checks before and after the single frame tell
// the two moments apart. The watched child is two levels down, so the edit must reach deeper than
// direct children.
TEST_F(EditorStartRules, LayerEditorRunsOnCreationOrFirstFrameUnlessCalled) {
  for (const StartRule& rule : kStartRules) {
    GameObject* child = nullptr;
    LayerEditor* editor = nullptr;
    Scene& scene = LoadScene([&](Scene& s) {
      GameObject* root = s.CreateObject("Parts");
      child = root->CreateChild("Spoiler")->CreateChild("Blade");
      editor = root->AddComponent<LayerEditor>();
      editor->callManually = rule.callManually;
      editor->useStart = rule.useStart;
      editor->layerNo = 9;
    });
    EXPECT_EQ(child->layer() == 9, rule.runsWhenCreated) << rule.callManually << rule.useStart;
    Frames(1);
    EXPECT_EQ(child->layer() == 9, rule.runsWhenCreated || rule.runsOnFirstFrame) << rule.callManually << rule.useStart;
    EXPECT_EQ(scene.Find("Parts")->layer(), 0) << "the editor's own object keeps its layer";
  }
}

TEST_F(EditorStartRules, LayerEditorAddedToALiveObjectAndRunByHand) {
  // As the car build adds it: the creation run sees the default layer, the call then sets 9.
  Scene& scene = LoadScene([](Scene& s) { s.CreateObject("Parts")->CreateChild("Hood"); });
  GameObject* parts = scene.Find("Parts");
  // Layer 4 is neither the default nor the target, so finding 0 below proves that a creation run
  // took place.
  parts->transform().GetChild(0)->gameObject().SetLayer(4);
  // On a live object the creation run happens inside AddComponent, with the fields still at their
  // defaults. Setting callManually or layerNo afterwards is too late to affect it.
  auto* editor = parts->AddComponent<LayerEditor>();
  EXPECT_EQ(parts->transform().GetChild(0)->gameObject().layer(), 0);
  editor->callManually = true;
  editor->layerNo = 9;
  // callManually holds back the automatic runs only; a direct call still applies the layer.
  editor->EditLayers();
  EXPECT_EQ(parts->transform().GetChild(0)->gameObject().layer(), 9);
}

// The renderer sits on an inactive child, which the editor must reach too. receiveShadows is set
// to false with its edit flag off, so if the editor ignored the flag the last check would fail.
TEST_F(EditorStartRules, MeshShadowEditorSetsOnlyWhatItIsToldToEdit) {
  for (const StartRule& rule : kStartRules) {
    MeshRenderer* renderer = nullptr;
    LoadScene([&](Scene& s) {
      GameObject* root = s.CreateObject("Car");
      GameObject* hidden = root->CreateChild("Wheel");
      renderer = hidden->AddComponent<MeshRenderer>();
      hidden->SetActive(false);
      auto* editor = root->AddComponent<MeshShadowEditor>();
      editor->editCastingShadows = true;
      editor->castShadows = false;
      editor->editReceivingShadows = false;
      editor->receiveShadows = false;
      editor->callManually = rule.callManually;
      editor->useStart = rule.useStart;
    });
    EXPECT_EQ(!renderer->castShadows, rule.runsWhenCreated);
    Frames(1);
    EXPECT_EQ(!renderer->castShadows, rule.runsWhenCreated || rule.runsOnFirstFrame);
    EXPECT_TRUE(renderer->receiveShadows) << "receiving is not edited";
  }
}

}  // namespace
}  // namespace cw::game
