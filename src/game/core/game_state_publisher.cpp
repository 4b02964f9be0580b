/*
 * Registers named readers with the inspector so that scripts can look at the game's shared state
 * while it runs. PublishGameState goes once through a fixed list and hands each entry to one of
 * three helpers: plain statics are read by reference, object references become a true/false
 * answer, and vehicle settings go through whichever controller is current. What gets registered is
 * a lambda, so a value is fetched when the reader is called rather than when it is published. The
 * lambdas for statics and references keep addresses, so what they point at must live as long as
 * the inspector's entries.
 */
#include "game/core/game_state_publisher.h"

#include <string>

#include "game/controls/nos_button.h"
#include "game/core/rewarded_ad_timer.h"
#include "game/core/scene_loader_manager.h"
#include "game/core/the_manager.h"
#include "platform/core/inspector.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
// Takes `value` by reference and captures that reference, so later reads show the current value.
// Pass only something with static lifetime: a local or a temporary would leave the reader with a
// dangling reference once this call returns.
template <typename T>
void PublishStatic(Inspector& inspector, std::string name, const T& value) {
  inspector.Publish(std::move(name), [&value] { return InspectValue(value); });
}

// Publishes a bool in place of the object. The id is looked up in the registry on each read, so
// the answer follows later changes of the reference, and an id that the registry no longer
// resolves reads as false.
template <typename T>
void PublishIsSet(Inspector& inspector, std::string name, const Ref<T>& ref) {
  inspector.Publish(std::move(name), [&ref] { return InspectValue(ObjectRegistry::Resolve(ref.Id()) != nullptr); });
}

// `read` is copied into the lambda, while the controller is fetched again on each read. Building
// another car therefore needs no new publishing, and without a car the entry stays listed but
// gives an empty InspectValue. The field "maxSpeed" becomes
// "TheManager.vehicleController.maxSpeed".
template <typename Field>
void PublishController(Inspector& inspector, const std::string& field, Field read) {
  inspector.Publish("TheManager.vehicleController." + field, [read] {
    VehicleController* c = TheManager::vehicleController.Get();
    return c ? InspectValue(read(*c)) : InspectValue{};
  });
}

// Gives scripts a readable word for the enum. The switch has no default, so a value outside the
// three cases falls through to the empty string at the end; a new driveline needs its own case
// here.
std::string DrivelineName(Driveline d) {
  switch (d) {
    case Driveline::FrontWheelDrive:
      return "FrontWheelDrive";
    case Driveline::RearWheelDrive:
      return "RearWheelDrive";
    case Driveline::AllWheelDrive:
      return "AllWheelDrive";
  }
  return {};
}
}  // namespace

