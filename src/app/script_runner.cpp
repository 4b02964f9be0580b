/*
 * Runs a text script against the engine, one command a line, and answers in JSON lines. Loading
 * keeps the command lines; Step, called before each frame, executes them until a wait, a quit or
 * the end of the script. Execute splits a line into words, finds the command in a table and calls
 * its handler, which prints a result or ends in Fail. Failures are counted and the script goes on,
 * so the caller reads the count at the end. Held inputs outlive their command and are sent again
 * on each Step.
 */
#include "app/script_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "app/json.h"
#include "platform/input/input_system.h"
#include "platform/store/key_value_store.h"

namespace cw::app {

namespace {
// Far dates overflow the calendar arithmetic; no player's clock is outside these years.
constexpr int kClockFirstYear = 1970;
constexpr int kClockLastYear = 2200;

// The whole of `s` as a number of `out`'s type; false (and `out` unspecified) for anything else.
template <typename Number>
bool ParseNumber(const std::string& s, Number& out) {
  // The end check refuses trailing text: "1.5" read as an int stops at the dot and fails.
  // from_chars also refuses leading spaces and a leading plus sign, and it ignores the locale.
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
// A colour as the script prints it: [r, g, b, a].
std::string JsonColor(Color c) {
  return "[" + JsonValue(c.r) + ", " + JsonValue(c.g) + ", " + JsonValue(c.b) + ", " + JsonValue(c.a) + "]";
}
bool EndsWith(const std::string& s, std::string_view suffix) {
  // The size test comes first because the subtraction would wrap around for a string shorter than
  // the suffix.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Visits the whole tree, parents before children, and does not ask whether an object is active.
void CollectByName(GameObject& o, const std::string& name, std::vector<GameObject*>& out) {
  if (o.name() == name) out.push_back(&o);
  for (auto& c : o.children()) CollectByName(*c, name, out);
}
// Two components of one type on the same object are two entries; Call relies on this to notice
// that a type is not unique.
void CollectByType(GameObject& o, std::string_view type, std::vector<Component*>& out) {
  for (auto& c : o.components())
    if (c->TypeName() == type) out.push_back(c.get());
  for (auto& child : o.children()) CollectByType(*child, type, out);
}
}  // namespace

// Quotes switch blank-splitting off and on and do not end a word by themselves, so a"b c"d is the
// single word ab cd. `any` tells an empty quoted word from a mere gap: set string KEY "" gives
// four words, the last one empty. An unclosed quote runs to the end of the line, and there is no
// escape for a quote character.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string current;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) words.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) words.push_back(current);
  return words;
}

// Hands out the slot itself, so the caller can set or empty it; null means an unknown name.
std::optional<float>* HeldInput::Find(std::string_view kind) {
  if (kind == "gas") return &gas;
  if (kind == "brake") return &brake;
  if (kind == "steer") return &steer;
  if (kind == "handbrake") return &handbrake;
  if (kind == "boost") return &boost;
  return nullptr;
}

ScriptRunner::ScriptRunner(Engine& engine, ScriptHooks hooks, std::ostream& out)
    : engine_(&engine), hooks_(std::move(hooks)), out_(&out) {}

bool ScriptRunner::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read script " + path;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  LoadText(ss.str());
  return true;
}

void ScriptRunner::LoadText(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // getline leaves the carriage return of a CRLF file in place, and it would become part of the
    // line's last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t b = line.find_first_not_of(" \t");
    // A # starts a comment only as the first character after blanks; later in a line it belongs to
    // the command. Skipped lines do not count in the "of N commands" message.
    if (b == std::string::npos || line[b] == '#') continue;
    lines_.push_back(line.substr(b));
  }
}

// Targets are absolute clock values fixed when the wait began. The tolerance covers rounding in
// summed frame times: at 60 frames a second, a 1.5 s wait ends at the 90th frame even if the clock
// reads slightly under. Frame counts need none, and a fraction rounds up: 2.5f begun at frame 10
// has target 12.5 and ends at frame 13.
bool ScriptRunner::WaitOver() const {
  const Time& t = engine_->time();
  switch (waitClock_) {
    case WaitClock::Frames:
      return static_cast<double>(t.frameCount) >= waitTarget_;
    case WaitClock::Game:
      return t.time + 1e-4 >= waitTarget_;
    case WaitClock::Real:
      return t.unscaledTime + 1e-4 >= waitTarget_;
  }
  return true;
}

