#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/operations.h"

namespace cw {
class Engine;
class Label;
}  // namespace cw

namespace cw::game {

// The open world's map, opened from the pause menu over the paused drive: the world drawn from
// above with an icon per shop, per challenge start and per locked border. The challenge icons are
// made from `challengeIcon` each time the map opens, so won starts drop off and levels stay true.
// It publishes the shared challenge pop-up and its labels in TheManager.
class WorldMapView : public Behaviour<WorldMapView> {
 public:
  static constexpr std::string_view kTypeName = "WorldMapView";
  static inline Ref<WorldMapView> _instance;

  Ref<GameObject> mapParent;            // the whole view; under the pause overlay, so it closes with it
  Ref<GameObject> pausePanel;           // hidden while the map is open
  Ref<GameObject> pinsParent;           // the icons, its origin the picture's centre
  Ref<GameObject> challengeIcon;        // inactive prototype: CursorProperties, a ChallengeMapInfoButton child
  Ref<GameObject> challengeInfoParent;  // the shared pop-up, in a layer over the pins with the same origin
  Ref<Label> challengeBetLabel;
  Ref<Label> challengeNameLabel;
  std::vector<Ref<GameObject>> popups;  // every pop-up of the map, hidden when it opens or a tap closes them

  // Icons that stay where they are (shops, locked borders) and the world point each marks.
  struct Pin {
    Ref<GameObject> icon;
    Vec3 world;
  };
  std::vector<Pin> pins;
  // The challenge icon's colour per event type; types not listed keep the prototype's.
  struct KindColour {
    std::string type;
    Color colour;
  };
  std::vector<KindColour> kindColours;
  // Where the player is, placed and turned to their heading each time the map opens: the walker
  // while on foot, otherwise the car. Hidden when there is neither.
  Ref<GameObject> playerIcon;
  float playerHeading = 0;  // degrees clockwise from north, at the last opening

  // The picture's projection: the world point (x, z) at its centre and canvas units per metre.
  Vec2 worldCentre{};
  float unitsPerMetre = 0;
  // Run before the icons are placed; the content draws the picture there and sets the projection.
  std::function<void(WorldMapView&)> prepare;

  bool open = false;
  std::vector<Ref<GameObject>> challengeIcons;  // this opening's, in scene order of their starts

  void Awake() override;
  // The pause closed under the open map (Esc resumes the drive): next pause opens on the panel.
  void Update() override;

  // Pauses the drive first when it runs, so the map is reachable from a key or a script too.
  void OpenMap();
  void CloseMap();
  void ClosePopups();
  // Where a world point lies on the picture, in the pins' local space (north up).
  Vec2 MapPosition(Vec3 world) const;

  static void BindOperations(OperationBinder<WorldMapView>& b) {
    b.Add("OpenMap", &WorldMapView::OpenMap);
    b.Add("CloseMap", &WorldMapView::CloseMap);
    b.Add("ClosePopups", &WorldMapView::ClosePopups);
  }
  // "WorldMapView.open", ".challengeIcons", ".pins", ".playerX"/".playerY"/".playerHeading", the shared pop-up's labels
  // ("TheManager.mapChallengeBetLabel.text", "…NameLabel.text") and, per icon made,
  // "CursorPropertiesN.cursorEventName"/".winCash"/".x"/".y".
  static void PublishState(Engine& engine);

 private:
  void MakeChallengeIcons();
  void PlacePlayerIcon();
  void PublishIcons();
};

}  // namespace cw::game
