// The story's dialogue pieces: the typed text's rate and runs, the test-drive timer's reading, the route arrow.
#include "game/onfoot/cutscene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "game/onfoot/intelligent_distance.h"
#include "platform/ui/label.h"

namespace cw::game {
namespace {

class Story : public cw::testing::EngineFixture {
 protected:
  void TearDown() override {
    Cutscene::_instance = {};
    TypeWriterEffect1::_instance = {};
    EngineFixture::TearDown();
  }
  TypeWriterEffect1* Typing(Scene& s, std::string text) {
    GameObject* o = s.CreateObject("Type");
    o->AddComponent<Label>();
    auto* t = o->AddComponent<TypeWriterEffect1>();
    t->fullText = std::move(text);
    return t;
  }
};

TEST_F(Story, TheTextIsTypedOneLetterPerDelay) {
  Scene& s = LoadScene();
  TypeWriterEffect1* t = Typing(s, "Go Back");
  t->delay = 0.1f;
  Frames(1);  // the first frame starts the run with nothing shown
  EXPECT_EQ(t->currentText, "");
  // 0.1 s per letter at 60 frames a second: 6 frames a letter.
  Frames(6);
  EXPECT_EQ(t->currentText, "G");
  Frames(18);
  EXPECT_EQ(t->currentText, "Go B");
  EXPECT_EQ(t->gameObject().GetComponent<Label>()->text, "Go B");
  Frames(30);
  EXPECT_EQ(t->currentText, "Go Back");
  EXPECT_EQ(t->runs(), 0);
}

TEST_F(Story, ASecondTextWhileTypingStartsASecondRunAndAShorterOneEndsTheFirstWithoutReadingPastIt) {
  Scene& s = LoadScene();
  TypeWriterEffect1* t = Typing(s, "Do you like the drive?");
  Frames(1 + 6 * 10);
  ASSERT_EQ(t->currentText, "Do you lik");
  t->startext("Done");
  EXPECT_EQ(t->runs(), 2);
  EXPECT_EQ(t->currentText, "");
  Frames(7);
  // The first run, at 11 letters, is past the new text's end: it ends, showing nothing beyond it.
  EXPECT_LE(t->currentText.size(), 4u);
  EXPECT_EQ(t->runs(), 1);
  Frames(6 * 5);
  EXPECT_EQ(t->currentText, "Done");
  EXPECT_EQ(t->runs(), 0);
}

struct TimeCase {
  double ms;
  const char* text;
};
class FormatTimeCases : public ::testing::TestWithParam<TimeCase> {};
TEST_P(FormatTimeCases, MinutesSecondsMilliseconds) { EXPECT_EQ(Cutscene::FormatTime(GetParam().ms), GetParam().text); }
INSTANTIATE_TEST_SUITE_P(Story, FormatTimeCases,
                         ::testing::Values(TimeCase{0, "00:00:000"}, TimeCase{45250.0024, "00:45:250"},
                                           TimeCase{59999.9, "00:59:999"}, TimeCase{61005, "01:01:005"},
                                           TimeCase{600000, "10:00:000"}));

TEST_F(Story, AfterTwoThousandSevenHundredAndFifteenFramesTheTimerReadsFortyFiveSecondsTwoHundredAndFifty) {
  Scene& s = LoadScene();
  Cutscene* c = s.CreateObject("Cutscene")->AddComponent<Cutscene>();
  GameObject* timer = s.CreateObject("Timer");
  GameObject* text = timer->CreateChild("TextTime");
  c->texttime = text->AddComponent<Label>();
  c->timer = timer;
  Frames(2715);
  EXPECT_EQ(c->texttime->text, "00:45:250");
  // At 60 s the timer group hides and the drive-back line is typed.
  Typing(s, "");
  Frames(3600 - 2715);
  EXPECT_FALSE(timer->activeSelf());
  ASSERT_NE(TypeWriterEffect1::_instance.Get(), nullptr);
  EXPECT_EQ(TypeWriterEffect1::_instance->fullText, "Go Back to showroom");
  const double stopped = c->time;
  Frames(60);
  EXPECT_EQ(c->time, stopped);
}

}  // namespace
}  // namespace cw::game

