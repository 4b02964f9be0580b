// Numbered names: how they are spelt, and that they read the live value.
#include "platform/core/inspector.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(Inspector, NumberedNamesJoinKindNumberAndFieldAndReadTheLiveValue) {
  struct Case {
    std::string_view kind;
    int index;
    std::string_view field;
    std::string_view name;
  };
  for (const Case& c : {Case{"Car", 0, "lap", "Car0.lap"}, Case{"Car", 3, "position", "Car3.position"},
                        Case{"Traffic", 12, "speed", "Traffic12.speed"}})
    EXPECT_EQ(InstanceStateName(c.kind, c.index, c.field), c.name);

  Inspector inspector;
  int lap = 2;
  inspector.PublishInstance("Car", 1, "lap", [&lap] { return InspectValue(lap); });
  lap = 3;
  ASSERT_TRUE(inspector.Has("Car1.lap"));
  EXPECT_EQ(std::get<int>(inspector.Read("Car1.lap")), 3);  // read when asked, not when published
  EXPECT_FALSE(inspector.Has("Car0.lap"));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(inspector.Read("Car0.lap")));
}

}  // namespace
}  // namespace cw
