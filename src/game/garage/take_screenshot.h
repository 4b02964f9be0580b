#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The developer's screenshot key: F9 saves "screenshot<n>.png" with the first n not yet taken.
class TakeScreenshot : public Behaviour<TakeScreenshot> {
 public:
  static constexpr std::string_view kTypeName = "TakeScreenshot";
  static constexpr std::string_view kKey = "f9";

  void Update() override;
  // Saves the next free name; false when no screenshot could be asked for.
  bool Capture();

 private:
  int counter_ = 0;
};

}  // namespace cw::game
