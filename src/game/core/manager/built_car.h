#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/material.h"

namespace cw {
class AudioSource;
class ChaseCamera;
class GameObject;
class Light;
class ParticleSystem;
class Transform;
class VehicleController;
}  // namespace cw

namespace cw::game {

class CarCollision;
class CarKeeper;
class PartKeeperSimple;

// The objects and materials of the car a scene has built (garage showroom or driving scene).
struct BuiltCarValues {
  Ref<GameObject> carObject;                             // set by CarAssembly, the garage showroom
  Ref<VehicleController> vehicleController;              // set by CarAssembly, the garage showroom
  Ref<ChaseCamera> chaseCamera;                          // set by CarAssembly
  Ref<CarCollision> carCollision;                        // set by CarAssembly
  Ref<CarKeeper> carKeeper;                              // set by CarAssembly, the garage showroom
  Ref<GameObject> carPartsSimple;                        // set by CarAssembly
  Ref<PartKeeperSimple> currentPartKeeperSimple;         // set by CarAssembly, the garage showroom
  Ref<GameObject> currentPartsPosition;                  // set by CarAssembly
  std::array<Ref<GameObject>, 4> currentWheelPositions;  // set by CarAssembly; FL, FR, RL, RR
  std::array<Ref<GameObject>, 4> rims;                   // set by CarAssembly
  std::array<Ref<GameObject>, 4> tires;                  // set by CarAssembly
  std::vector<Ref<GameObject>> calipers;                 // set by CarAssembly
  Ref<GameObject> brakeLensFlares;                       // set by CarAssembly
  Ref<GameObject> backLensFlares;                        // set by CarAssembly
  Ref<GameObject> reverseLensFlares;                     // set by CarAssembly
  Ref<GameObject> headLensFlares;                        // set by CarAssembly
  Ref<GameObject> indicatorLensFlares;                   // set by CarAssembly
  Ref<GameObject> headLightsParent;                      // set by CarAssembly
  Ref<Light> headLight;                                  // set by CarAssembly
  Ref<GameObject> nosLightEffectParent;                  // set by CarAssembly
  std::vector<Ref<ParticleSystem>> nosLights;            // set by CarAssembly
  Ref<GameObject> cinematicCameraPositionsParent;        // set by CarAssembly
  Ref<AudioSource> offroadAudioSource;                   // set by CarAssembly
  Ref<Transform> carStartTransform;                      // set by CarAssembly
  std::shared_ptr<Material> carMainMaterial;             // set by CarAssembly, the garage showroom
  std::shared_ptr<Material> rimMat;                      // set by CarAssembly, the garage showroom
  std::shared_ptr<Material> tireSideMat;                 // set by CarAssembly
  std::shared_ptr<Material> brakeLightMat;               // set by CarAssembly, the garage showroom
  std::shared_ptr<Material> diskMat;                     // set by CarAssembly
  std::shared_ptr<Material> diskMatDiffuse;              // set by CarAssembly
  std::shared_ptr<Material> wheelsLOD;                   // set by CarAssembly
  std::shared_ptr<Material> carLedMat;                   // set by CarAssembly
  std::shared_ptr<Material> skidMat;                     // set by CarAssembly
  std::shared_ptr<Material> hoodMat;                     // set by CarAssembly
  std::shared_ptr<Material> roofMat;                     // set by CarAssembly
  std::shared_ptr<Material> spoilerMat;                  // set by CarAssembly
  std::shared_ptr<Material> windowMat;                   // set by CarAssembly
  std::shared_ptr<Material> sideBackWindowMat;           // set by CarAssembly
  std::shared_ptr<Material> caliperMat;                  // set by CarAssembly
  float stockFrontPositionX = 0;                         // set by CarAssembly, the garage showroom
  float stockRearPositionX = 0;                          // set by CarAssembly, the garage showroom
  bool carInstantiated = false;                          // set by CarAssembly
  float widthFactorForWideBodies = 0.05f;                // not used yet
  float brakeLightsOnDefaultEmmision = 0.5f;             // read only so far
  float softnessMultiplier = 0.92f;                      // read only so far
  float currentHeadLensFlareStrenght = 0;                // set by the garage showroom
};

// Part of TheManager, read as TheManager::name. Each name refers into `values`, so
// TheManager::ResetAll() restores every default at once.
struct BuiltCar {
  static inline BuiltCarValues values;

