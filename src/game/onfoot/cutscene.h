#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace cw {
class Engine;
class Image;
class Label;
class Texture;
}  // namespace cw

namespace cw::game {

// The story scene's dealer visit: the dialogue panels, the test-drive timer, the route markers and
// the parts of the on-screen arrow. Also the choice the car build reads: whether the test drive is
// in the player's own model ("010") or the dealer's car ("190").
class Cutscene : public Behaviour<Cutscene> {
 public:
  static constexpr std::string_view kTypeName = "Cutscene";
  static constexpr double kTestDrive = 60;     // s
  static constexpr float kOpeningSeconds = 6;  // real s the opening bubble shows

  static inline Ref<Cutscene> _instance;

  Ref<GameObject> dilgoue;
  Ref<GameObject> secondDilogues;
  Ref<Label> type;
  Ref<Image> icon;
  std::shared_ptr<Texture> playerImage, dealerImage;
  Ref<GameObject> timer;
  Ref<Label> texttime;
  // Kept in double: summed in float, 2,715 frames of 1/60 s read 45.249 s.
  double time = 0;
  bool instantiatecar = false;
  Ref<GameObject> arrowcanvas;
  Ref<GameObject> Dummcar;
  std::vector<Ref<GameObject>> carsCamera;
  Ref<GameObject> controls;
  Ref<GameObject> player1, player2;
  std::vector<Ref<GameObject>> destinationPoint, points;
  Ref<GameObject> fadeimage;
  Ref<Transform> arrow2D_Object;
  Ref<GameObject> arrowImage, destinatonImage;
  Ref<Label> distanceWithArrow_Text;
  std::string line;  // the conversation line shown last

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Dilogueson();
  void Dilogueson2nd(std::shared_ptr<Texture> img, std::string dil);
  void Dilugesoff2nd();
  // For a scripted run: `speaker` "player" or "dealer" picks the portrait.
  void Dilogueson2ndBy(std::string speaker, std::string dil);
  static std::string FormatTime(double milliseconds);

  static void PublishState(Engine& engine);
  static void BindOperations(OperationBinder<Cutscene>& b);

 private:
  float openingLeft_ = 0;  // real s until the opening bubble hides
  bool testDriveOver_ = false;
};

// Types its label's text letter by letter: on its first frame and on every `startext`, a run shows
// the first 0, 1, … letters of the current `fullText`, `delay` s of game time apart. A run going on
// is not stopped by a new one; each reads the current text's length at every step, so a shorter
// new text ends it instead of reading past its end.
class TypeWriterEffect1 : public Behaviour<TypeWriterEffect1> {
 public:
  static constexpr std::string_view kTypeName = "TypeWriterEffect1";
  static inline Ref<TypeWriterEffect1> _instance;

  float delay = 0.1f;
  std::string fullText;
  std::string currentText;

  void Awake() override { PublishState(engine()); }
  void OnEnable() override;
  void OnDestroy() override;
  void Start() override { StartRun(); }
  void Update() override;
  void startext(std::string msg);
  int runs() const { return static_cast<int>(runs_.size()); }

  static void PublishState(Engine& engine);
  static void BindOperations(OperationBinder<TypeWriterEffect1>& b);

 private:
  struct Run {
    size_t shown = 0;
    float wait = 0;
  };
  void StartRun();
  void Show(size_t n);
  std::vector<Run> runs_;
};

}  // namespace cw::game
