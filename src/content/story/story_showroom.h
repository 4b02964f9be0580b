#pragma once
#include <array>

#include "platform/core/math.h"

namespace cw {
class GameObject;
class Scene;
}  // namespace cw

namespace cw::game {
class Cutscene;
}

namespace cw::content::story {

// Where the dealer's showroom stands: its floor centre and the way its open front faces.
struct ShowroomPlace {
  Vec3 origin;
  float heading = 0;  // degrees about y: 0 has the entrance facing +z
};

// The showroom off the western ring road of the open world: the entrance looks east onto the road.
inline constexpr ShowroomPlace kFreeroamShowroom{{-516, 0, 60}, 90};

// Builds the showroom and its people into `scene` and fills the scene parts of `cutscene`:
// floor, glass walls and a back wall, three display cars on turntables (`Dummcar` the one in the
// middle, the one the player likes), `carsCamera` (one per car), the dealer and his counter, the
// player's figure (`player1`, with its Cutscenedriver) and the dialogue view (`player2`, holding
// the dialogue camera), the "dealer" trigger where the walk ends, and the route markers
// (`points`, `destinationPoint`) as glowing rings. Returns the showroom's root.
GameObject& BuildShowroom(Scene& scene, ShowroomPlace place, game::Cutscene& cutscene);

// Names the story's scene objects go by (for tests and scripts).
namespace names {
inline constexpr const char* kShowroom = "Showroom";
inline constexpr const char* kPlayer = "StoryPlayer";
inline constexpr const char* kDialogueView = "DialogueView";
inline constexpr const char* kDealer = "Dealer";
inline constexpr const char* kDealerTrigger = "DealerTrigger";
inline constexpr const char* kShowCar = "Dummcar";
inline constexpr const char* kReturnTrigger = "ReturnTrigger";
}  // namespace names

}  // namespace cw::content::story
