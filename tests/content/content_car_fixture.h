#pragma once
#include <string>

#include "content/catalogue/car_catalogue.h"
#include "content/content.h"
#include "content/test_track/track_pieces.h"
#include "engine_fixture.h"
#include "game/core/profile_store.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"

namespace cw::testing {

// The game's content on an engine with physics, and a profile that owns cars set up as the
// garage leaves a newly owned car.
class CarContentFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine->AddSystem(std::make_unique<PhysicsSystem>());
    // The driving scenes' pedals read the keys and pads, so a drive presses them through it.
    if (!engine->GetSystem<InputSystem>()) engine->AddSystem(std::make_unique<InputSystem>());
    content::RegisterContent(*engine);
    game::ProfileStore profile(store);
    profile.SetForPlayer("", game::keys::CarViewDistanceMultiplier, 1.0f);
  }

  // The stored choices of a newly owned car, and it made the current car.
  void OwnCar(const content::CarCatalogueEntry& car) {
    game::ProfileStore p(store);
    std::string id(car.carID);
    p.Set(game::keys::CurrentCarID, id);
    p.SetForCar(id, game::keys::CurrentTireSizeID, std::string(car.stockTireSizeID));
    p.SetForCar(id, game::keys::CurrentTireType, std::string("Standard"));
    p.SetForCar(id, game::keys::CurrentRimID, std::string(car.stockRimID));
    p.SetForCar(id, game::keys::CurrentBodyColor, car.stockColor);
    p.SetForCar(id, game::keys::CurrentVinylType, std::string("Plain"));
    p.SetForCar(id, game::keys::CurrentVinylName, content::VinylTextureName(car.carID, 0));
    p.SetForCar(id, game::keys::CurrentVinylColor, Color{1, 1, 1, 1});
    p.SetForCar(id, game::keys::CurrentBodySoftness, 0.97f);
    p.SetForCar(id, game::keys::CurrentBodyMetallic, 0.0f);
    p.SetForCar(id, game::keys::CurrentSuspensionHeightValue, car.stockSuspensionHeight);
    p.SetForCar(id, game::keys::CurrentCamberValue, car.stockCamber);
  }
  void OwnCar(std::string_view id) { OwnCar(*content::FindCatalogueEntry(id)); }

  static void AddGround(Scene& scene) {
    auto ground = std::make_shared<Material>("TestGround");
    content::AddTrackPiece(scene, "Ground", content::BuildGroundMesh(400, 20), ground, {});
  }
};

}  // namespace cw::testing
