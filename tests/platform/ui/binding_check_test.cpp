// CheckBindings finds every UI binding that would fail in play, and passes the ones that work.
#include <gtest/gtest.h>

#include "platform/core/binding.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace cw {
namespace {

class Garage : public Behaviour<Garage> {
 public:
  static constexpr std::string_view kTypeName = "Garage";
  static void BindOperations(OperationBinder<Garage>& b) {
    b.Add("Buy", &Garage::Buy);
    b.Add("SelectCar", &Garage::SelectCar);
    b.Add("Pair", &Garage::Pair);
  }
  void Buy() {}
  void SelectCar(int) {}
  void Pair(int, int) {}
};

class BindingCheckTest : public testing::UiFixture {};

TEST_F(BindingCheckTest, ReportsMissingOperationsArgumentsAndTargets) {
  GameObject* doomed = nullptr;
  LoadCanvas([&](GameObject& root) {
    root.AddComponent<Garage>();
    doomed = root.CreateChild("Doomed");
    auto* buy = AddButton(root, "Buy", {0, 0});
    buy->onClick.AddAction(root, "Buy");
    buy->onClick.AddAction(root, "SelectCar", 3);
    buy->onClick.AddAction(root, "BuyCar");     // renamed away
    buy->onClick.AddAction(root, "SelectCar");  // a click carries no car
    buy->onClick.AddAction(root, "Pair", 1);    // one of two
    buy->onClick.AddAction(*doomed, "Buy");     // target gone below
    auto* slider = AddPanel(root, "Zoom", {0, 200}, {300, 40})->AddComponent<Slider>();
    slider->onValueChanged.AddAction(root, "SelectCar");  // the value is the argument
  });
  engine->Destroy(doomed);
  Frame();
  auto problems = CheckBindings(*canvasObject);
  ASSERT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
  EXPECT_EQ(problems[0], "Canvas/Buy Button: onClick calls BuyCar, which nothing on Canvas implements");
  EXPECT_EQ(problems[1], "Canvas/Buy Button: onClick calls Garage.SelectCar, but SelectCar takes an int");
  EXPECT_EQ(problems[2], "Canvas/Buy Button: onClick calls Garage.Pair, but Pair takes an int and an int");
  EXPECT_EQ(problems[3], "Canvas/Buy Button: onClick calls Buy on an object that is gone");
}

}  // namespace
}  // namespace cw