  static inline Ref<GameObject>& carObject = values.carObject;
  static inline Ref<VehicleController>& vehicleController = values.vehicleController;
  static inline Ref<ChaseCamera>& chaseCamera = values.chaseCamera;
  static inline Ref<CarCollision>& carCollision = values.carCollision;
  static inline Ref<CarKeeper>& carKeeper = values.carKeeper;
  static inline Ref<GameObject>& carPartsSimple = values.carPartsSimple;
  static inline Ref<PartKeeperSimple>& currentPartKeeperSimple = values.currentPartKeeperSimple;
  static inline Ref<GameObject>& currentPartsPosition = values.currentPartsPosition;
  static inline std::array<Ref<GameObject>, 4>& currentWheelPositions = values.currentWheelPositions;
  static inline std::array<Ref<GameObject>, 4>& rims = values.rims;
  static inline std::array<Ref<GameObject>, 4>& tires = values.tires;
  static inline std::vector<Ref<GameObject>>& calipers = values.calipers;
  static inline Ref<GameObject>& brakeLensFlares = values.brakeLensFlares;
  static inline Ref<GameObject>& backLensFlares = values.backLensFlares;
  static inline Ref<GameObject>& reverseLensFlares = values.reverseLensFlares;
  static inline Ref<GameObject>& headLensFlares = values.headLensFlares;
  static inline Ref<GameObject>& indicatorLensFlares = values.indicatorLensFlares;
  static inline Ref<GameObject>& headLightsParent = values.headLightsParent;
  static inline Ref<Light>& headLight = values.headLight;
  static inline Ref<GameObject>& nosLightEffectParent = values.nosLightEffectParent;
  static inline std::vector<Ref<ParticleSystem>>& nosLights = values.nosLights;
  static inline Ref<GameObject>& cinematicCameraPositionsParent = values.cinematicCameraPositionsParent;
  static inline Ref<AudioSource>& offroadAudioSource = values.offroadAudioSource;
  static inline Ref<Transform>& carStartTransform = values.carStartTransform;
  static inline std::shared_ptr<Material>& carMainMaterial = values.carMainMaterial;
  static inline std::shared_ptr<Material>& rimMat = values.rimMat;
  static inline std::shared_ptr<Material>& tireSideMat = values.tireSideMat;
  static inline std::shared_ptr<Material>& brakeLightMat = values.brakeLightMat;
  static inline std::shared_ptr<Material>& diskMat = values.diskMat;
  static inline std::shared_ptr<Material>& diskMatDiffuse = values.diskMatDiffuse;
  static inline std::shared_ptr<Material>& wheelsLOD = values.wheelsLOD;
  static inline std::shared_ptr<Material>& carLedMat = values.carLedMat;
  static inline std::shared_ptr<Material>& skidMat = values.skidMat;
  static inline std::shared_ptr<Material>& hoodMat = values.hoodMat;
  static inline std::shared_ptr<Material>& roofMat = values.roofMat;
  static inline std::shared_ptr<Material>& spoilerMat = values.spoilerMat;
  static inline std::shared_ptr<Material>& windowMat = values.windowMat;
  static inline std::shared_ptr<Material>& sideBackWindowMat = values.sideBackWindowMat;
  static inline std::shared_ptr<Material>& caliperMat = values.caliperMat;
  static inline float& stockFrontPositionX = values.stockFrontPositionX;
  static inline float& stockRearPositionX = values.stockRearPositionX;
  static inline bool& carInstantiated = values.carInstantiated;
  static inline float& widthFactorForWideBodies = values.widthFactorForWideBodies;
  static inline float& brakeLightsOnDefaultEmmision = values.brakeLightsOnDefaultEmmision;
  static inline float& softnessMultiplier = values.softnessMultiplier;
  static inline float& currentHeadLensFlareStrenght = values.currentHeadLensFlareStrenght;
};

}  // namespace cw::game
