/*
 * Runs the panels of the story scene and the typing effect for its text. Cutscene shows the
 * opening bubble and first route point at Start, swaps conversation lines when told to, and counts
 * the test drive while the timer's text is visible. When the minute is up it brings back the
 * bubble, has TypeWriterEffect1 type the way back and shows the second markers. Both classes keep
 * a static _instance through which other code and their published state reach them.
 */
#include "game/onfoot/cutscene.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace cw::game {

namespace {
// Compares the object's own flag, not its parents', and skips SetActive when nothing would change.
// An empty reference is passed over.
void SetShown(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.Get(); g && g->activeSelf() != shown) g->SetActive(shown);
}
}  // namespace

void Cutscene::Awake() {
  // The first one to wake keeps the slot; a later duplicate does not take it over.
  if (!_instance) _instance = this;
  PublishState(engine());
}

void Cutscene::OnDestroy() {
  // Only the holder clears the slot, so destroying a duplicate leaves the registered one
  // reachable.
  if (_instance.Get() == this) _instance = {};
}

void Cutscene::Start() {
  // 1. The opening bubble, and the first route point (the showroom's door).
  Dilogueson();
  if (!points.empty()) SetShown(points[0], true);
}

// Called at Start and again when the test drive ends. Each call sets the countdown back to its
// full length instead of adding to what is left.
void Cutscene::Dilogueson() {
  SetShown(dilgoue, true);
  openingLeft_ = kOpeningSeconds;
}

void Cutscene::Dilogueson2nd(std::shared_ptr<Texture> img, std::string dil) {
  SetShown(secondDilogues, true);
  // Copied before `dil` is moved into the label, since the moved-from string can no longer be
  // relied on.
  line = dil;
  if (Label* l = type.Get()) l->text = std::move(dil);
  if (Image* i = icon.Get()) i->sprite = std::move(img);
}

void Cutscene::Dilugesoff2nd() { SetShown(secondDilogues, false); }

// Splits whole milliseconds into minutes, seconds and the rest, dropping any fraction. For 75,250
// the minutes are 1, the seconds 75 - 60 = 15 and the rest 15,250 - 15,000 = 250, giving
// "01:15:250".
std::string Cutscene::FormatTime(double milliseconds) {
  const long long t = static_cast<long long>(milliseconds);
  const long long minutes = t / 60000;
  const long long seconds = t / 1000 - minutes * 60;
  const long long ms = (t % 60000) - seconds * 1000;
  return fmt::format("{:02}:{:02}:{:03}", minutes, seconds, ms);
}

void Cutscene::Update() {
  Engine& e = engine();
  // Handled before the timer's early return, so the bubble also hides while no timer is on screen.
  // Unscaled time keeps it counting when game time is slowed or stopped.
  if (openingLeft_ > 0) {
    openingLeft_ -= e.time().unscaledDeltaTime;
    if (openingLeft_ <= 0) SetShown(dilgoue, false);
  }
  // 5. The test-drive timer runs while its text is shown.
  Label* text = texttime.Get();
  // Hiding the text, or a parent of it, pauses the count without resetting it: `time` goes on from
  // the same value when the text shows again.
  if (!text || !text->gameObject().activeInHierarchy()) return;
  time += e.time().deltaTime;
  text->text = FormatTime(time * 1000);
  if (time >= kTestDrive && !testDriveOver_) {
    // The timer's text lies in the timer group, so hiding it ends the timer; the flag keeps a
    // scene that placed it elsewhere from repeating this every frame.
    testDriveOver_ = true;
    SetShown(arrowcanvas, true);
    SetShown(timer, false);
    Dilogueson();
    if (TypeWriterEffect1* typing = TypeWriterEffect1::_instance.Get()) typing->startext("Go Back to showroom");
    // Entry 1 is the way back; Start showed entry 0 of `points`. The size checks let a scene with
    // shorter rows go without these markers.
    if (destinationPoint.size() > 1) SetShown(destinationPoint[1], true);
    if (points.size() > 1) SetShown(points[1], true);
  }
}

// Any speaker other than "dealer", a misspelt one included, gets the player's portrait.
void Cutscene::Dilogueson2ndBy(std::string speaker, std::string dil) {
  Dilogueson2nd(speaker == "dealer" ? dealerImage : playerImage, std::move(dil));
}

namespace {
// Looks at the whole parent chain, unlike SetShown: an object switched on under a hidden parent
// reads as not shown.
bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

// "010": which of a row of objects are shown.
std::string ShownRow(const std::vector<Ref<GameObject>>& row) {
  std::string out;
  for (const Ref<GameObject>& o : row) out += Shown(o) ? '1' : '0';
  return out;
}

std::string TextureName(const std::shared_ptr<Texture>& t) { return t ? t->name() : std::string(); }
}  // namespace