namespace cw::game {
namespace {

// The story's route arrow: where it is not wanted it goes without measuring once, and in the
// story it measures to the first route point and writes on the Cutscene's distance text.
class StoryArrow : public cw::testing::EngineFixture {
 protected:
  void TearDown() override {
    Cutscene::_instance = {};
    IntelligentDistanceCalculator::_instance = {};
    EngineFixture::TearDown();
  }
  struct Built {
    IntelligentDistanceCalculator* arrow;
    Label* text;
    GameObject* arrowImage;
  };
  // A camera at the origin looking along +z, the route point `ahead` m in front of it.
  static Built Build(Scene& s, float ahead) {
    Cutscene* c = s.CreateObject("Cutscene")->AddComponent<Cutscene>();
    GameObject* point = s.CreateObject("Point0");
    point->transform().SetPosition({0, 0, ahead});
    c->points = {point};
    c->arrowImage = s.CreateObject("ArrowImage");
    c->destinatonImage = s.CreateObject("Flag");
    c->arrow2D_Object = &s.CreateObject("Pivot")->transform();
    c->distanceWithArrow_Text = s.CreateObject("Distance")->AddComponent<Label>();
    auto* arrow = s.CreateObject("Arrow")->AddComponent<IntelligentDistanceCalculator>();
    arrow->playerCamera = &s.CreateObject("Camera")->transform();
    return {arrow, c->distanceWithArrow_Text.Get(), c->arrowImage.Get()};
  }
};

TEST_F(StoryArrow, InTheFreeRoamAndStuntScenesItRemovesItselfWithoutMeasuring) {
  for (const char* scene : {"Freeroam2", "Stunt"}) {
    Built b{};
    LoadScene([&b](Scene& s) { b = Build(s, 80); }, scene);
    Ref<IntelligentDistanceCalculator> arrow = b.arrow;
    Frames(1);
    EXPECT_FALSE(arrow) << scene;
    EXPECT_EQ(b.text->text, "") << scene;
    EXPECT_FALSE(IntelligentDistanceCalculator::_instance) << scene;
  }
}

TEST_F(StoryArrow, InTheStoryItPointsToTheFirstRoutePointAndHidesWithinThirtyMetres) {
  Built b{};
  LoadScene([&b](Scene& s) { b = Build(s, 80.5f); }, "Freeroam2 2");
  Frames(1);
  ASSERT_EQ(IntelligentDistanceCalculator::_instance.Get(), b.arrow);
  EXPECT_EQ(b.arrow->target->gameObject().name(), "Point0");
  EXPECT_EQ(b.text->text, "80m");  // 80.5 rounds half to even
  EXPECT_TRUE(b.arrowImage->activeSelf());
  EXPECT_TRUE(b.text->enabled());
  // An arrow drawn pointing up on the pivot points ahead at a point ahead, and tilts right for one
  // on the right (the pivot's 180° about y mirrors the angle).
  Transform& pivot = *b.arrow->arrow2D_Object.Get();
  EXPECT_GT(pivot.TransformDirection(Vec3::Up()).y, 0.99f);
  b.arrow->target->SetPosition({40, 0, 43});
  Frames(1);
  EXPECT_GT(pivot.TransformDirection(Vec3::Up()).x, 0.6f);
  b.arrow->target->SetPosition({0, 0, -60});
  Frames(1);
  EXPECT_LT(pivot.TransformDirection(Vec3::Up()).y, -0.99f);
  b.arrow->target->SetPosition({0, 0, 20});
  Frames(1);
  EXPECT_EQ(b.text->text, "20m");
  EXPECT_FALSE(b.arrowImage->activeSelf());
  EXPECT_FALSE(b.text->enabled());
}

TEST_F(StoryArrow, WithoutACutsceneThereIsNothingToMeasureTo) {
  IntelligentDistanceCalculator* arrow = nullptr;
  LoadScene(
      [&arrow](Scene& s) {
        arrow = s.CreateObject("Arrow")->AddComponent<IntelligentDistanceCalculator>();
        arrow->playerCamera = &s.CreateObject("Camera")->transform();
      },
      "Race");
  Frames(3);
  EXPECT_FALSE(arrow->target);
  EXPECT_EQ(arrow->distance, 0);
}

}  // namespace
}  // namespace cw::game
