#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/engine_system.h"
#include "platform/core/inspector.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/services.h"
#include "platform/core/time.h"
#include "platform/resources/resources.h"
#include "platform/routine/routine_scheduler.h"

namespace cw {

// The engine: clocks, scenes, resources, routines, systems and the services, and the frame loop.
class Engine {
 public:
  explicit Engine(Services services = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Services& services() { return services_; }
  Resources& resources() { return resources_; }
  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }
  Inspector& inspector() { return inspector_; }

  // The scene being played, and the scene of objects that survive loads.
  Scene* activeScene() const { return active_.get(); }
  Scene& persistentScene() { return *persistent_; }
  std::string activeSceneName() const;
  // Loads the named scene right away (start-up and tests); in game code use scenes().Load.
  void LoadSceneNow(const std::string& name);
  void DontDestroyOnLoad(GameObject& object);

  // Instantiates into the active scene (or the parent's scene).
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
  // Depth-first search over the active scene, then the surviving objects.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    if (active_)
      if (T* t = active_->FindObjectOfType<T>(includeInactive)) return t;
    return persistent_->FindObjectOfType<T>(includeInactive);
  }

  // Destroys at the end of the frame (or after `delay` seconds of game time).
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component);

  template <typename T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back(std::move(system));
    return raw;
  }
  template <typename T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // One frame of `realDeltaSeconds` of unscaled time.
  void Frame(float realDeltaSeconds);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Commits the profile store (end of frame, scene change, quit).
  void CommitStore();

 private:
  void ProcessDestroys();
  void SwitchScene(const std::string& name);
  void ForEachScene(void (Scene::*pass)());

  Services services_;
  Time time_;
  Resources resources_;
  SceneManager scenes_;
  RoutineScheduler routines_{time_};
  Inspector inspector_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  struct PendingDestroy {
    ObjectId id;
    float remaining;
    bool component;
  };
  std::vector<PendingDestroy> destroys_;
  float fixedAccumulator_ = 0;
  bool quitRequested_ = false;
};

// Shorthand for component code.
inline Time& TimeOf(const Component& c) { return c.engine().time(); }

}  // namespace cw
