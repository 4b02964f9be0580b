// The driving actions' bindings: what a rebinding takes and refuses, and the axes that follow it.
#include "platform/input/action_map.h"

#include <gtest/gtest.h>

#include "platform/input/driving_actions.h"
#include "platform/input/input_system.h"

namespace cw {
namespace {

namespace a = driving_actions;

TEST(ActionMapTest, BindsOneControlToOneActionAndRefusesWhatCannotWorkThere) {
  InputSystem input;
  ActionMap& map = input.actions();
  struct Case {
    std::string_view action;
    BindingSlot slot;
    std::string_view control;
    bool bound;
  };
  const Case cases[] = {
      {a::kGas, BindingSlot::Key, "i", true},
      {a::kGas, BindingSlot::Pad, "pad a", true},    // taken from nitro
      {a::kBrake, BindingSlot::AltKey, "", true},    // unbound
      {a::kGas, BindingSlot::Key, "pad x", false},   // a pad control in a key slot
      {a::kGas, BindingSlot::Pad, "x", false},       // a key in the pad slot
      {a::kGas, BindingSlot::Key, "escape", false},  // kept: pause and cancel
      {a::kGas, BindingSlot::Key, "f9", false},      // kept: screenshots
      {a::kGas, BindingSlot::Key, "Up", false},      // key names are lower case
      {a::kGas, BindingSlot::Key, std::string_view("a\nb"), false},
      {"Jump", BindingSlot::Key, "j", false},  // no such action
  };
  for (const Case& c : cases) {
    const uint64_t before = map.generation();
    EXPECT_EQ(map.Bind(c.action, c.slot, c.control), c.bound) << c.action << " " << c.control;
    EXPECT_EQ(map.generation() != before, c.bound) << c.control;
  }
  EXPECT_EQ((*map.Controls(a::kGas))[BindingSlot::Key], "i");
  EXPECT_EQ((*map.Controls(a::kGas))[BindingSlot::Pad], "pad a");
  EXPECT_EQ((*map.Controls(a::kNitro))[BindingSlot::Pad], "");  // lost to gas
  EXPECT_EQ((*map.Controls(a::kBrake))[BindingSlot::AltKey], "");
  // A key taken by another slot of another action leaves that one unbound there.
  ASSERT_TRUE(map.Bind(a::kHandbrake, BindingSlot::AltKey, "w"));
  EXPECT_EQ((*map.Controls(a::kGas))[BindingSlot::AltKey], "");
  map.ResetToDefaults();
  for (const ActionDefinition& d : map.definitions()) EXPECT_EQ(*map.Controls(d.id), d.defaults) << d.id;
}

TEST(ActionMapTest, TheDrivingAxesFollowTheBindings) {
  InputSystem input;
  input.SetKey("i", true);
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
  ASSERT_TRUE(input.actions().Bind(a::kGas, BindingSlot::Key, "i"));
  EXPECT_EQ(input.GetAxis("Vertical"), 1);
  input.SetKey("up", true);  // no longer gas
  input.SetKey("i", false);
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
  // Analog pad controls count as far as they are pushed; the key of the same name (held past half
  // way) does not round them up.
  input.SetAxis("pad lt", 0.4f);
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), -0.4f);
  input.SetAxis("pad stick right", 0.7f);
  input.SetKey("pad stick right", true);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.7f);
  // A script's explicit axis still wins over all of it.
  input.SetAxis("Horizontal", -0.25f);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -0.25f);
  input.SetKey("pad b", true);
  EXPECT_EQ(input.GetAxis("Jump"), 1);
}

TEST(ActionMapTest, DownIsTheFrameAControlWentDown) {
  InputSystem input;
  const ActionMap& map = input.actions();
  input.SetKey("pageup", true);
  EXPECT_TRUE(map.Down(input, a::kGearUp));
  EXPECT_TRUE(map.Held(input, a::kGearUp));
  input.EndFrame();
  EXPECT_FALSE(map.Down(input, a::kGearUp));
  EXPECT_TRUE(map.Held(input, a::kGearUp));
  EXPECT_FALSE(map.Down(input, "NoSuchAction"));
  EXPECT_EQ(input.KeysDown().size(), 0u);
  input.SetKey("c", true);
  input.SetKey("pad y", true);
  EXPECT_EQ(input.KeysDown(), (std::vector<std::string_view>{"c", "pad y"}));
}

}  // namespace
}  // namespace cw
