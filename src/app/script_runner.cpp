#include "app/script_runner.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "app/json.h"
#include "platform/store/key_value_store.h"

namespace cw::app {

namespace {
bool ParseFloat(const std::string& s, float& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
bool ParseInt(const std::string& s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void CollectByName(GameObject& o, const std::string& name, std::vector<GameObject*>& out) {
  if (o.name() == name) out.push_back(&o);
  for (auto& c : o.children()) CollectByName(*c, name, out);
}
void CollectByType(GameObject& o, std::string_view type, std::vector<Component*>& out) {
  for (auto& c : o.components())
    if (c->TypeName() == type) out.push_back(c.get());
  for (auto& child : o.children()) CollectByType(*child, type, out);
}
}  // namespace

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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos || line[b] == '#') continue;
    lines_.push_back(line.substr(b));
  }
}

bool ScriptRunner::WaitOver() const {
  const Time& t = engine_->time();
  switch (waitClock_) {
    case WaitClock::Frames: return static_cast<double>(t.frameCount) >= waitTarget_;
    case WaitClock::Game: return t.time + 1e-4 >= waitTarget_;
    case WaitClock::Real: return t.unscaledTime + 1e-4 >= waitTarget_;
  }
  return true;
}

void ScriptRunner::Step() {
  if (waiting_) {
    if (!WaitOver()) return;
    waiting_ = false;
  }
  while (!quit_ && !waiting_ && next_ < lines_.size()) Execute(lines_[next_++]);
}

void ScriptRunner::Fail(const std::string& message) {
  ++failures_;
  *out_ << JsonLine().AddString("error", message).Str() << "\n" << std::flush;
}

void ScriptRunner::Ok(const std::string& line) { *out_ << JsonLine().AddString("ok", line).Str() << "\n" << std::flush; }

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

