#pragma once
#include <array>
#include <string>
#include <vector>

namespace cw {

class Engine;
class GameObject;
struct RenderStats;

// What the window knows about itself, for the overlay.
struct WindowInfo {
  int pixelWidth = 0, pixelHeight = 0;
  std::string videoDriver, glRenderer, audioDriver;
  bool vsync = false;
  int controllers = 0;
};

// The developers' overlay (F1): frame times, the object tree of the loaded scenes, and profile
// keys looked up by name. Drawn with Dear ImGui's own windows, never into screenshots.
class DebugOverlay {
 public:
  bool visible = false;

  // Real seconds the last frame took, and how long the engine's part of it was.
  void RecordFrame(float frameSeconds, float engineSeconds);
  void Draw(Engine& engine, const RenderStats& stats, const WindowInfo& window);

 private:
  void DrawFrameWindow(Engine& engine, const RenderStats& stats, const WindowInfo& window);
  void DrawObjectWindow(Engine& engine);
  void DrawObject(GameObject& object);
  void DrawProfileWindow(Engine& engine);

  static constexpr int kHistory = 180;
  std::array<float, kHistory> frameMs_{};
  std::array<float, kHistory> engineMs_{};
  int next_ = 0;
  char keyBuffer_[128] = {};
  std::vector<std::string> watchedKeys_;
};

}  // namespace cw