// The fields are read through _instance, so they describe the registered Cutscene rather than
// whichever object made the call. References that a scene may leave empty are checked in the
// readers, which then give an empty string or 0.
void Cutscene::PublishState(Engine& engine) {
  Inspector& inspector = engine.inspector();
  const InstanceFields publish(inspector, "Cutscene", _instance);
  publish("line", [](const Cutscene& c) { return c.line; });
  publish("typed", [](const Cutscene&) {
    TypeWriterEffect1* t = TypeWriterEffect1::_instance.Get();
    return t ? t->currentText : std::string();
  });
  publish("time", [](const Cutscene& c) { return c.time; });
  publish("texttime", [](const Cutscene& c) { return c.texttime ? c.texttime->text : std::string(); });
  publish("type", [](const Cutscene& c) { return c.type ? c.type->text : std::string(); });
  publish("icon", [](const Cutscene& c) { return c.icon ? TextureName(c.icon->sprite) : std::string(); });
  publish("playerImage", [](const Cutscene& c) { return TextureName(c.playerImage); });
  publish("dealerImage", [](const Cutscene& c) { return TextureName(c.dealerImage); });
  publish("instantiatecar", [](const Cutscene& c) { return c.instantiatecar; });
  // Objects read as shown or not; rows of them as "010".
  for (auto [name, field] : {std::pair{"dilgoue", &Cutscene::dilgoue},
                             {"secondDilogues", &Cutscene::secondDilogues},
                             {"timer", &Cutscene::timer},
                             {"arrowcanvas", &Cutscene::arrowcanvas},
                             {"Dummcar", &Cutscene::Dummcar},
                             {"controls", &Cutscene::controls},
                             {"player1", &Cutscene::player1},
                             {"player2", &Cutscene::player2},
                             {"fadeimage", &Cutscene::fadeimage},
                             {"arrowImage", &Cutscene::arrowImage},
                             {"destinatonImage", &Cutscene::destinatonImage}})
    publish(name, [field](const Cutscene& c) { return Shown(c.*field); });
  // These members are vectors, so they need a loop apart from the single references above: a
  // braced list holds one member pointer type.
  for (auto [name, field] : {std::pair{"carsCamera", &Cutscene::carsCamera},
                             {"points", &Cutscene::points},
                             {"destinationPoint", &Cutscene::destinationPoint}})
    publish(name, [field](const Cutscene& c) { return ShownRow(c.*field); });
  publish("arrow2D_Object",
          [](const Cutscene& c) { return c.arrow2D_Object ? c.arrow2D_Object->localEulerAngles().z : 0.0f; });
  publish("distanceWithArrow_Text",
          [](const Cutscene& c) { return c.distanceWithArrow_Text ? c.distanceWithArrow_Text->text : std::string(); });
}

void Cutscene::BindOperations(OperationBinder<Cutscene>& b) {
  b.Add("Dilogueson", &Cutscene::Dilogueson);
  b.Add("Dilogueson2nd", &Cutscene::Dilogueson2ndBy);
  b.Add("Dilugesoff2nd", &Cutscene::Dilugesoff2nd);
}

// Fills the slot when it is free. Disabling does not clear it, so startext can still reach a
// typewriter whose object is hidden.
void TypeWriterEffect1::OnEnable() {
  if (!_instance) _instance = this;
}

void TypeWriterEffect1::OnDestroy() {
  if (_instance.Get() == this) _instance = {};
}

// The text is replaced before the new run begins. Runs already going pick up the new text at their
// next step and write to the same label.
void TypeWriterEffect1::startext(std::string msg) {
  fullText = std::move(msg);
  StartRun();
}

// Clears the label at once through Show(0), then waits one full `delay` before the first letter.
void TypeWriterEffect1::StartRun() {
  runs_.push_back({});
  Show(0);
  runs_.back().wait = delay;
}

// The count is clamped to the text's length. The label is looked up on this same object, and
// without one only currentText changes.
void TypeWriterEffect1::Show(size_t n) {
  currentText = fullText.substr(0, std::min(n, fullText.size()));
  if (Label* label = gameObject().GetComponent<Label>()) label->text = currentText;
}

void TypeWriterEffect1::Update() {
  const float dt = engine().time().deltaTime;
  for (Run& run : runs_) {
    run.wait -= dt;
    // The loop catches up after a long frame, and adding `delay` keeps the remainder. With a delay
    // of 0.1 s, a fresh run and a 0.25 s frame, `wait` goes to -0.15, shows letter 1, goes to
    // -0.05, shows letter 2 and stops at 0.05.
    while (run.wait <= 0 && run.shown <= fullText.size()) {
      ++run.shown;
      if (run.shown > fullText.size()) break;  // the bound is read anew: a shorter text ends the run
      Show(run.shown);
      run.wait += delay;
    }
  }
  // A finished run is one whose count has passed the text's length: 3 for a two-letter text.
  // Erasing after the loop keeps the loop's references valid.
  std::erase_if(runs_, [this](const Run& r) { return r.shown > fullText.size(); });
}

void TypeWriterEffect1::PublishState(Engine& engine) {
  const InstanceFields publish(engine.inspector(), "TypeWriterEffect1", _instance);
  publish("delay", [](const TypeWriterEffect1& t) { return t.delay; });
  publish("fullText", [](const TypeWriterEffect1& t) { return t.fullText; });
  publish("currentText", [](const TypeWriterEffect1& t) { return t.currentText; });
  publish("runs", [](const TypeWriterEffect1& t) { return t.runs(); });
}

void TypeWriterEffect1::BindOperations(OperationBinder<TypeWriterEffect1>& b) {
  b.Add("startext", &TypeWriterEffect1::startext);
}

}  // namespace cw::game
