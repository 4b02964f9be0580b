// Operations by name and messages: conversions that refuse rather than guess, refused duplicate
// registrations, and messages that say when nothing receives them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"
#include "platform/core/game_object.h"

namespace cw {
namespace {

// Operations are called by name with loosely typed arguments, and these tests cover both halves:
// Convert, which turns an argument into the parameter's type or refuses, and the calls and
// messages built on it. Lamp binds its methods to names in BindOperations. MessageTest puts a Lamp
// on a child of a room that has only a Socket, so a message's receiver count tells whether it
// stayed on one object or went down the tree.
TEST(OperationConvertTest, ArgumentsConvertOnlyWhenTheyMeanTheValue) {
  const struct {
    OpArg in;
    bool ok;
    int value;
  } ints[] = {{7, true, 7},
              {std::string("12"), true, 12},
              {std::string("-3"), true, -3},
              {std::string("5x"), false, 0},
              {std::string(""), false, 0},
              {std::string("2.5"), false, 0},
              {2.0f, true, 2},
              {2.5f, false, 0},
              {NAN, false, 0},
              {3e9f, false, 0},
              {true, true, 1},
              {OpArg{}, false, 0}};
  // 2.0f passes because it is a whole number. 2.5f would lose its fraction, 3e9f is above the int
  // maximum of 2147483647, and NAN equals no integer.
  for (const auto& c : ints) {
    int out = -99;
    EXPECT_EQ(Operations::Convert(c.in, out), c.ok) << c.in.index();
    // The value is checked only after a success; the zeros in the refused rows mean nothing.
    if (c.ok) {
      EXPECT_EQ(out, c.value);
    }
  }
  const struct {
    OpArg in;
    bool ok;
    bool value;
  } bools[] = {{std::string("true"), true, true},
               {std::string("0"), true, false},
               {std::string("yes"), false, false},
               {1, true, true},
               {1.0f, false, false}};
  // Kinds are not interchangeable: the int 1 counts as true, but the float 1.0f is refused, and so
  // is a word such as yes.
  for (const auto& c : bools) {
    bool out = false;
    EXPECT_EQ(Operations::Convert(c.in, out), c.ok);
    if (c.ok) {
      EXPECT_EQ(out, c.value);
    }
  }
  float f = 0;
  EXPECT_TRUE(Operations::Convert(std::string("0.25"), f));
  EXPECT_EQ(f, 0.25f);
  EXPECT_FALSE(Operations::Convert(std::string("0.25m"), f));
  GameObject* object = nullptr;
  // An argument that holds a null object pointer is refused like a missing one, although its type
  // matches.
  EXPECT_FALSE(Operations::Convert(OpArg(static_cast<GameObject*>(nullptr)), object));
}

class Lamp : public Behaviour<Lamp> {
 public:
  static constexpr std::string_view kTypeName = "Lamp";
  int level = 0;
  int switches = 0;
  static void BindOperations(OperationBinder<Lamp>& b) {
    b.Add("SetLevel", &Lamp::SetLevel);
    b.Add("Switch", &Lamp::Switch);
    // Bound to Switch on purpose: had the second binding won, calling SetLevel would raise
    // switches and leave level alone.
    b.Add("SetLevel", &Lamp::Switch);  // a mistake: refused, the first binding stays
  }
  void SetLevel(int l) { level = l; }
  void Switch() { ++switches; }
};

// Has no operations, so the room has a component to ask but none that answers SetLevel.
class Socket : public Behaviour<Socket> {
 public:
  static constexpr std::string_view kTypeName = "Socket";
};

class MessageTest : public testing::EngineFixture {
 protected:
  GameObject* room = nullptr;
  Lamp* lamp = nullptr;
  void SetUp() override {
    // The base fixture has to be set up before LoadScene can be used.
    EngineFixture::SetUp();
    LoadScene([&](Scene& s) {
      room = s.CreateObject("Room");
      room->AddComponent<Socket>();
      lamp = room->CreateChild("Lamp")->AddComponent<Lamp>();
    });
  }
};

TEST_F(MessageTest, ADuplicateRegistrationIsRefusedAndTheFirstStays) {
  const auto& refused = Operations::Refused();
  EXPECT_NE(std::find(refused.begin(), refused.end(), "Lamp.SetLevel"), refused.end());
  EXPECT_TRUE(Operations::Call(*lamp, "SetLevel", 4));
  EXPECT_EQ(lamp->level, 4);
  EXPECT_EQ(lamp->switches, 0);
}

TEST_F(MessageTest, CallsRunOnlyWithArgumentsThatConvert) {
  EXPECT_FALSE(Operations::Call(*lamp, "SetLevel", std::string("bright")));
  EXPECT_FALSE(Operations::Call(*lamp, "SetLevel"));  // no default level
  EXPECT_EQ(lamp->level, 0);
  EXPECT_TRUE(Operations::Call(*lamp, "Switch", 1.0f));  // an event's value, ignored by a plain operation
  EXPECT_EQ(lamp->switches, 1);
  std::vector<OpArg> two{1, 2};
  // Invoke reports the reason for a refusal as text, where Call gives only false. One surplus
  // argument to Switch is ignored, as above, but two are an error.
  EXPECT_EQ(Operations::Invoke(*lamp, "SetLevel", two), "SetLevel takes an int");
  EXPECT_EQ(Operations::Invoke(*lamp, "Switch", two), "Switch takes no arguments");
  EXPECT_EQ(Operations::Invoke(*lamp, "Dim", {}), "Lamp has no operation Dim");
}

TEST_F(MessageTest, MessagesCountTheirReceivers) {
  GameObject& lampObject = lamp->gameObject();
  EXPECT_EQ(lampObject.SendMessage("SetLevel", 2), 1);
  EXPECT_EQ(lamp->level, 2);
  // SendMessage asks only the object's own components; BroadcastMessage below also goes down to
  // the children.
  EXPECT_EQ(room->SendMessage("SetLevel", 3), 0);  // the lamp is a child: logged, not delivered
  EXPECT_EQ(lamp->level, 2);
  EXPECT_EQ(room->BroadcastMessage("SetLevel", 5), 1);
  EXPECT_EQ(lamp->level, 5);
  lampObject.SetActive(false);
  EXPECT_EQ(room->BroadcastMessageOptional("SetLevel", 6), 0);  // hidden objects hear nothing
  EXPECT_EQ(lamp->level, 5);
}

}  // namespace
}  // namespace cw
