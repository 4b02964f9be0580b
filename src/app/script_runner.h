#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace cw::app {

enum class PointerAction { Click, Press, Release, Drag };

// What a script needs from layers above the engine core; a missing hook makes its commands fail
// with a clear error instead of doing nothing.
struct ScriptHooks {
  // Sends a real UI event at the widget's centre (drag: to `to`, in canvas units); returns an error.
  std::function<std::optional<std::string>(GameObject&, PointerAction, Vec2 to)> pointer;
  std::function<std::optional<std::string>(GameObject&)> text;                   // label text
  std::function<std::optional<std::string>(const std::string& axis, float)> input;  // player car input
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

  // Runs commands until one waits or the script ends; call once before each frame.
  void Step();
  bool Finished() const { return next_ >= lines_.size() && !waiting_; }
  bool QuitRequested() const { return quit_; }
  int Failures() const { return failures_; }

 private:
  void Execute(const std::string& line);
  bool WaitOver() const;
  void Fail(const std::string& message);
  void Ok(const std::string& line);
  GameObject* Resolve(const std::string& path, std::string& error) const;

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
};

// Splits a command line into words; "double quoted" words may hold spaces.
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace cw::app
