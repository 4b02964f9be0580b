#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Label;
}

namespace cw::game {

// A "?" beside a garage control: its click opens the shared explanation pop-up with this text.
class QuestionMarkButton : public Behaviour<QuestionMarkButton> {
 public:
  static constexpr std::string_view kTypeName = "QuestionMarkButton";

  std::string explanation;
  Ref<GameObject> questionParent;
  Ref<Label> questionLabel;

  void OnClick();

  static void BindOperations(OperationBinder<QuestionMarkButton>& b) { b.Add("OnClick", &QuestionMarkButton::OnClick); }
};

}  // namespace cw::game
