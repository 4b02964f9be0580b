#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/random.h"

namespace cw {

class Engine;

// One loaded scene: a list of root objects and the passes that call their components.
class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  // The scene's only random source, seeded when the scene loads.
  Random& random() { return random_; }
  int buildIndex() const { return buildIndex_; }
  // False while the scene is being built: creation callbacks then wait for the whole scene.
  bool IsLive() const { return live_; }

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Deep copy of a template (or any object); its creation callbacks run before this returns.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Depth-first scene order.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& r : roots_)
      if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& r : roots_) r->GetComponentsInChildren(out, includeInactive);
    return out;
  }

  // Engine side.
  void AdoptRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);
  void TouchStructure() {
    ++structureVersion_;
    TouchSearch();
  }
  // Counts every change, in any scene of any engine, that can change what a search by tag,
  // activity or enabled flag finds: the tree's structure, a tag, a component joining, leaving,
  // being enabled, activated or destroyed. A search result kept with the count it was made at is
  // still exact while the count is unchanged (the main camera). Main thread only, like the tree.
  static uint64_t SearchVersion() { return searchVersion_; }
  static void TouchSearch() { ++searchVersion_; }
  // Puts the component into (or takes it out of) the frame lists it belongs to now; called
  // wherever its enabled flag, its object's activity, its scene or its start changes.
  void Sync(Component& component);
  // The component has just entered this scene (attached, instantiated or moved here).
  void Join(Component& component);
  void Unlist(Component& component);
  // Components waiting in each list (for benchmarks and tests).
  size_t ListedCount(int list) const;
  void FinishLoading();  // runs the creation callbacks of everything built so far
  void StartPass();
  void FixedUpdatePass();
  void UpdatePass();
  void LateUpdatePass();
  void DestroyAll();

 private:
  struct Entry {
    Component* component;
    ObjectId id;
  };
  const std::vector<Entry>& Snapshot();
  // One list per frame callback: 0 waits to start, then fixed step, frame, after frame. Each
  // holds only the active, enabled components that implement it, in scene order.
  static constexpr int kLists = 4;
  struct List {
    std::vector<Entry> entries;
    uint64_t sortedVersion = 0;
    bool unsorted = false;
    bool holesLeft = false;  // entries whose component left the list
    size_t size() const { return entries.size(); }
  };
  void PrepareList(int list);
  void SortList(List& list);
  void AppendOrderKey(const Component& c, std::vector<uint32_t>& out) const;
  void AddToRunningPass(Component& c);
  template <typename Fn>
  void RunList(int list, Fn&& fn);

  static inline uint64_t searchVersion_ = 1;
  Engine* engine_;
  std::string name_;
  Random random_;
  int buildIndex_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
  uint64_t structureVersion_ = 1;
  uint64_t snapshotVersion_ = 0;
  std::vector<Entry> snapshot_;
  std::vector<Entry> walk_;  // copy of the list being walked, so callbacks may change the tree
  List lists_[kLists];
  int running_ = -1;         // the list being walked, or -1
  size_t cursor_ = 0;        // position in walk_
  uint64_t passSerial_ = 0;  // components that joined after this are not visited in the pass
  std::vector<uint32_t> keys_, otherKey_;
  std::vector<std::pair<uint32_t, uint32_t>> keySpans_;
  std::vector<uint32_t> keyOrder_;
  std::vector<Entry> sorted_;
};

}  // namespace cw
