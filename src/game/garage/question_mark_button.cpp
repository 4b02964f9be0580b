/*
 * A click shows the pop-up before filling in its text; without a pop-up object it does nothing at
 * all.
 */
#include "game/garage/question_mark_button.h"

#include "game/core/the_manager.h"
#include "platform/ui/label.h"

namespace cw::game {

void QuestionMarkButton::OnClick() {
  GameObject* parent = questionParent.Get();
  if (!parent) return;
  parent->SetActive(true);
  TheManager::AlphaTweener(parent);
  if (Label* label = questionLabel.Get()) label->text = explanation;
}

}  // namespace cw::game
