#pragma once

namespace cw {

// The keys, shown on F2 and for the first seconds of a windowed run.
class HelpPanel {
 public:
  bool visible = true;
  float autoHideSeconds = 8;  // real s; once F2 is used it stays as the player leaves it
  void Draw(float realSeconds);
  void Toggle() { visible = !visible, touched_ = true; }

 private:
  bool touched_ = false;
};

}  // namespace cw
