#pragma once

namespace cw {
class Inspector;
}

namespace cw::game {

// Publishes TheManager's statics and the other shared statics of the game for the script's
// `state` ("TheManager.currentCarID", "SceneLoaderManager.sceneNameToLoad"...). References read as
// whether they are set; the player's vehicle controller publishes its settings under
// "TheManager.vehicleController.<field>" (empty while no car is built).
void PublishGameState(Inspector& inspector);

}  // namespace cw::game
