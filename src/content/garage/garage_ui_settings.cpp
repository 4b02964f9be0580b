// The settings overlay: graphics, units, steering, gears, the sound, camera and tilt sliders, the
// web links, full screen and V-Sync, and the way to the key-binding screen.
#include <string>

#include "content/garage/garage_ui.h"
#include "content/ui/ui_kit.h"
#include "game/garage/disable_object_button.h"
#include "game/garage/main_garage_manager.h"
#include "game/garage/question_mark_button.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace cw::content {

using namespace ui;

namespace {

// Three of these with gaps of 14 make a row of the left column: they start at 44, 230 and 416,
// since 44 + 172 + 14 = 230, and the last ends at 588.
constexpr Vec2 kChoice{172, 72};
// Two of these with a gap of 16 fill the same width: they start at 44 and 324, and 324 + 264 is
// again 588. A change to either size means moving the hand-written x positions below.
constexpr Vec2 kWideChoice{264, 72};

// Positions count from the panel's top left corner, so x grows to the right and y is negative
// going down.
Label* Caption(GameObject& panel, std::string text, Vec2 at) {
  return Text(panel, {.name = "Caption",
                      .text = std::move(text),
                      .position = at,
                      .size = {420, 36},
                      .fontSize = 24,
                      .color = palette::kTextDim,
                      .bold = true,
                      .alignment = TextAlignment::MiddleLeft,
                      .anchor = kTopLeft});
}

// A choice button with an amber frame that marks it chosen.
GameObject* Choice(GarageUi& ui, GameObject& panel, std::string name, std::string caption, Vec2 at, Vec2 size,
                   std::string operation, OpArg argument = {}) {
  // The operation is a name sent to ui.target on a click, with the argument beside it when one is
  // given.
  Button* b = ActionButton(panel, {std::move(name), std::move(caption), at, size, ButtonStyle::Secondary, kTopLeft, 24},
                           ui.target, std::move(operation), std::move(argument));
  // The frame is returned, not the button, so fields such as g.enablelow hold only the marker that
  // shows the choice.
  return ChosenFrame(b->gameObject(), size);
}

// An outlined button whose outline colour the controller sets (green when chosen).
Image* Outlined(GarageUi& ui, GameObject& panel, std::string name, std::string caption, Vec2 at, Vec2 size,
                std::string operation, OpArg argument = {}) {
  // The Image is returned rather than the button, because the outline colour is the part that
  // changes later.
  Button* b = ActionButton(panel, {std::move(name), std::move(caption), at, size, ButtonStyle::Ghost, kTopLeft, 24},
                           ui.target, std::move(operation), std::move(argument));
  auto* image = b->gameObject().GetComponent<Image>();
  // White is the neutral starting colour. Only the MUSIC tab gets another one while the panel is
  // being built.
  image->color = Color::White();
  return image;
}

// A unit toggle: [0] the chosen look, [1] the other, under the caption.
void UnitToggle(GarageUi& ui, GameObject& panel, std::string name, std::string caption, Vec2 at, std::string operation,
                std::array<Ref<GameObject>, 2>& looks, Ref<Button>& button) {
  // The button's own caption stays empty because the two looks added below would cover it. The
  // visible caption is a separate text, added last.
  Button* b = ActionButton(panel, {std::move(name), "", at, kWideChoice, ButtonStyle::Secondary, kTopLeft, 24},
                           ui.target, std::move(operation));
  // The button's own face is made transparent instead of being removed, so the looks supply the
  // visible colour while the button keeps its Image.
  b->gameObject().GetComponent<Image>()->color = Color::Clear();
  for (int i = 0; i < 2; ++i) {
    // Both looks have the same size and place and both are left active here, so whoever uses the
    // pair has to show one and hide the other. Index 0 is the accent-coloured one.
    Image* look = Panel(b->gameObject(), {.name = i == 0 ? "Chosen" : "NotChosen",
                                          .position = {0, 0},
                                          .size = kWideChoice,
                                          .color = i == 0 ? palette::kAccent : palette::kPanelLight,
                                          .radius = 16});
    // The looks are decoration only. Pointer hits have to go to the button beneath them.
    look->raycastTarget = false;
    looks[static_cast<size_t>(i)] = &look->gameObject();
  }
  // Added after both looks, so it is drawn over whichever of them is showing.
  Text(b->gameObject(), {.name = "Caption",
                         .text = std::move(caption),
                         .position = {0, 0},
                         .size = kWideChoice,
                         .fontSize = 24,
                         .color = palette::kText,
                         .bold = true});
  button = b;
}

}  // namespace

