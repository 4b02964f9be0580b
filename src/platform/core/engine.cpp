/*
 * Runs the game frame by frame over two scenes: a persistent one that lives as long as the engine
 * and an active one that is replaced on a switch. Frame takes real seconds, lets the systems read
 * input, runs the fixed steps, then the per-frame passes, routines and rendering. Queued destroys,
 * the store commit and a pending scene switch come last, so Frame itself frees no object in the
 * middle of a pass. Systems hear of an unloading while the scene's objects still exist, and of a
 * loading once its builder has run.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"

namespace cw {

Engine::Engine(Services services) : services_(services) {
  // Made before anything else can ask for it, because lookups and passes use the persistent scene
  // without a null check.
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
  persistent_->FinishLoading();
}

Engine::~Engine() {
  if (active_) {
    // Systems are called first and freed last, so they outlive both scenes; routines are cleared
    // while the objects that own them are still allocated.
    for (auto& s : systems_) s->OnSceneUnloading(*this, *active_);
    active_->DestroyAll();
  }
  persistent_->DestroyAll();
  routines_.Clear();
  active_.reset();
  persistent_.reset();
  systems_.clear();
}

std::string Engine::activeSceneName() const { return active_ ? active_->name() : std::string(); }

void Engine::LoadSceneNow(const std::string& name) {
  if (!scenes_.Has(name)) {
    LogError("scene \"{}\" is not registered", name);
    return;
  }
  SwitchScene(name);
}

void Engine::SwitchScene(const std::string& name) {
  if (active_) {
    for (auto& s : systems_) s->OnSceneUnloading(*this, *active_);
    active_->DestroyAll();
    active_.reset();
  }
  // The old scene is gone by now, so whatever its teardown wrote to the store is committed before
  // the next scene is built.
  CommitStore();
  active_ = std::make_unique<Scene>(*this, name, scenes_.BuildIndexOf(name));
  active_->random().Seed(scenes_.seed());
  LogInfo("scene: {}", name);
  scenes_.DropWarmUp(name);
  scenes_.builders_[name](*active_);
  for (auto& s : systems_) s->OnSceneLoaded(*this, *active_);
  active_->FinishLoading();
}

// Moves the whole tree, not just the given object, since only roots change scenes. Does nothing if
// the tree is already persistent or in no scene.
void Engine::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parentObject()) root = root->parentObject();
  if (root->scene() == persistent_.get() || !root->scene()) return;
  std::unique_ptr<GameObject> owned = root->scene()->ReleaseRoot(root);
  if (!owned) return;
  root->SetScene(persistent_.get());
  persistent_->AdoptRoot(std::move(owned));
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
  Scene* scene = parent ? parent->gameObject().scene() : active_.get();
  // Covers both a parent outside a scene and the time when no scene is active.
  if (!scene) scene = persistent_.get();
  return scene->Instantiate(original, parent);
}

GameObject* Engine::Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
  Scene* scene = parent ? parent->gameObject().scene() : active_.get();
  if (!scene) scene = persistent_.get();
  return scene->Instantiate(original, position, rotation, parent);
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
  if (active_)
    if (GameObject* g = active_->Find(nameOrPath)) return g;
  return persistent_->Find(nameOrPath);
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  if (active_)
    if (GameObject* g = active_->FindWithTag(tag)) return g;
  return persistent_->FindWithTag(tag);
}

std::vector<GameObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out = active_ ? active_->FindObjectsWithTag(tag) : std::vector<GameObject*>{};
  auto more = persistent_->FindObjectsWithTag(tag);
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

void Engine::Destroy(GameObject* object, float delay) {
  if (!object) return;
  // Keeps the id instead of the pointer, as the object may be gone by the time the entry falls
  // due.
  destroys_.push_back({object->Id(), delay, false});
}

void Engine::Destroy(Component* component) {
  if (!component) return;
  destroys_.push_back({component->Id(), 0, true});
}

void Engine::ProcessDestroys() {
  // Delayed destroys count scaled time; handlers run below may queue more for the next frame.
  std::vector<PendingDestroy> due;
  for (auto& d : destroys_) {
    // A delay of 0.05 at 0.02 per frame leaves 0.03, then 0.01, then falls below zero, so the
    // object goes on the third pass.
    if (d.remaining > 0) d.remaining -= time_.deltaTime;
    if (d.remaining <= 0) due.push_back(d);
  }
  std::erase_if(destroys_, [](auto& d) { return d.remaining <= 0; });
  for (auto& d : due) {
    // An earlier entry in this batch may have freed the object, or it may have been queued twice;
    // the id then finds nothing and the entry is skipped.
    Object* o = ObjectRegistry::Resolve(d.id);
    if (!o) continue;
    if (d.component) {
      auto* c = static_cast<Component*>(o);
      GameObject& owner = c->gameObject();
      if (!c->destroyed_) {
        // OnDisable is owed only after an OnEnable, and OnDestroy only after Awake; the flag is
        // cleared first so the notice is not given twice.
        if (c->enableNotified_) {
          c->enableNotified_ = false;
          c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
        if (owner.scene()) owner.scene()->Sync(*c);
        routines_.StopOwnedBy(c->Id());
      }
      owner.RemoveDestroyedComponents();
      if (owner.scene()) owner.scene()->TouchStructure();
    } else {
      auto* g = static_cast<GameObject*>(o);
      g->DestroyTree();
      Scene* scene = g->scene();
      std::unique_ptr<GameObject> owned = g->DetachFromOwner();
      if (scene) scene->TouchStructure();
      owned.reset();
    }
  }
}

void Engine::ForEachScene(void (Scene::*pass)()) {
  (persistent_.get()->*pass)();
  if (active_) (active_.get()->*pass)();
}

void Engine::CommitStore() {
  // Also with nothing to write: the store follows its background checkpoints there.
  if (services_.store) services_.store->Commit();
}

void Engine::Frame(float realDeltaSeconds) {
  realDeltaSeconds = std::max(0.0f, realDeltaSeconds);
  time_.frameCount++;
  time_.unscaledDeltaTime = realDeltaSeconds;
  time_.unscaledTime += realDeltaSeconds;
  time_.realtimeSinceStartup += realDeltaSeconds;
  if (services_.clock) services_.clock->Advance(realDeltaSeconds);
  float scaled = realDeltaSeconds * std::max(0.0f, time_.timeScale);

  for (auto& s : systems_) s->OnInput(*this);

  // Fixed steps of scaled time. A time-scale change inside a step applies from the next step,
  // and a scale of 0 ends the steps of this frame.
  fixedAccumulator_ += scaled;
  int steps = 0;
  time_.inFixedStep = true;
  // The small tolerance keeps rounding from pushing a step into the next frame: with a step of
  // 0.02, an accumulated 0.0199995 still counts as full.
  while (fixedAccumulator_ >= time_.fixedDeltaTime - 1e-6f && steps < time_.maxStepsPerFrame && time_.timeScale > 0) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
    time_.fixedTime += time_.fixedDeltaTime;
    time_.deltaTime = time_.fixedDeltaTime;
    // Runs again in each step so that components added since the last pass can start before their
    // first fixed update.
    ForEachScene(&Scene::StartPass);
    ForEachScene(&Scene::FixedUpdatePass);
    for (auto& s : systems_) s->OnPhysicsStep(*this, time_.fixedDeltaTime);
    for (auto& s : systems_) s->OnAfterPhysicsStep(*this);
  }
  time_.inFixedStep = false;
  // Time the step limit left over is cut to one step instead of piling up: with steps of 0.02, a
  // limit of 5 and 0.3 accumulated, 0.1 is simulated and the remaining 0.2 becomes 0.02.
  if (steps == time_.maxStepsPerFrame || time_.timeScale <= 0)
    fixedAccumulator_ = std::min(fixedAccumulator_, time_.fixedDeltaTime);
  if (time_.timeScale <= 0) fixedAccumulator_ = 0;

  // The steps above left deltaTime at the fixed length; the passes below, and the destroy delays,
  // need the frame's own. It uses the scale read at the start of the frame, so a later change
  // shows in the next one.
  time_.deltaTime = scaled;
  time_.time += scaled;
  ForEachScene(&Scene::StartPass);
  ForEachScene(&Scene::UpdatePass);
  routines_.Tick();
  ForEachScene(&Scene::LateUpdatePass);
  for (auto& s : systems_) s->OnAfterLateUpdate(*this);
  for (auto& s : systems_) s->OnRender(*this);

  // Comes after rendering, so objects destroyed during this frame are still in its picture.
  ProcessDestroys();
  for (auto& s : systems_) s->OnEndOfFrame(*this);
  CommitStore();
  const bool mayLoad = scenes_.StepWarmUp(resources_);
  if (scenes_.pending_ && mayLoad) {
    // Copied and cleared before the switch, so a request made while the new scene loads is kept
    // for a later frame. Until the warm-up allows loading, the request simply stays pending.
    std::string next = *scenes_.pending_;
    scenes_.pending_.reset();
    SwitchScene(next);
  }
}

// Component helpers that need the engine.
RoutineHandle Component::StartRoutine(Routine routine) { return engine().routines().Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { engine().routines().Stop(handle); }
void Component::StopAllRoutines() { engine().routines().StopOwnedBy(Id(), false); }
void Component::Invoke(std::string_view operation, float delay) {
  // The final 0 is the repeat interval, which InvokeRepeating fills with its own.
  engine().routines().Invoke(*this, operation, delay, 0);
}
void Component::InvokeRepeating(std::string_view operation, float first, float repeat) {
  engine().routines().Invoke(*this, operation, first, repeat);
}
void Component::CancelInvoke(std::string_view operation) { engine().routines().CancelInvoke(Id(), operation); }
void Component::CancelInvoke() { engine().routines().CancelInvoke(Id(), {}); }
bool Component::IsInvoking(std::string_view operation) const { return engine().routines().IsInvoking(Id(), operation); }

}  // namespace cw
