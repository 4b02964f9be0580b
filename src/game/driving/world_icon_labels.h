#pragma once
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace cw {
class Camera;
class Canvas;
}  // namespace cw

namespace cw::game {

class EventIconKeeper;

// The labels of the world's icons (a speed camera's name, speed and cash), drawn on the HUD over
// the place the icon stands: each frame every card is put where its icon is on the screen, shrunk
// with distance and hidden behind the camera or beyond `maxDistance`. Sits on the HUD slot that
// holds the cards; `prototype` is the hidden card each icon's copy is made from.
class WorldIconLabels : public Behaviour<WorldIconLabels> {
 public:
  static constexpr std::string_view kTypeName = "WorldIconLabels";
  static inline Ref<WorldIconLabels> _instance;

  Ref<GameObject> prototype;    // children "Name", "Purpose", "Cash" with a Label each
  Vec3 offset{0, 9, 0};         // m above the icon's root
  float maxDistance = 120;      // m
  float fullSizeDistance = 30;  // m: nearer cards are drawn at full size
  float smallestScale = 0.5f;

  struct Card {
    Ref<GameObject> card;
    Ref<Transform> target;
    bool shown = false;
  };
  std::vector<Card> cards;

  void Awake() override { _instance = this; }
  // Gives `keeper` a card of its own (its three labels) that follows its icon.
  void Attach(EventIconKeeper& keeper);
  void LateUpdate() override;

  // Where a card for world point `world` goes, in canvas units from the screen's centre, and its
  // scale; false when it is not to be shown (behind the camera, or too far).
  bool Place(const Camera& camera, const Canvas& canvas, Vec3 world, Vec2& at, float& scale) const;

 private:
  Ref<Camera> camera_;  // the main camera, found again only when it stops being active
};

}  // namespace cw::game
