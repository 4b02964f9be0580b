/*
 * Shows one page at a time and keeps the pages left behind on a stack. Awake hides all the
 * children and shows the first; NavToPage pushes the current page, and OnBackBtnClick pops it
 * again. The mute flag is separate from this: it is read from the profile once, then written back
 * on each toggle.
 */
#include "game/props/menu1.h"

#include "game/core/profile_store.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace cw::game {

void Menu1::Awake() {
  if (KeyValueStore* store = engine().services().store) muted_ = ProfileStore(*store).Get(keys::muted) > 0;
  ShowMute();
  if (GameObject* pages = _pages.Get()) {
    for (int i = 0; i < pages->transform().childCount(); ++i)
      pages->transform().GetChild(i)->gameObject().SetActive(false);
    if (pages->transform().childCount() > 0) {
      current_ = &pages->transform().GetChild(0)->gameObject();
      current_->SetActive(true);
    }
  }
  if (Button* back = _backBtn.Get()) back->interactable = false;
}

void Menu1::ShowMute() {
  if (Image* img = _muteBtnImage.Get()) img->sprite = muted_ ? _mutedSprite : _volumeSprite;
  if (AudioSource* music = _music.Get()) music->mute = muted_;
}

void Menu1::NavToPage(std::string pageName) {
  GameObject* pages = _pages.Get();
  Transform* page = pages ? pages->transform().Find(pageName) : nullptr;
  // Checked before anything changes, so an unknown name leaves the current page and the stack as
  // they were.
  if (!page) {
    LogText("ERR: Missing page '" + pageName + "'");
    return;
  }
  // Hiding comes before showing, so navigating to the page already shown leaves it visible.
  if (GameObject* c = current_.Get()) {
    c->SetActive(false);
    stack_.push_back(c);
  }
  current_ = &page->gameObject();
  current_->SetActive(true);
  if (Button* back = _backBtn.Get()) back->interactable = true;
}

void Menu1::OnBackBtnClick() {
  if (stack_.empty()) {
    LogText("ERR: On last page?");
    return;
  }
  if (GameObject* c = current_.Get()) c->SetActive(false);
  current_ = stack_.back();
  stack_.pop_back();
  if (GameObject* c = current_.Get()) c->SetActive(true);
  // After A, B, C the stack holds A and B: the first press shows B and keeps the button on, the
  // second shows A and turns it off.
  if (Button* back = _backBtn.Get()) back->interactable = !stack_.empty();
}

void Menu1::OnToggleMuteBtnClick() {
  muted_ = !muted_;
  if (KeyValueStore* store = engine().services().store) ProfileStore(*store).Set(keys::muted, muted_ ? 1 : 0);
  ShowMute();
}

void Menu1::LogText(std::string text) {
  LogInfo("{}", text);
  if (Label* log = _log.Get()) log->text += (log->text.empty() ? "" : "\n") + text;
}

}  // namespace cw::game
