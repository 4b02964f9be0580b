#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"

namespace cw::app {

enum class PointerAction { Click, Press, Release, Drag, Move };

// The driving inputs a script holds; an empty one belongs to the game.
struct HeldInput {
  std::optional<float> gas, brake, steer, handbrake, boost;
  // The slot of "gas", "brake", ...; null for any other word.
  std::optional<float>* Find(std::string_view kind);
  bool Any() const { return gas || brake || steer || handbrake || boost; }
};

// What a script needs from layers above the engine core; a missing hook makes its commands fail
// with a clear error instead of doing nothing.
struct ScriptHooks {
  // Sends a real UI event at the widget's centre (drag and move: to `to`, in canvas units); returns an error.
  std::function<std::optional<std::string>(GameObject&, PointerAction, Vec2 to)> pointer;
  std::function<std::optional<std::string>(GameObject&)> text;  // label text
  // Writes the held inputs to whatever the player drives now; `before` is what was held on the
  // previous call, so inputs let go of are handed back. Called on every command and every frame.
  std::function<std::optional<std::string>(const HeldInput& now, const HeldInput& before)> input;
  std::function<std::optional<Color>(const std::string& key)> getColor;
  std::function<void(const std::string& key, Color)> setColor;
  std::function<std::optional<std::string>(const std::string& path)> screenshot;
};

// Plays a script: one command a line, one JSON object a line out. See README "Scripted runs".
class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, ScriptHooks hooks, std::ostream& out);

  bool LoadFile(const std::string& path, std::string& error);
  void LoadText(const std::string& text);

  // Runs commands until one waits or the script ends, then re-applies the held inputs; call once
  // before each frame.
  void Step();
  bool Finished() const { return next_ >= lines_.size() && !waiting_; }
  bool QuitRequested() const { return quit_; }
  int Failures() const { return failures_; }
  // Reports a failure that is not any one command's.
  void Fail(const std::string& message);
  // True, with an error printed, once a script still running has used up `limit` seconds of
  // unscaled (headless: simulated) time; never without a limit.
  bool TimeLimitReached(std::optional<float> limit);

  using Words = std::vector<std::string>;
  struct Command {
    std::string_view name;
    size_t minWords, maxWords;  // the command word included
    std::string_view usage;     // the error for a wrong number of words
    void (ScriptRunner::*run)(const Words& words, const std::string& line);
  };
  static const std::vector<Command>& Commands();

 private:
  void Execute(const std::string& line);
  bool WaitOver() const;
  void Ok(const std::string& line);
  void Print(const std::string& jsonLine);
  GameObject* Resolve(const std::string& path, std::string& error) const;
  void ApplyInput(bool reportErrors);

  void Wait(const Words& w, const std::string& line);
  void SceneName(const Words& w, const std::string& line);
  void Load(const Words& w, const std::string& line);
  void Seed(const Words& w, const std::string& line);
  void SetClock(const Words& w, const std::string& line);
  void Pointer(const Words& w, const std::string& line);
  void PointerTo(const Words& w, const std::string& line);
  void Tilt(const Words& w, const std::string& line);
  void Call(const Words& w, const std::string& line);
  void Input(const Words& w, const std::string& line);
  void Get(const Words& w, const std::string& line);
  void Set(const Words& w, const std::string& line);
  void State(const Words& w, const std::string& line);
  void Text(const Words& w, const std::string& line);
  void Active(const Words& w, const std::string& line);
  void Screenshot(const Words& w, const std::string& line);
  void Quit(const Words& w, const std::string& line);

  Engine* engine_;
  ScriptHooks hooks_;
  std::ostream* out_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
  bool waiting_ = false;
  enum class WaitClock { Frames, Game, Real } waitClock_ = WaitClock::Frames;
  double waitTarget_ = 0;
  bool quit_ = false;
  int failures_ = 0;
  HeldInput held_, applied_;
};

// Splits a command line into words; "double quoted" words may hold spaces.
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace cw::app