// Commands between two waits all run in one call, ahead of the same frame. A new wait is first
// tested on the next Step, so even "wait 0f" lets one frame pass.
void ScriptRunner::Step() {
  if (waiting_ && WaitOver()) waiting_ = false;
  while (!quit_ && !waiting_ && next_ < lines_.size()) Execute(lines_[next_++]);
  // Errors are dropped here because the input command has reported them already; otherwise an
  // input held for 100 frames could print 100 errors.
  ApplyInput(false);
}

// Held inputs are written before every frame, as the keyboard driver writes its keys, so controls
// that rewrite the car's inputs each frame do not undo them.
void ScriptRunner::ApplyInput(bool reportErrors) {
  // `applied_` is what the hook was last given. After a release `held_` is empty while `applied_`
  // is not, so the hook is called once more and can let go; then both are empty and the calls
  // stop.
  if (!held_.Any() && !applied_.Any()) return;
  if (!hooks_.input) return;
  auto error = hooks_.input(held_, applied_);
  applied_ = held_;
  if (error && reportErrors) Fail(*error);
}

// Flushed line by line, so whoever reads the output sees an answer as soon as it is given.
void ScriptRunner::Print(const std::string& jsonLine) { *out_ << jsonLine << "\n" << std::flush; }

void ScriptRunner::Fail(const std::string& message) {
  ++failures_;
  Print(JsonLine().AddString("error", message).Str());
}

// More than a query: reaching the limit prints an error and counts as a failure, so the caller
// should stop at the first true. A script that has finished or quit is never failed for time.
bool ScriptRunner::TimeLimitReached(std::optional<float> limit) {
  if (!limit || Finished() || quit_ || engine_->time().unscaledTime + 1e-4 < *limit) return false;
  Fail(fmt::format("time limit of {} s reached after {} of {} commands", *limit, std::min(next_, lines_.size()),
                   lines_.size()));
  return true;
}

void ScriptRunner::Ok(const std::string& line) { Print(JsonLine().AddString("ok", line).Str()); }

// Text with a slash is a path, and the first match wins, the active scene before the persistent
// one. A plain name must be unique over both scenes, since picking one of several would make a
// script depend on tree order. `error` is written only when null is returned.
GameObject* ScriptRunner::Resolve(const std::string& path, std::string& error) const {
  std::vector<Scene*> scenes;
  if (engine_->activeScene()) scenes.push_back(engine_->activeScene());
  scenes.push_back(&engine_->persistentScene());
  if (path.find('/') != std::string::npos) {
    for (Scene* s : scenes)
      if (GameObject* g = s->Find(path)) return g;
    error = "no object at path " + path;
    return nullptr;
  }
  std::vector<GameObject*> found;
  for (Scene* s : scenes)
    for (auto& r : s->roots()) CollectByName(*r, path, found);
  if (found.empty()) {
    error = "no object named " + path;
    return nullptr;
  }
  if (found.size() > 1) {
    error = "several objects are named " + path + "; give a path from the scene root";
    return nullptr;
  }
  return found.front();
}

// The two numbers are the least and most words allowed, the command's own name included: 2, 2
// means exactly one argument. Execute checks them before it calls a handler, so handlers index `w`
// up to the minimum without a test. Lowering a minimum therefore means checking its handler too.
const std::vector<ScriptRunner::Command>& ScriptRunner::Commands() {
  static const std::vector<Command> commands = {
      {"wait", 2, 2, "wait takes 30f, 1.5s or 0.3rs", &ScriptRunner::Wait},
      {"scene", 1, 1, "scene takes nothing", &ScriptRunner::SceneName},
      {"load", 2, 2, "load takes a scene name", &ScriptRunner::Load},
      {"seed", 2, 2, "seed takes a whole number", &ScriptRunner::Seed},
      {"clock", 2, 2, "clock takes a local time like 2027-01-31T23:59:00", &ScriptRunner::SetClock},
      {"click", 2, 2, "click takes PATH", &ScriptRunner::Pointer},
      {"press", 2, 2, "press takes PATH", &ScriptRunner::Pointer},
      {"release", 2, 2, "release takes PATH", &ScriptRunner::Pointer},
      {"drag", 4, 4, "drag takes PATH X Y", &ScriptRunner::PointerTo},
      {"move", 4, 4, "move takes PATH X Y", &ScriptRunner::PointerTo},
      {"tilt", 4, 4, "tilt takes X Y Z", &ScriptRunner::Tilt},
      {"call", 3, 64, "call takes PATH Component.Operation [ARG...]", &ScriptRunner::Call},
      {"input", 3, 3, "input takes gas|brake|steer|handbrake|boost VALUE|release", &ScriptRunner::Input},
      {"get", 3, 3, "get takes int|float|string|color KEY", &ScriptRunner::Get},
      {"set", 4, 64, "set takes int|float|string KEY VALUE or color KEY R G B A", &ScriptRunner::Set},
      {"state", 2, 2, "state takes a published name", &ScriptRunner::State},
      {"text", 2, 2, "text takes PATH", &ScriptRunner::Text},
      {"active", 2, 2, "active takes PATH", &ScriptRunner::Active},
      {"screenshot", 2, 2, "screenshot takes FILE", &ScriptRunner::Screenshot},
      {"quit", 1, 1, "quit takes nothing", &ScriptRunner::Quit},
  };
  return commands;
}

