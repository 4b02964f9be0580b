#pragma once

namespace cw {

// The keys, bottom left, while the display settings' key help is on (the first run, and F2).
class HelpPanel {
 public:
  void Draw();
};

}  // namespace cw
