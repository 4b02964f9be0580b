#pragma once
#include <string_view>

#include "platform/core/object.h"

namespace cw {
class Engine;
class Transform;
}  // namespace cw

namespace cw::game {

class StockCarProperties;

// Builds cars at run time from their model, the shared wheel and light assets and the player's
// stored choices, and drives the small changes other screens make to the built car. Everything
// it builds is published in TheManager's statics (the built car and its parts).
//
// Two builds: the drivable car of a driving scene and the display car made of a model's simple
// parts. Operations that load assets or read the profile take the engine.
class CarAssembly {
 public:
  CarAssembly() = delete;

  // Where the chase-camera rig is loaded from.
  static constexpr std::string_view kChaseCameraPath = "Cameras/ChaseCamera";
  static constexpr int kCarPartsLayer = 9;  // the layer the car's own projectors leave alone

  // The drivable car at `startTransform` (its position, then its rotation once mounted).
  static void CreateCarForGamePlay(Engine& engine, Transform& startTransform);
  // A display car at `carPartsPosition`; `getCar` reads the stored current car first.
  static void CreateCarForMenu(Engine& engine, Transform& carPartsPosition, bool getCar);

  static void GetMaterials(Engine& engine);
  // The paint screens' materials (hood, roof, spoiler, caliper, windows) into TheManager.
  static void GetPaintMaterials(Engine& engine);
  static void SetPartColors(Engine& engine);
  static void InstantiateChaseCamera(Engine& engine);
  static void InstantiateCarBody(Engine& engine, Transform& carPosition);
  static void InstantiateCarPartsSimple(Engine& engine, Transform& simplePartPosition);
  static void InstantiateBodyParts(Engine& engine, bool menu);

  static void SetSuspension(float camberValue, float heightValue);
  static float CurrentRimSize(std::string_view tireSizeID);
  static void SetBrakeMaterial(float emmissive);
  static void SetActiveLensFlares(bool active);
  static void EnableCarSounds(bool enabledSources);
  static void RepairCarBody();

  // The garage's record on display. The garage sets it as it shows a car; while it is empty the
  // current car's catalogue record stands in.
  static inline Ref<StockCarProperties> showroomRecord;

 private:
  static StockCarProperties* ShowroomRecordOrCurrent(Engine& engine);
  static StockCarProperties* BuiltCarRecord(Engine& engine);
  static void MountEffects(Engine& engine);
  static void FitLeds(Engine& engine);
  static void MountWheels(Engine& engine);
  static void FitCalipers(Engine& engine, bool menu);
};

}  // namespace cw::game