void ScriptRunner::Execute(const std::string& line) {
  Words w = SplitWords(line);
  if (w.empty()) return;
  for (const Command& c : Commands()) {
    if (c.name != w[0]) continue;
    if (w.size() < c.minWords || w.size() > c.maxWords) return Fail(std::string(c.usage) + ": " + line);
    return (this->*c.run)(w, line);
  }
  Fail("unknown command: " + line);
}

void ScriptRunner::Wait(const Words& w, const std::string& line) {
  const std::string& v = w[1];
  float amount = 0;
  const Time& t = engine_->time();
  // A unit whose number does not parse falls through to the next one. "0.3rs" ends in "s" as well,
  // but "0.3r" is no number, so it cannot pass for game time. Negative amounts match no branch and
  // end in the usage message.
  if (EndsWith(v, "rs") && ParseNumber(v.substr(0, v.size() - 2), amount) && amount >= 0) {
    waitClock_ = WaitClock::Real;
    waitTarget_ = t.unscaledTime + amount;
  } else if (EndsWith(v, "s") && ParseNumber(v.substr(0, v.size() - 1), amount) && amount >= 0) {
    waitClock_ = WaitClock::Game;
    waitTarget_ = t.time + amount;
  } else if (EndsWith(v, "f") && ParseNumber(v.substr(0, v.size() - 1), amount) && amount >= 0) {
    waitClock_ = WaitClock::Frames;
    waitTarget_ = static_cast<double>(t.frameCount) + amount;
  } else {
    return Fail("wait takes 30f, 1.5s or 0.3rs: " + line);
  }
  waiting_ = true;
  // Printed when the wait begins, not when it is over.
  Ok(line);
}

void ScriptRunner::SceneName(const Words&, const std::string&) {
  Print(JsonLine().AddString("scene", engine_->activeSceneName()).Str());
}

void ScriptRunner::Load(const Words& w, const std::string& line) {
  // Checked first so that a misspelt name becomes a script failure and the loader is not asked for
  // it.
  if (!engine_->scenes().Has(w[1])) return Fail("no scene named " + w[1]);
  engine_->scenes().Load(w[1]);
  Ok(line);
}

void ScriptRunner::Seed(const Words& w, const std::string& line) {
  // Unsigned, so "-1" is refused and does not wrap to a huge seed.
  uint64_t seed = 0;
  if (!ParseNumber(w[1], seed)) return Fail("seed takes a whole number: " + line);
  engine_->scenes().SetSeed(seed);
  Ok(line);
}

void ScriptRunner::SetClock(const Words& w, const std::string& line) {
  auto civil = Clock::ParseIso(w[1]);
  if (!civil) return Fail("clock takes a local time like 2027-01-31T23:59:00");
  // Both end years are accepted; the test comes before SetLocal, so a refused date leaves the
  // clock as it was.
  if (civil->year < kClockFirstYear || civil->year > kClockLastYear)
    return Fail(fmt::format("clock takes a year from {} to {}: {}", kClockFirstYear, kClockLastYear, line));
  if (!engine_->services().clock) return Fail("this run has no clock");
  engine_->services().clock->SetLocal(*civil);
  Ok(line);
}

void ScriptRunner::Pointer(const Words& w, const std::string& line) {
  if (!hooks_.pointer) return Fail("UI events are not available in this build");
  std::string error;
  GameObject* g = Resolve(w[1], error);
  if (!g) return Fail(error);
  // The table sends only click, press and release here, so the last arm can stand for release.
  // Another command routed to this handler needs an arm of its own.
  PointerAction a = w[0] == "click"   ? PointerAction::Click
                    : w[0] == "press" ? PointerAction::Press
                                      : PointerAction::Release;
  if (auto e = hooks_.pointer(*g, a, {})) return Fail(*e);
  Ok(line);
}

