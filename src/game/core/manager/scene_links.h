#pragma once
#include "platform/core/object.h"

namespace cw {
class Camera;
class GameObject;
class Label;
class MotionBlurEffect;
class Transform;
}  // namespace cw

namespace cw::game {

class MenuController;
class ShopManager;

// References scene controllers publish for each other; empty once their scene is gone.
struct SceneLinksValues {
  Ref<MenuController> menuController;      // set by GamePlayManager
  Ref<Camera> mainGamePlayCam;             // set by GamePlayManager
  Ref<GameObject> currentEventParent;      // set by GamePlayManager
  Ref<MotionBlurEffect> motionBlurEffect;  // not used yet
  Ref<ShopManager> shopManager;            // set by ShopManager
  Ref<GameObject> marketParent;            // set by MarketParent
  Ref<GameObject> mapChallengeInfoParent;  // set by WorldMapView
  Ref<Label> mapChallengeBetLabel;         // set by WorldMapView
  Ref<Label> mapChallengeNameLabel;        // set by WorldMapView
  Ref<Transform> cameraPosition;           // set by GamePlayManager, MainGarageManager
};

// Part of TheManager, read as TheManager::name. Each name refers into `values`, so
// TheManager::ResetAll() restores every default at once.
struct SceneLinks {
  static inline SceneLinksValues values;

  static inline Ref<MenuController>& menuController = values.menuController;
  static inline Ref<Camera>& mainGamePlayCam = values.mainGamePlayCam;
  static inline Ref<GameObject>& currentEventParent = values.currentEventParent;
  static inline Ref<MotionBlurEffect>& motionBlurEffect = values.motionBlurEffect;
  static inline Ref<ShopManager>& shopManager = values.shopManager;
  static inline Ref<GameObject>& marketParent = values.marketParent;
  static inline Ref<GameObject>& mapChallengeInfoParent = values.mapChallengeInfoParent;
  static inline Ref<Label>& mapChallengeBetLabel = values.mapChallengeBetLabel;
  static inline Ref<Label>& mapChallengeNameLabel = values.mapChallengeNameLabel;
  static inline Ref<Transform>& cameraPosition = values.cameraPosition;
};

}  // namespace cw::game
