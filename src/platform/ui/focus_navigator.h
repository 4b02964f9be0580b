#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace cw {

class Button;
class InputSystem;
class UiSystem;

// Marks a dialog (or a screen over the others) for the keys: Enter presses `confirm`, Esc and a
// pad's B press `cancel`. While several are shown, the one drawn last (on top) answers.
class DialogKeys : public Behaviour<DialogKeys> {
 public:
  static constexpr std::string_view kTypeName = "DialogKeys";
  Ref<Button> confirm;  // may be empty: Enter then presses only the focused button
  Ref<Button> cancel;
};

// Keys and pads on a screen's buttons, for players without a mouse. The arrow keys, the d-pad and
// the left stick move a focus ring to the nearest reachable button in that direction (Tab and
// Shift+Tab step in reading order); Enter and a pad's A press the focused button, through the same
// touch path as a finger (WidgetDriver), so it does exactly what a click does; Esc and B back out:
// the top DialogKeys' cancel, else `backOperation` sent to `backTarget` (the screen's own back
// step). Reachable: shown, interactable and on top at its centre, so a dialog's shade keeps the
// focus inside the dialog. The ring hides while the mouse is used and comes back with the keys.
//
// Put it on an object that is active exactly while its menus are (the garage's canvas, a pause
// menu). It stands aside while InputSystem::captureKeys is set. Published as
// "FocusNavigator.focused" (the focused button's name, "" for none) and "FocusNavigator.ringShown".
class FocusNavigator : public Behaviour<FocusNavigator> {
 public:
  static constexpr std::string_view kTypeName = "FocusNavigator";
  static constexpr float kRingWidth = 6;   // canvas units
  static constexpr float kRingMargin = 8;  // canvas units around the button

  Ref<GameObject> backTarget;
  std::string backOperation;  // empty: Esc and B only answer dialogs
  bool escapeBacks = true;    // off where Esc already has an owner (the driving pause): B only
  Color ringColor{1.0f, 0.85f, 0.3f, 1};

  // Before the screens' own key readers (a key-binding screen waiting for a key comes after).
  int ExecutionOrder() const override { return -20; }
  void Awake() override;  // publishes itself (the last one created answers)
  void OnDisable() override;
  void Update() override;

  // Moves the focus towards `direction` (x right, y up); false when nothing lies that way. With no
  // reachable focus it takes the reachable button nearest the last focus (or the screen's centre).
  bool Move(Vec2 direction);
  bool Step(int by);  // +1 next, -1 previous in reading order (top to bottom, left to right), wrapping
  void Press();       // the focused button; none focused in a dialog: its confirm
  void Back();        // the top dialog's cancel, else backOperation
  void Confirm();     // Enter: the focused button inside the top dialog, else that dialog's confirm
  void Focus(Button* button);
  void FocusMove(float x, float y) { Move({x, y}); }

  GameObject* focused() const;
  std::string focusedName() const;
  bool ringShown() const;

  // The buttons a touch would reach now, in scene order.
  static std::vector<Button*> Reachable(UiSystem& ui, const Scene& scene);
  static bool IsReachable(UiSystem& ui, Button& button);

  static void BindOperations(OperationBinder<FocusNavigator>& b);

 private:
  UiSystem* Ui() const;
  DialogKeys* TopDialog() const;
  void Click(Button& button);
  void PlaceRing();
  void ShowRing(bool shown);
  Ref<Button> focused_;
  Vec2 lastScreen_{-1, -1};  // where the focus last was, in screen pixels
  Ref<GameObject> ring_;
  bool ringWanted_ = false;
};

}  // namespace cw