void ScriptRunner::PointerTo(const Words& w, const std::string& line) {
  if (!hooks_.pointer) return Fail("UI events are not available in this build");
  float x = 0, y = 0;
  if (!ParseNumber(w[2], x) || !ParseNumber(w[3], y)) return Fail(w[0] + " takes PATH X Y: " + line);
  std::string error;
  GameObject* g = Resolve(w[1], error);
  if (!g) return Fail(error);
  if (auto e = hooks_.pointer(*g, w[0] == "drag" ? PointerAction::Drag : PointerAction::Move, {x, y})) return Fail(*e);
  Ok(line);
}

void ScriptRunner::Tilt(const Words& w, const std::string& line) {
  Vec3 g;
  // All three values must parse before the input system is touched, so a bad Z does not leave a
  // half-changed tilt.
  if (!ParseNumber(w[1], g.x) || !ParseNumber(w[2], g.y) || !ParseNumber(w[3], g.z))
    return Fail("tilt takes X Y Z: " + line);
  auto* input = engine_->GetSystem<InputSystem>();
  if (!input) return Fail("this run has no input system");
  input->SetAcceleration(g);
  Ok(line);
}

// With * the component type must occur exactly once over the active and persistent scenes. With a
// path, the object may hold several of that type and the first is used. The operation is looked up
// before the arguments, so an unknown one is reported ahead of a bad object argument.
void ScriptRunner::Call(const Words& w, const std::string& line) {
  // Splits at the first dot; further dots stay in the operation name.
  size_t dot = w[2].find('.');
  if (dot == std::string::npos) return Fail("call takes PATH Component.Operation [ARG...]");
  std::string type = w[2].substr(0, dot), op = w[2].substr(dot + 1);
  std::string error;
  std::vector<Component*> targets;
  if (w[1] == "*") {
    if (engine_->activeScene())
      for (auto& r : engine_->activeScene()->roots()) CollectByType(*r, type, targets);
    for (auto& r : engine_->persistentScene().roots()) CollectByType(*r, type, targets);
    if (targets.size() != 1)
      return Fail("expected one " + type + " in the scene, found " + std::to_string(targets.size()));
  } else {
    GameObject* g = Resolve(w[1], error);
    if (!g) return Fail(error);
    for (auto& c : g->components())
      if (c->TypeName() == type) targets.push_back(c.get());
    if (targets.empty()) return Fail(w[1] + " has no " + type);
  }
  if (!Operations::Has(type, op)) return Fail(type + " has no operation " + op);
  std::vector<OpArg> args;
  for (size_t i = 3; i < w.size(); ++i) {
    // An argument such as @Name is passed as the object it resolves to, while a lone @ stays plain
    // text.
    if (w[i].size() > 1 && w[i][0] == '@') {
      GameObject* object = Resolve(w[i].substr(1), error);
      if (!object) return Fail(error);
      args.emplace_back(object);
    } else {
      args.emplace_back(w[i]);
    }
  }
  if (auto e = Operations::Invoke(*targets.front(), op, args)) return Fail(*e);
  Ok(line);
}

// Holding a value differs from letting go: "input gas 0" keeps writing 0 each frame, while "input
// gas release" empties the slot and gives the input back to the game.
void ScriptRunner::Input(const Words& w, const std::string& line) {
  std::optional<float>* slot = held_.Find(w[1]);
  float v = 0;
  bool release = w[2] == "release";
  if (!slot || (!release && !ParseNumber(w[2], v)))
    return Fail("input takes gas|brake|steer|handbrake|boost VALUE|release: " + line);
  if (!hooks_.input) return Fail("there is no player input in this build");
  if (release) {
    slot->reset();
  } else {
    *slot = v;
  }
  // ApplyInput returns nothing and reports through Fail, so a changed failure count is the sign
  // that the hook refused. The slot stays held even then.
  int before = failures_;
  ApplyInput(true);
  if (failures_ == before) Ok(line);
}