void PublishGameState(Inspector& inspector) {
  using M = TheManager;
// Builds the published name from the field's own spelling: CW_PUBLISH(menu) publishes M::menu as
// "TheManager.menu". Renaming a static therefore also renames the key that scripts ask for.
#define CW_PUBLISH(field) PublishStatic(inspector, "TheManager." #field, M::field)
  // Current car.
  CW_PUBLISH(currentCarID);
  CW_PUBLISH(currentPlayerName);
  CW_PUBLISH(currentCarLevel);
  CW_PUBLISH(currentRimType);
  CW_PUBLISH(currentRimID);
  CW_PUBLISH(currentTireSizeID);
  CW_PUBLISH(currentTireType);
  CW_PUBLISH(currentHoodID);
  CW_PUBLISH(currentRoofScoopID);
  CW_PUBLISH(currentSpoilerID);
  CW_PUBLISH(currentVinylID);
  CW_PUBLISH(currentVinylType);
  CW_PUBLISH(currentWindowStickerID);
  CW_PUBLISH(currentTireSideID);
  // Performance.
  CW_PUBLISH(currentEngineLevel);
  CW_PUBLISH(currentTransmissionLevel);
  CW_PUBLISH(currentTurboLevel);
  CW_PUBLISH(currentTireLevel);
  CW_PUBLISH(currentSuspensionLevel);
  CW_PUBLISH(currentNitroLevel);
  CW_PUBLISH(engineTorqueToSet);
  CW_PUBLISH(maxSpeedToSet);
  CW_PUBLISH(steerHelperToSet);
  CW_PUBLISH(gearDelayToSet);
  CW_PUBLISH(turboToSet);
  CW_PUBLISH(extraNosToSet);
  CW_PUBLISH(transmissionBarMultiplier);
  CW_PUBLISH(currentOffroadAbility);
  CW_PUBLISH(normalizedTorque);
  CW_PUBLISH(normalizedHandling);
  CW_PUBLISH(normalizedOffroad);
  CW_PUBLISH(currentDriveline);
  CW_PUBLISH(currentCarType);
  CW_PUBLISH(currentFuelType);
  CW_PUBLISH(currentWeight);
  CW_PUBLISH(maxNosTank);
  // The built car.
  CW_PUBLISH(stockFrontPositionX);
  CW_PUBLISH(stockRearPositionX);
  // This name, like the others from BuiltCar, is itself a reference into BuiltCar::values, so the
  // reader holds the address of the field in that struct. Assigning a whole new set of defaults to
  // the struct keeps the address valid, and the next read shows the default.
  CW_PUBLISH(carInstantiated);
  // Career.
  CW_PUBLISH(lastWatchedRewarded);
  // Garage.
  CW_PUBLISH(menu);
  CW_PUBLISH(trafficMode);
  CW_PUBLISH(mainGarageOpenedCount);
  CW_PUBLISH(theGameHour);
  CW_PUBLISH(currentMapID);
  CW_PUBLISH(currentHeadLensFlareStrenght);
  // Driving scene.
  CW_PUBLISH(driftMode);
  CW_PUBLISH(driftExtremeMode);
  CW_PUBLISH(boosting);
  CW_PUBLISH(lastFov);
  CW_PUBLISH(useBlurEffect);
  CW_PUBLISH(mileMultiplier);
  CW_PUBLISH(currentSpeedUnit);
  CW_PUBLISH(currentDistanceUnit);
  CW_PUBLISH(tireTime);
  CW_PUBLISH(durability);
  CW_PUBLISH(burnedTires);
  CW_PUBLISH(dontApplyDownforce);
  CW_PUBLISH(noAdTime);
  CW_PUBLISH(currentScene);
#undef CW_PUBLISH

// Same naming scheme for references, but through PublishIsSet, so an entry such as
// "TheManager.carObject" tells whether the object exists and nothing about its contents.
#define CW_PUBLISH_REF(field) PublishIsSet(inspector, "TheManager." #field, M::field)
  CW_PUBLISH_REF(carObject);
  // Reads as true or false under the bare name; the settings published further down add a dot and
  // the field name to it.
  CW_PUBLISH_REF(vehicleController);
  CW_PUBLISH_REF(chaseCamera);
  CW_PUBLISH_REF(carCollision);
  CW_PUBLISH_REF(carKeeper);
  CW_PUBLISH_REF(carPartsSimple);
  CW_PUBLISH_REF(menuController);
  CW_PUBLISH_REF(mainGamePlayCam);
  CW_PUBLISH_REF(currentEventParent);
  CW_PUBLISH_REF(shopManager);
  CW_PUBLISH_REF(marketParent);
  CW_PUBLISH_REF(mapChallengeInfoParent);
#undef CW_PUBLISH_REF

  // These read the live controller, so they can differ from the statics of similar meaning above,
  // such as maxSpeedToSet. Each lambda gets a controller already checked for null by
  // PublishController.
  PublishController(inspector, "maxEngineTorque", [](const VehicleController& c) { return c.maxEngineTorque; });
  PublishController(inspector, "maxSpeed", [](const VehicleController& c) { return c.maxSpeed; });
  PublishController(inspector, "steerHelperStrength", [](const VehicleController& c) { return c.steerHelperStrength; });
  PublishController(inspector, "gearShiftDelay", [](const VehicleController& c) { return c.gearShiftDelay; });
  PublishController(inspector, "brakeTorque", [](const VehicleController& c) { return c.brakeTorque; });
  PublishController(inspector, "turboBoostScale", [](const VehicleController& c) { return c.turboBoostScale; });
  PublishController(inspector, "useTurbo", [](const VehicleController& c) { return c.useTurbo; });
  PublishController(inspector, "useNitro", [](const VehicleController& c) { return c.useNitro; });
  PublishController(inspector, "nitroAmount", [](const VehicleController& c) { return c.nitroAmount; });
  PublishController(inspector, "maxEngineSoundPitch", [](const VehicleController& c) { return c.maxEngineSoundPitch; });
  PublishController(inspector, "maxEngineSoundVolume",
                    [](const VehicleController& c) { return c.maxEngineSoundVolume; });
  // Goes through DrivelineName so that the entry reads as text.
  PublishController(inspector, "driveline", [](const VehicleController& c) { return DrivelineName(c.driveline); });

  // Statics outside TheManager have their names written by hand, with the owning class as prefix.
  // Renaming one of these in code leaves its key unchanged until the string is edited too.
  PublishStatic(inspector, "SceneLoaderManager.sceneNameToLoad", SceneLoaderManager::sceneNameToLoad);
  PublishStatic(inspector, "RewardedAdTimer.value", RewardedAdTimer::value);
  PublishStatic(inspector, "RewardedAdTimer.startedTime", RewardedAdTimer::startedTime);
  PublishStatic(inspector, "RewardedAdTimer.opened", RewardedAdTimer::opened);
  PublishStatic(inspector, "NOSButton.extraNos", NOSButton::extraNos);
}

}  // namespace cw::game
