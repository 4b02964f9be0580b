#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace cw {
class AudioSource;
class Button;
class Image;
class Label;
class Texture;
}  // namespace cw

namespace cw::game {

// A small page navigator for a debug panel: pages are the children of `_pages`, a back button
// returns through the pages visited, and a mute button switches the music (remembered as
// "muted" in the profile).
class Menu1 : public Behaviour<Menu1> {
 public:
  static constexpr std::string_view kTypeName = "Menu1";

  Ref<GameObject> _pages;
  Ref<Button> _backBtn;
  Ref<Image> _muteBtnImage;
  std::shared_ptr<Texture> _mutedSprite, _volumeSprite;
  Ref<AudioSource> _music;
  Ref<Label> _log;  // the panel's log; the newest line last

  bool muted() const { return muted_; }
  GameObject* currentPage() const { return current_.Get(); }
  size_t stackDepth() const { return stack_.size(); }

  void NavToPage(std::string pageName);
  void OnBackBtnClick();
  void OnToggleMuteBtnClick();
  void LogText(std::string text);

  void Awake() override;

  static void BindOperations(OperationBinder<Menu1>& b) {
    b.Add("NavToPage", &Menu1::NavToPage);
    b.Add("OnBackBtnClick", &Menu1::OnBackBtnClick);
    b.Add("OnToggleMuteBtnClick", &Menu1::OnToggleMuteBtnClick);
    b.Add("LogText", &Menu1::LogText);
  }

 private:
  void ShowMute();
  bool muted_ = false;
  Ref<GameObject> current_;
  std::vector<Ref<GameObject>> stack_;
};

}  // namespace cw::game