void ScriptRunner::Execute(const std::string& line) {
  std::vector<std::string> w = SplitWords(line);
  if (w.empty()) return;
  const std::string& cmd = w[0];
  std::string error;
  KeyValueStore* store = engine_->services().store;

  if (cmd == "wait" && w.size() == 2) {
    const std::string& v = w[1];
    float amount = 0;
    const Time& t = engine_->time();
    if (EndsWith(v, "rs") && ParseFloat(v.substr(0, v.size() - 2), amount)) {
      waitClock_ = WaitClock::Real;
      waitTarget_ = t.unscaledTime + amount;
    } else if (EndsWith(v, "s") && ParseFloat(v.substr(0, v.size() - 1), amount)) {
      waitClock_ = WaitClock::Game;
      waitTarget_ = t.time + amount;
    } else if (EndsWith(v, "f") && ParseFloat(v.substr(0, v.size() - 1), amount)) {
      waitClock_ = WaitClock::Frames;
      waitTarget_ = static_cast<double>(t.frameCount) + amount;
    } else {
      return Fail("wait takes 30f, 1.5s or 0.3rs: " + line);
    }
    waiting_ = true;
    return Ok(line);
  }
  if (cmd == "scene" && w.size() == 1) {
    *out_ << JsonLine().AddString("scene", engine_->activeSceneName()).Str() << "\n" << std::flush;
    return;
  }
  if (cmd == "load" && w.size() == 2) {
    if (!engine_->scenes().Has(w[1])) return Fail("no scene named " + w[1]);
    engine_->scenes().Load(w[1]);
    return Ok(line);
  }
  if (cmd == "clock" && w.size() == 2) {
    auto civil = Clock::ParseIso(w[1]);
    if (!civil) return Fail("clock takes a local time like 2027-01-31T23:59:00");
    if (!engine_->services().clock) return Fail("this run has no clock");
    engine_->services().clock->SetLocal(*civil);
    return Ok(line);
  }
  if ((cmd == "click" || cmd == "press" || cmd == "release") && w.size() == 2) {
    if (!hooks_.pointer) return Fail("UI events are not available in this build");
    GameObject* g = Resolve(w[1], error);
    if (!g) return Fail(error);
    PointerAction a = cmd == "click" ? PointerAction::Click : cmd == "press" ? PointerAction::Press : PointerAction::Release;
    if (auto e = hooks_.pointer(*g, a, {})) return Fail(*e);
    return Ok(line);
  }
  if (cmd == "drag" && w.size() == 4) {
    if (!hooks_.pointer) return Fail("UI events are not available in this build");
    float x = 0, y = 0;
    if (!ParseFloat(w[2], x) || !ParseFloat(w[3], y)) return Fail("drag takes PATH X Y");
    GameObject* g = Resolve(w[1], error);
    if (!g) return Fail(error);
    if (auto e = hooks_.pointer(*g, PointerAction::Drag, {x, y})) return Fail(*e);
    return Ok(line);
  }
  if (cmd == "call" && (w.size() == 3 || w.size() == 4)) {
    size_t dot = w[2].find('.');
    if (dot == std::string::npos) return Fail("call takes PATH Component.Operation [ARG]");
    std::string type = w[2].substr(0, dot), op = w[2].substr(dot + 1);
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
    OpArg arg;
    if (w.size() == 4) arg = w[3];
    Operations::Call(*targets.front(), op, arg);
    return Ok(line);
  }
  if (cmd == "input" && w.size() == 3) {
    if (!hooks_.input) return Fail("there is no player car input in this build");
    float v = 0;
    if (!ParseFloat(w[2], v)) return Fail("input takes gas|brake|steer|handbrake|boost VALUE");
    if (auto e = hooks_.input(w[1], v)) return Fail(*e);
    return Ok(line);
  }
  if (cmd == "get" && w.size() == 3) {
    if (!store) return Fail("this run has no profile");
    const std::string& kind = w[1];
    const std::string& key = w[2];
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
      Color c = hooks_.getColor(key).value_or(Color{});
      out.Add("value", "[" + JsonValue(c.r) + ", " + JsonValue(c.g) + ", " + JsonValue(c.b) + ", " + JsonValue(c.a) + "]");
    } else {
      return Fail("get takes int|float|string|color KEY");
    }
    *out_ << out.Str() << "\n" << std::flush;
    return;
  }
  if (cmd == "set" && w.size() >= 4) {
    if (!store) return Fail("this run has no profile");
    const std::string& kind = w[1];
    const std::string& key = w[2];
    JsonLine out;
    out.AddString("key", key);
    if (kind == "int" && w.size() == 4) {
      int v = 0;
      if (!ParseInt(w[3], v)) return Fail("set int takes a whole number");
      store->SetInt(key, v);
      out.Add("value", std::to_string(v));
    } else if (kind == "float" && w.size() == 4) {
      float v = 0;
      if (!ParseFloat(w[3], v)) return Fail("set float takes a number");
      store->SetFloat(key, v);
      out.Add("value", JsonValue(v));
    } else if (kind == "string") {
      std::string v = w[3];
      for (size_t i = 4; i < w.size(); ++i) v += " " + w[i];
      store->SetString(key, v);
      out.AddString("value", v);
    } else if (kind == "color" && w.size() == 7) {
      if (!hooks_.setColor) return Fail("colours are not available in this build");
      Color c;
      if (!ParseFloat(w[3], c.r) || !ParseFloat(w[4], c.g) || !ParseFloat(w[5], c.b) || !ParseFloat(w[6], c.a))
        return Fail("set color takes KEY R G B A");
      hooks_.setColor(key, c);
      out.Add("value", "[" + JsonValue(c.r) + ", " + JsonValue(c.g) + ", " + JsonValue(c.b) + ", " + JsonValue(c.a) + "]");
    } else {
      return Fail("set takes int|float|string KEY VALUE or color KEY R G B A");
    }
    *out_ << out.Str() << "\n" << std::flush;
    return;
  }
  if (cmd == "state" && w.size() == 2) {
    if (!engine_->inspector().Has(w[1])) return Fail("nothing publishes the state " + w[1]);
    *out_ << JsonLine().AddString("state", w[1]).Add("value", JsonValue(engine_->inspector().Read(w[1]))).Str()
          << "\n" << std::flush;
    return;
  }
  if (cmd == "text" && w.size() == 2) {
    if (!hooks_.text) return Fail("labels are not available in this build");
    GameObject* g = Resolve(w[1], error);
    if (!g) return Fail(error);
    auto text = hooks_.text(*g);
    if (!text) return Fail(w[1] + " has no label");
    *out_ << JsonLine().AddString("path", w[1]).AddString("text", *text).Str() << "\n" << std::flush;
    return;
  }
  if (cmd == "active" && w.size() == 2) {
    GameObject* g = Resolve(w[1], error);
    if (!g) return Fail(error);
    *out_ << JsonLine().AddString("path", w[1]).Add("active", g->activeInHierarchy() ? "true" : "false").Str() << "\n"
          << std::flush;
    return;
  }
  if (cmd == "screenshot" && w.size() == 2) {
    if (!hooks_.screenshot) return Fail("screenshots need the window backend");
    if (auto e = hooks_.screenshot(w[1])) return Fail(*e);
    return Ok(line);
  }
  if (cmd == "quit" && w.size() == 1) {
    quit_ = true;
    return Ok(line);
  }
  Fail("unknown command: " + line);
}

}  // namespace cw::app