void ScriptRunner::Get(const Words& w, const std::string&) {
  KeyValueStore* store = engine_->services().store;
  if (!store) return Fail("this run has no profile");
  const std::string& kind = w[1];
  const std::string& key = w[2];
  // Built up here but printed only at the end, so a failing branch prints its error and no partial
  // answer.
  JsonLine out;
  out.AddString("key", key);
  if (kind == "int") {
    out.Add("value", std::to_string(store->GetInt(key)));
  } else if (kind == "float") {
    out.Add("value", JsonValue(store->GetFloat(key)));
  } else if (kind == "string") {
    out.AddString("value", store->GetString(key));
  } else if (kind == "color") {
    if (!hooks_.getColor) return Fail("colours are not available in this build");
    // A hook that returns no colour is answered with a default-built one, not with an error.
    Color c = hooks_.getColor(key).value_or(Color{});
    out.Add("value", JsonColor(c));
  } else {
    return Fail("get takes int|float|string|color KEY");
  }
  Print(out.Str());
}

void ScriptRunner::Set(const Words& w, const std::string&) {
  KeyValueStore* store = engine_->services().store;
  if (!store) return Fail("this run has no profile");
  const std::string& kind = w[1];
  const std::string& key = w[2];
  JsonLine out;
  out.AddString("key", key);
  // The table lets set take up to 64 words for the sake of strings, so the other kinds check their
  // exact count here: "set int KEY 5 6" has five words and ends in the usage message.
  if (kind == "int" && w.size() == 4) {
    int v = 0;
    if (!ParseNumber(w[3], v)) return Fail("set int takes a whole number");
    store->SetInt(key, v);
    out.Add("value", std::to_string(v));
  } else if (kind == "float" && w.size() == 4) {
    float v = 0;
    if (!ParseNumber(w[3], v)) return Fail("set float takes a number");
    store->SetFloat(key, v);
    out.Add("value", JsonValue(v));
  } else if (kind == "string") {
    // Unquoted words are joined by single spaces: Red, three spaces, Car is stored as "Red Car".
    // Quoting the value keeps its spacing.
    std::string v = w[3];
    for (size_t i = 4; i < w.size(); ++i) v += " " + w[i];
    store->SetString(key, v);
    out.AddString("value", v);
  } else if (kind == "color" && w.size() == 7) {
    if (!hooks_.setColor) return Fail("colours are not available in this build");
    Color c;
    // The hook is called only once all four channels have parsed, so a bad one leaves the stored
    // colour alone.
    if (!ParseNumber(w[3], c.r) || !ParseNumber(w[4], c.g) || !ParseNumber(w[5], c.b) || !ParseNumber(w[6], c.a))
      return Fail("set color takes KEY R G B A");
    hooks_.setColor(key, c);
    out.Add("value", JsonColor(c));
  } else {
    return Fail("set takes int|float|string KEY VALUE or color KEY R G B A");
  }
  Print(out.Str());
}

void ScriptRunner::State(const Words& w, const std::string&) {
  // Tested apart from the read, so an unpublished name is an error while a published empty value
  // prints null.
  if (!engine_->inspector().Has(w[1])) return Fail("nothing publishes the state " + w[1]);
  Print(JsonLine().AddString("state", w[1]).Add("value", JsonValue(engine_->inspector().Read(w[1]))).Str());
}

void ScriptRunner::Text(const Words& w, const std::string&) {
  if (!hooks_.text) return Fail("labels are not available in this build");
  std::string error;
  GameObject* g = Resolve(w[1], error);
  if (!g) return Fail(error);
  auto text = hooks_.text(*g);
  // Only a missing label fails; a label with empty text is answered with an empty string.
  if (!text) return Fail(w[1] + " has no label");
  Print(JsonLine().AddString("path", w[1]).AddString("text", *text).Str());
}

void ScriptRunner::Active(const Words& w, const std::string&) {
  std::string error;
  GameObject* g = Resolve(w[1], error);
  if (!g) return Fail(error);
  // An inactive object is a normal answer of false; only an object that cannot be resolved counts
  // as a failure.
  Print(JsonLine().AddString("path", w[1]).Add("active", g->activeInHierarchy() ? "true" : "false").Str());
}

void ScriptRunner::Screenshot(const Words& w, const std::string& line) {
  if (!hooks_.screenshot) return Fail("screenshots need the window backend");
  if (auto e = hooks_.screenshot(w[1])) return Fail(*e);
  Ok(line);
}

void ScriptRunner::Quit(const Words&, const std::string& line) {
  // Ends the loop in Step after this command, so later lines never run, and it also keeps
  // TimeLimitReached from failing the run.
  quit_ = true;
  Ok(line);
}

}  // namespace cw::app
