// The story's dialogue pieces: the typed text's rate and runs, the test-drive timer's reading.
#include "game/onfoot/cutscene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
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