// Builds the whole overlay under ui.canvas in one pass and leaves the parts that change later in
// fields of the garage manager. Most buttons and all three sliders report to ui.target by
// operation name. These names are plain strings, so a renamed operation has to be changed here
// too.
void BuildSettingsPanel(GarageUi& ui) {
  game::MainGarageManager& g = ui.garage;
  GameObject* overlay = FullScreen(ui.canvas, "Settings");
  // The overlay starts hidden, and everything below is hung on it while it is off.
  // g.settingsParent is the handle for showing it.
  overlay->SetActive(false);
  g.settingsParent = overlay;
  // The shade goes in before the panel so that it lies behind it.
  Shade(*overlay);
  Image* panel = Panel(
      *overlay, {.name = "Panel", .position = {0, -20}, .size = {1240, 980}, .color = palette::kPanel, .radius = 28});
  AddPop(panel->gameObject());
  GameObject& p = panel->gameObject();
  Text(p, {.name = "Heading",
           .text = "SETTINGS",
           .position = {44, -40},
           .size = {500, 60},
           .fontSize = 48,
           .color = palette::kText,
           .bold = true,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  // Anchored to the top right corner, so the negative x counts inwards from the panel's right
  // edge.
  IconButton(p, "CloseSettingsButton", Icon::Back, {-44, -44}, 76, ui.target, "BackButton", {}, kTopRight);

  // The explanation pop-up the "?" buttons open.
  GameObject* question = Node(*overlay, "Question", {0, 0}, {760, 300});
  // The pop-up hangs on the overlay, not on the settings panel, and is created after that panel,
  // so it is drawn over it.
  Image* questionPanel =
      Panel(*question,
            {.name = "Panel", .position = {0, 0}, .size = {760, 300}, .color = palette::kPanelLight, .radius = 24});
  // The text starts empty because this one label serves every "?" button. Each of those carries
  // its own explanation and a link to this label.
  Label* questionText = Text(questionPanel->gameObject(),
                             {.name = "Text", .text = "", .position = {0, 30}, .size = {680, 180}, .fontSize = 26});
  Button* ok = ActionButton(questionPanel->gameObject(),
                            {"QuestionOkButton", "GOT IT", {0, 30}, {220, 70}, ButtonStyle::Primary, kBottom, 26},
                            questionPanel->gameObject(), "OnClick");
  // ActionButton needs a target before the button exists, but the component that should get the
  // click sits on the button itself. The first action is therefore dropped and a new one is aimed
  // at the button's own object. Without the clear, each click would also go to the pop-up's panel.
  ok->onClick.actions.clear();
  ok->onClick.AddAction(ok->gameObject(), "OnClick");
  // Given the whole Question node, not just the panel inside it, so the fade and the panel go
  // together.
  ok->gameObject().AddComponent<game::DisableObjectButton>()->objectToDisable = question;
  AddFade(*question, 0, 1, 0.25f);
  question->SetActive(false);
  // Makes one small "?" button that opens the shared pop-up. It captures by reference, which is
  // fine because it is only called while this function runs.
  auto questionMark = [&](std::string name, Vec2 at, std::string explanation) {
    // The panel is only a placeholder target here. As with the GOT IT button, the action is
    // replaced by one aimed at the button itself, where the QuestionMarkButton is added below.
    Button* b = IconButton(p, std::move(name), Icon::Plus, at, 44, p, "OnClick", {}, kTopLeft);
    b->onClick.actions.clear();
    b->onClick.AddAction(b->gameObject(), "OnClick");
    // IconButton wants an icon, but this button shows a "?" text instead, so the icon child is
    // looked up by name and hidden.
    if (Transform* icon = b->gameObject().transform().Find("Icon")) icon->gameObject().SetActive(false);
    Text(b->gameObject(), {.name = "Mark",
                           .text = "?",
                           .position = {0, 0},
                           .size = {44, 44},
                           .fontSize = 28,
                           .color = palette::kText,
                           .bold = true});
    // The explanation belongs to each button, while the pop-up and its label are shared.
    auto* q = b->gameObject().AddComponent<game::QuestionMarkButton>();
    q->explanation = std::move(explanation);
    q->questionParent = question;
    q->questionLabel = questionText;
  };

  // Left column.
  Caption(p, "GRAPHICS", {44, -126});
  // The fields receive the amber frames of the three buttons, not the buttons themselves.
  g.enablelow = Choice(ui, p, "LowGraphicsButton", "LOW", {44, -166}, kChoice, "LowGraphics");
  g.enablemidum = Choice(ui, p, "MediumGraphicsButton", "MEDIUM", {230, -166}, kChoice, "MediumGraphics");
  g.enablehigh = Choice(ui, p, "HighGraphicsButton", "HIGH", {416, -166}, kChoice, "HighGraphics");

  Caption(p, "DISTANCES", {44, -276});
  // Each call fills two fields: the pair of looks, and the button, which UnitToggle hands back
  // through its last parameter.
  UnitToggle(ui, p, "KmButton", "KILOMETRES", {44, -316}, "UseKM", g.km, g.kmButton);
  UnitToggle(ui, p, "MileButton", "MILES", {324, -316}, "UseMile", g.mile, g.mileButton);
  Text(p, {.name = "DistanceCaption",
           .text = "Distances in",
           .position = {44, -398},
           .size = {140, 30},
           .fontSize = 20,
           .color = palette::kTextDim,
           .bold = false,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  // "KM" here and "KMH" below are starting texts. Both labels are kept apart from the dim words
  // before them so that the unit alone can be rewritten.
  Label* distanceUnit = Text(p, {.name = "DistanceUnit",
                                 .text = "KM",
                                 .position = {166, -398},
                                 .size = {70, 30},
                                 .fontSize = 20,
                                 .color = palette::kAccent,
                                 .bold = true,
                                 .alignment = TextAlignment::MiddleLeft,
                                 .anchor = kTopLeft});
  Text(p, {.name = "SpeedCaption",
           .text = "speeds in",
           .position = {236, -398},
           .size = {110, 30},
           .fontSize = 20,
           .color = palette::kTextDim,
           .bold = false,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  Label* speedUnit = Text(p, {.name = "SpeedUnit",
                              .text = "KMH",
                              .position = {334, -398},
                              .size = {80, 30},
                              .fontSize = 20,
                              .color = palette::kAccent,
                              .bold = true,
                              .alignment = TextAlignment::MiddleLeft,
                              .anchor = kTopLeft});
  // These are appended to lists rather than assigned, so the labels join any already there.
  // Building the panel twice would leave two sets in the lists.
  g.KMLabels.push_back(distanceUnit);
  g.KMHLabels.push_back(speedUnit);

  Caption(p, "STEERING", {44, -452});
  questionMark("SteeringHelp", {200, -448},
               "ARROWS: two buttons steer left and right. WHEEL: drag an on-screen steering wheel. TILT: turn your "
               "device like a wheel.");
  g.enablearrowcontrol = Choice(ui, p, "ArrowsButton", "ARROWS", {44, -492}, kChoice, "ActivateArrowsController");
  g.enablesteeringcontrol = Choice(ui, p, "WheelButton", "WHEEL", {230, -492}, kChoice, "ActivateSteeringController");
  g.enabletiltcontrol = Choice(ui, p, "TiltButton", "TILT", {416, -492}, kChoice, "ActivateTiltController");
  // The field holds the object of the hint line under the steering buttons, so the whole line can
  // be switched or found through it.
  g.Topbar = &Text(p, {.name = "SteeringHint",
                       .text = "On-screen controls at the bottom of the screen.",
                       .position = {44, -578},
                       .size = {560, 30},
                       .fontSize = 20,
                       .color = palette::kTextDim,
                       .bold = false,
                       .alignment = TextAlignment::MiddleLeft,
                       .anchor = kTopLeft})
                  ->gameObject();

  Caption(p, "GEARS", {44, -634});
  // The gear buttons show their state by outline colour, so their Images are stored instead of
  // frames.
  g.autobutton = Outlined(ui, p, "AutomaticButton", "AUTOMATIC", {44, -674}, kWideChoice, "AutomaticShiftingButton");
  g.manualbutton = Outlined(ui, p, "ManualButton", "MANUAL", {324, -674}, kWideChoice, "ManualShiftingButton");

  // Right column: one slider at a time under its tab.
  Caption(p, "SOUND AND CAMERA", {660, -126});
  questionMark("CameraHelp", {930, -122},
               "CAMERA sets how far behind the car the driving camera follows. TILT sets how strongly tilting steers.");
  // The three tabs share one operation and differ only in the string they pass. These strings are
  // keys, not captions: the CAMERA tab sends "viewdistance". They must stay in step with the code
  // that handles Selectslider.
  g.audiobutton =
      Outlined(ui, p, "MusicTab", "MUSIC", {660, -166}, kChoice, "Selectslider", std::string("audiobutton"));
  g.viewcamewraButton =
      Outlined(ui, p, "CameraTab", "CAMERA", {846, -166}, kChoice, "Selectslider", std::string("viewdistance"));
  g.tiltbutton = Outlined(ui, p, "TiltTab", "TILT", {1032, -166}, kChoice, "Selectslider", std::string("tiltbutton"));
  // Matches the starting state below, where the music slider is the only one left active.
  g.audiobutton->color = {0, 1, 0, 1};
  // One common parent for the three sliders, which all sit at its {0, 0}. They overlap completely,
  // so only one may be active at a time.
  GameObject* sliders = Node(p, "Sliders", {660, -290}, {540, 60}, kTopLeft);
  g.audioVolumeSlider = SliderControl(*sliders, "MusicSlider", {0, 0}, {500, 16}, ui.target, "SetAudioVolume");
  g.cameraViewDistanceSlider =
      SliderControl(*sliders, "CameraSlider", {0, 0}, {500, 16}, ui.target, "SetCameraViewDistance");
  g.tiltSensitivitySlider = SliderControl(*sliders, "TiltSlider", {0, 0}, {500, 16}, ui.target, "SetTiltSensitivity");
  // Hides two of the three, leaving the music slider to go with the green MUSIC tab.
  g.cameraViewDistanceSlider->gameObject().SetActive(false);
  g.tiltSensitivitySlider->gameObject().SetActive(false);
  // LESS and MORE hang on the panel, not on the Sliders node, so they stay put whichever slider is
  // showing.
  Text(p, {.name = "SliderLow",
           .text = "LESS",
           .position = {660, -340},
           .size = {120, 30},
           .fontSize = 18,
           .color = palette::kTextDim,
           .bold = true,
           .alignment = TextAlignment::MiddleLeft,
           .anchor = kTopLeft});
  Text(p, {.name = "SliderHigh",
           .text = "MORE",
           .position = {-60, -340},
           .size = {120, 30},
           .fontSize = 18,
           .color = palette::kTextDim,
           .bold = true,
           .alignment = TextAlignment::MiddleRight,
           .anchor = kTopRight});

  Caption(p, "MORE", {660, -452});
  // Only this button of the group is stored, as an object, so the manager can reach it after the
  // build. The next two are not kept.
  ui.garage.privacyPolicyButton =
      &ActionButton(
           p, {"PrivacyPolicyButton", "PRIVACY POLICY", {660, -492}, {540, 72}, ButtonStyle::Secondary, kTopLeft, 24},
           ui.target, "OpenPrivacyPolicy")
           ->gameObject();
  // This column steps down by 88, a button height of 72 plus a gap of 16: -492, -580, -668.
  ActionButton(
      p,
      {"FollowUsButton", "FOLLOW US", {660, -580}, {540, 72}, ButtonStyle::Secondary, kTopLeft, 24, true, Icon::Star},
      ui.target, "AskForFollowing");
  ActionButton(
      p, {"QuitButton", "QUIT GAME", {660, -668}, {540, 72}, ButtonStyle::Danger, kTopLeft, 24, true, Icon::Power},
      ui.target, "ExitGameButton");

  // Bottom row: the window and the keys.
  Caption(p, "DISPLAY", {44, -776});
  // Both outlines are stored so their colour can follow the current window state. Nothing here
  // reads that state, so they start white.
  g.fullScreenButton = Outlined(ui, p, "FullScreenButton", "FULL SCREEN", {44, -816}, kWideChoice, "ToggleFullScreen");
  g.vSyncButton = Outlined(ui, p, "VSyncButton", "V-SYNC", {324, -816}, kWideChoice, "ToggleVSync");
  Caption(p, "CONTROLS", {660, -776});
  // The lowest row ends at 816 + 72 = 888 below the panel's top, which leaves 92 of its 980 free.
  ActionButton(p,
               {"KeyBindingsButton",
                "KEYS AND CONTROLLER",
                {660, -816},
                {540, 72},
                ButtonStyle::Secondary,
                kTopLeft,
                24,
                true,
                Icon::Wrench},
               ui.target, "OpenKeyBindings");
}

}  // namespace cw::content
